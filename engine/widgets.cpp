#include "engine/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"

namespace engine {

Vector2 CanvasCenterOf(const SceneObject& uiObject) {
  Vector3 local;
  if (const auto* graphic = uiObject.GetComponent<Graphic>()) {
    const Vector2 c = graphic->LocalRect().Center();
    local = {c.x, c.y, 0.0f};
  }
  Vector3 point = uiObject.GetTransform().TransformPoint(local);
  // Canvas space is measured from the canvas object.
  if (const auto* canvas = uiObject.GetComponentInParent<Canvas>())
    point = point - canvas->GetTransform().Position();
  return {point.x, point.y};
}

Rect CanvasRectOf(const SceneObject& uiObject) {
  const auto* graphic = uiObject.GetComponent<Graphic>();
  const Rect local = graphic ? graphic->LocalRect() : Rect{};
  Vector3 origin;
  if (const auto* canvas = uiObject.GetComponentInParent<Canvas>())
    origin = canvas->GetTransform().Position();
  float left = 1e30f, right = -1e30f, bottom = 1e30f, top = -1e30f;
  for (const Vector2 corner :
       {Vector2{local.x, local.y}, Vector2{local.x + local.w, local.y},
        Vector2{local.x, local.y + local.h}, Vector2{local.x + local.w, local.y + local.h}}) {
    const Vector3 p = uiObject.GetTransform().TransformPoint({corner.x, corner.y, 0.0f}) - origin;
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
  }
  return {left, bottom, right - left, top - bottom};
}

void Canvas::OnAttached() {
  GetWorld().ui.AddCanvas(*this);
}

Canvas::~Canvas() {
  GetWorld().ui.ForgetCanvas(*this);
}

Selectable::~Selectable() {
  Object().GetWorld().ui.Forget(*this);
}

void Button::Click() {
  // Listeners may add or remove listeners (or destroy the button's object at frame end), so the
  // call runs over a copy of the list as it was at the click.
  std::vector<Listener> listeners = listeners_;
  for (auto& listener : listeners)
    listener();
}

Color Button::CurrentTint() const {
  if (!Interactable()) return colors.disabled;
  return IsPressed() ? colors.pressed : colors.normal;
}

void Button::OnPointerUp(Vector2, bool over) {
  if (over && Interactable()) Click();
}

void Slider::SetValue(float value) {
  value = Clamp01(value);
  bool changed = value != value_;
  value_ = value;
  if (fill) fill->fillAmount = value_;
  if (handle) handle->localPosition.x = (value_ - 0.5f) * width;
  if (changed && onValueChanged) onValueChanged(value_);
}

void Slider::OnPointerDrag(Vector2 canvasPoint) {
  Vector3 local = GetTransform().InverseTransformPoint(Vector3(canvasPoint));
  SetValue(local.x / width + 0.5f);
}

float ScrollView::ViewHeight() const {
  const Graphic* window = Object().GetComponent<Graphic>();
  return window ? window->size.y : 0.0f;
}

float ScrollView::MaxOffset() const {
  return std::max(0.0f, contentHeight - ViewHeight());
}

float ScrollView::NormalizedPosition() const {
  float range = MaxOffset();
  return range > 0.0f ? 1.0f - offset_ / range : 1.0f;
}

void ScrollView::SetNormalizedPosition(float position) {
  SetOffset((1.0f - Clamp01(position)) * MaxOffset());
}

void ScrollView::SetOffset(float offset) {
  offset_ = Clamp(offset, 0.0f, MaxOffset());
  if (!content) return;
  // The content's top (its local y = 0) meets the window's top edge at offset 0.
  const Graphic* window = Object().GetComponent<Graphic>();
  float windowTop = window ? window->LocalRect().y + window->size.y : 0.0f;
  content->localPosition.y = windowTop + offset_;
}

void ScrollView::OnPointerDown(Vector2 canvasPoint) {
  grabY_ = canvasPoint.y;
  grabOffset_ = offset_;
  lastDragOffset_ = offset_;
  velocity_ = 0.0f;
}

void ScrollView::OnPointerDrag(Vector2 canvasPoint) {
  // Dragging up pushes the content up, showing what lies below.
  float scale = GetTransform().Scale().y;
  SetOffset(grabOffset_ + (canvasPoint.y - grabY_) / (scale != 0.0f ? scale : 1.0f));
  // The speed of the last frames, smoothed, is what the list coasts on when let go.
  const float seconds = Object().GetWorld().time.RealDelta();
  if (seconds > 0.0f) {
    const float frameVelocity = (offset_ - lastDragOffset_) / seconds;
    velocity_ = velocity_ * 0.2f + frameVelocity * 0.8f;
  }
  lastDragOffset_ = offset_;
}

void ScrollView::OnPointerUp(Vector2 canvasPoint, bool over) {
  (void)canvasPoint;
  (void)over;
  if (velocity_ != 0.0f) Object().GetWorld().ui.StartCoasting(*this);
}

void ScrollView::Coast(float seconds) {
  if (velocity_ == 0.0f || IsPressed()) return;
  const float before = offset_;
  SetOffset(offset_ + velocity_ * seconds);
  velocity_ *= std::pow(decelerationRate, seconds);
  // Still enough to call it stopped, or at an end.
  if (std::abs(velocity_) < 1.0f || offset_ == before) velocity_ = 0.0f;
}

void ScrollView::Wheel(float notches) {
  velocity_ = 0.0f;
  SetOffset(offset_ - notches * wheelStep);
}

}  // namespace engine
