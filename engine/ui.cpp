#include "engine/ui.h"

#include <algorithm>

#include "engine/draw_list.h"
#include "engine/renderer.h"
#include "engine/widgets.h"
#include "engine/world.h"

namespace engine {

namespace {

// The selectable that takes a press on `object`: the first enabled one on it or its ancestors.
Selectable* SelectableFor(const SceneObject* object) {
  for (const Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
    for (const auto& component : t->Object().Components()) {
      if (auto* selectable = ComponentAs<Selectable>(component.get());
          selectable && selectable->Enabled()) {
        return selectable;
      }
    }
  }
  return nullptr;
}

ScrollView* ScrollViewAbove(const Selectable& selectable) {
  for (const Transform* t = selectable.GetTransform().Parent(); t; t = t->Parent()) {
    if (auto* scroll = t->Object().GetComponent<ScrollView>();
        scroll && scroll->Enabled() && scroll->Interactable()) {
      return scroll;
    }
  }
  return nullptr;
}

}  // namespace

Ui::Ui() : targets_(std::make_unique<DrawList>()) {}
Ui::~Ui() = default;

const Graphic* Ui::TopmostTarget(const DrawList& list, Vector2 screen) const {
  const auto& items = list.Items();
  for (std::size_t i = items.size(); i-- > list.UiBegin();) {
    const DrawItem& item = items[i];
    if (!item.raycastTarget) continue;
    if (item.clipped && !item.clip.Contains(screen)) continue;
    Vector2 local;
    if (item.ToLocal(screen, local) && item.local.Contains(local)) {
      return static_cast<const Graphic*>(item.source);
    }
  }
  return nullptr;
}

const Graphic* Ui::RaycastAt(World& world, Vector2 screenPosition) {
  // At the start of a frame, the list of the frame just drawn is what the player sees.
  std::int64_t drawn = -1;
  const Renderer* renderer = world.GetRenderer();
  if (const DrawList* seen = renderer ? renderer->LastFrame(drawn) : nullptr;
      seen && drawn == world.time.Frame())
    return TopmostTarget(*seen, screenPosition);
  // Headless, the targets as the last frame left them serve every test until the next frame runs,
  // as the drawn list does in a window: the tests of one tap (the press, a look before it) find
  // them once. A change to the hierarchy in between (no frame makes one there) finds them anew.
  const std::int64_t frame = world.time.Frame();
  const bool standing = world.EndedFrame() == frame;
  if (!standing || targetsFrame_ != frame || targetsHierarchy_ != world.HierarchyVersion()) {
    targets_->BuildUi(world);
    targetsFrame_ = standing ? frame : -1;
    targetsHierarchy_ = world.HierarchyVersion();
  }
  return TopmostTarget(*targets_, screenPosition);
}

void Ui::StartCoasting(ScrollView& scroll) {
  if (std::find(coasting_.begin(), coasting_.end(), &scroll) == coasting_.end())
    coasting_.push_back(&scroll);
}

void Ui::CoastScrollViews(float seconds) {
  for (ScrollView* scroll : coasting_)
    scroll->Coast(seconds);
  std::erase_if(coasting_, [](const ScrollView* scroll) { return scroll->Velocity() == 0.0f; });
}

// The wheel turns the scroll view under the pointer, if any.
void Ui::TurnWheel(World& world, float notches) {
  const Graphic* hit = RaycastAt(world, world.input.ScreenPosition());
  for (const Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent()) {
    if (auto* scroll = t->Object().GetComponent<ScrollView>();
        scroll && scroll->Enabled() && scroll->Interactable()) {
      scroll->Wheel(notches);
      return;
    }
  }
}

void Ui::Dispatch(World& world) {
  // The raw pointer: an overlay that captured it from the game still takes its clicks.
  const Input& input = world.input;
  // The time of the frame before this one: the dispatch runs ahead of this frame's clock.
  if (!coasting_.empty()) CoastScrollViews(world.time.RealDelta());
  if (input.WheelDelta() != 0.0f) TurnWheel(world, input.WheelDelta());
  const bool down = input.RawDown(), up = input.RawUp(), held = input.RawHeld();
  if (!down && !up && !(held && pressed_)) return;
  Vector2 screen = input.ScreenPosition();
  Vector2 canvasPoint = world.camera.ScreenToCanvas(screen);
  const Graphic* hit = RaycastAt(world, screen);
  pointerOverUi_ = hit != nullptr;
  Selectable* under = hit ? SelectableFor(&hit->Object()) : nullptr;

  if (down) {
    if (pressed_) Release(nullptr, canvasPoint);  // a release we never saw
    if (hit) world.input.ClaimPress();            // what a touch lands on is its owner
    Press(under, canvasPoint);
  }
  if (pressed_ && held) Drag(canvasPoint);
  if (up && pressed_) Release(under, canvasPoint);
}

void Ui::Press(Selectable* target, Vector2 canvasPoint) {
  if (!target || !target->Interactable()) return;
  pressed_ = target;
  pressPoint_ = canvasPoint;
  pressed_->pressed_ = true;
  pressed_->OnPointerDown(canvasPoint);
}

void Ui::Drag(Vector2 canvasPoint) {
  // A press on something inside a scroll view turns into scrolling once the pointer has moved
  // far enough; the first press is then dropped.
  if (!ComponentAs<ScrollView>(pressed_)) {
    ScrollView* scroll = ScrollViewAbove(*pressed_);
    if (scroll && Distance(canvasPoint, pressPoint_) > scroll->dragThreshold) {
      pressed_->pressed_ = false;
      pressed_ = scroll;
      scroll->pressed_ = true;
      scroll->OnPointerDown(pressPoint_);
    }
  }
  pressed_->OnPointerDrag(canvasPoint);
}

void Ui::Release(Selectable* under, Vector2 canvasPoint) {
  Selectable* released = pressed_;
  pressed_ = nullptr;
  released->pressed_ = false;
  released->OnPointerUp(canvasPoint, under == released);
}

void Ui::Forget(const Selectable& selectable) {
  if (pressed_ == &selectable) pressed_ = nullptr;
  std::erase(coasting_, &selectable);
}

}  // namespace engine
