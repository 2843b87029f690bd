/*
 * Leads the player through tutorials made of steps, each of which frames one control and waits for
 * a tap on it. Game events start a tutorial through StartTutorial; NextStep activates one step
 * after its delay, and that step's OnEnable registers it as CURRENT_STEP_TUTORIAL. While active,
 * the step follows its control with PlaceOver, and the manager watches for a release over the
 * marker collider to call NextStep again. Hooks on TheDataManager answer whether a touch is
 * allowed. The manager is kept across scenes and destroys itself at a scene start once the last
 * tutorial is complete.
 */
#include "menus/tutorial/the_tutorial_manager.h"

#include <algorithm>
#include <cmath>

#include "core/the_data_manager.h"
#include "core/the_event_manager.h"
#include "engine/physics.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"
#include "menus/popups/the_ui_manager.h"

namespace {

using POP_UP = TheUiManagerEnums::POP_UP;
using SCENE = TheUiManagerEnums::SCENE;
using TUTORIAL = TheTutorialManagerEnums::TUTORIAL;
using REWARD = TheEnumManager::REWARD;

constexpr float kPixelsPerWorldUnit = 108.0f;
constexpr engine::Vector2 kCanvasHalf{960.0f, 540.0f};
constexpr float kHandBobSpeed = 6.0f;
constexpr float kHandBobReach = 14.0f;
constexpr float kHandGap = 30.0f;
constexpr float kLineGap = 70.0f;

int TotalStars() {
  return TheDataManager::Instance ? TheDataManager::Instance->THE_DATA_PLAYER.GetTotalStar() : 0;
}

SCENE CurrentScene() {
  return TheUiManager::Instance ? TheUiManager::Instance->CURRENT_SCENE : SCENE::Menu;
}

// An object counts as above itself, so a hit on a button and a hit on a label inside it both match
// the button.
bool IsAbove(const engine::Transform& ancestor, const engine::Transform& t) {
  for (const engine::Transform* p = &t; p; p = p->Parent())
    if (p == &ancestor) return true;
  return false;
}

// A UI object's rectangle in canvas pixels (origin at the centre, y up).
engine::Rect CanvasRectOf(const engine::Collider& collider) {
  const engine::Rect w = collider.Bounds();
  return {w.x * kPixelsPerWorldUnit, w.y * kPixelsPerWorldUnit, w.w * kPixelsPerWorldUnit,
          w.h * kPixelsPerWorldUnit};
}

// Negative extents become zero: a control whose top is at 560, beyond the canvas edge at 540,
// leaves a strip of height 0.
void SetRect(engine::Image& image, float left, float bottom, float right, float top) {
  image.GetTransform().localPosition = {(left + right) * 0.5f, (bottom + top) * 0.5f, 0.0f};
  image.size = {std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The manager

void TheTutorialManager::Awake() {
  instanceClaim_.Claim();
  Object().KeepAcrossScenes();
  // Only the instance that holds the claim installs the hooks. They capture nothing and look
  // Instance up on each call, so with no manager alive isCheckRightInput returns true.
  if (TheDataManager* data = TheDataManager::Instance; data && Instance == this) {
    data->isCheckRightInput = [] { return !Instance || Instance->IsCheckRightInput(); };
    data->isTutorialUnfinished = [](TUTORIAL tutorial) {
      Tutorial* record = Instance ? Instance->GetTutorial(tutorial) : nullptr;
      return record && !record->bCompleted;
    };
    data->findTutorialSystem = [] { return Instance ? &Instance->Object() : nullptr; };
  }
}

void TheTutorialManager::OnDestroy() {
  // Only the claiming instance may clear the hooks, or destroying a duplicate would cut off the
  // live manager. The comparison has to come before Release gives the claim up.
  if (Instance == this && TheDataManager::Instance) {
    TheDataManager::Instance->isCheckRightInput = nullptr;
    TheDataManager::Instance->isTutorialUnfinished = nullptr;
  }
  instanceClaim_.Release();
}

void TheTutorialManager::OnEnable() {
  TheEventManager::OnShowPopup.Subscribe<&TheTutorialManager::HandleShowPopup>(this);
  TheEventManager::OnHidePopup.Subscribe<&TheTutorialManager::HandleHidePopup>(this);
  TheEventManager::OnGetReward.Subscribe<&TheTutorialManager::HandleGetReward>(this);
  TheEventManager::OnStartNewScene.Subscribe<&TheTutorialManager::HandeStartNewScene>(this);
}

void TheTutorialManager::OnDisable() {
  TheEventManager::OnShowPopup.Unsubscribe<&TheTutorialManager::HandleShowPopup>(this);
  TheEventManager::OnHidePopup.Unsubscribe<&TheTutorialManager::HandleHidePopup>(this);
  TheEventManager::OnGetReward.Unsubscribe<&TheTutorialManager::HandleGetReward>(this);
  TheEventManager::OnStartNewScene.Unsubscribe<&TheTutorialManager::HandeStartNewScene>(this);
}

void TheTutorialManager::Update() {
  StepTutorial* step = CURRENT_STEP_TUTORIAL;
  if (!step) return;
  const engine::Input& input = GetWorld().input;
  // The tutorial watches every tap, the ones the UI has taken included.
  if (input.RawDown() && !step->IsRightInputPos()) return;
  if (input.RawUp() && step->IsRightInputPos()) {
    if (Tutorial* tutorial = GetTutorial(step->eTutorial)) tutorial->NextStep(*this);
  }
}

bool TheTutorialManager::IsCheckRightInput() {
  engine::Log& log = GetWorld().log;
  // A step whose control is not on the screen blocks nothing.
  if (!CURRENT_STEP_TUTORIAL || !CURRENT_STEP_TUTORIAL->TargetShown()) {
    log.Debug("NULL - TRUE");
    return true;
  }
  const bool right = CURRENT_STEP_TUTORIAL->IsRightInputPos();
  log.Debug(right ? "RIGHT POS" : "WRONG POS");
  return right;
}

bool TheTutorialManager::IsCompleted() const {
  // Only the last entry is looked at, so the tutorial that ends the course must stay last in
  // LIST_TUTORIAL.
  return !LIST_TUTORIAL.empty() && LIST_TUTORIAL.back().bCompleted;
}

TheTutorialManager::Tutorial* TheTutorialManager::GetTutorial(TUTORIAL tutorial) {
  for (Tutorial& record : LIST_TUTORIAL)
    if (record.eTutorial == tutorial) return &record;
  return nullptr;
}

// Marks the running tutorial as completed. Others that have not finished only get their steps
// switched off and stay uncompleted, so they can still start later.
void TheTutorialManager::Skip() {
  if (CURRENT_STEP_TUTORIAL)
    if (Tutorial* tutorial = GetTutorial(CURRENT_STEP_TUTORIAL->eTutorial))
      tutorial->SetCompleted(true);
  CURRENT_STEP_TUTORIAL = nullptr;
  for (Tutorial& tutorial : LIST_TUTORIAL) {
    if (tutorial.bCompleted) continue;
    for (StepTutorial* step : tutorial.LIST_STEP)
      step->Object().SetActive(false);
  }
}

void TheTutorialManager::SetActive(engine::SceneObject& object, bool active, float timedelay) {
  StartRoutine(IeSetActive(&object, active, timedelay));
}

engine::Routine TheTutorialManager::IeSetActive(engine::SceneObject* object, bool active,
                                                float timedelay) {
  co_await engine::Seconds(timedelay);
  object->SetActive(active);
}

void TheTutorialManager::StartTutorial(TUTORIAL tutorial) {
  Skip();
  if (Tutorial* record = GetTutorial(tutorial)) record->NextStep(*this);
}

void TheTutorialManager::HandleShowPopup(POP_UP popup) {
  if (popup == POP_UP::check_in && TheDataManager::Instance &&
      TheDataManager::Instance->THE_DATA_PLAYER.iCurrentDay == 0)
    StartTutorial(TUTORIAL::check_in);
  else if (popup == POP_UP::reward && CurrentScene() == SCENE::Weapon && TotalStars() == 0)
    StartTutorial(TUTORIAL::weapon);
  else if (popup == POP_UP::victory || popup == POP_UP::gameover)
    Skip();
}

void TheTutorialManager::HandleHidePopup(POP_UP popup) {
  if (popup == POP_UP::reward && CurrentScene() == SCENE::LevelSelection && TotalStars() == 0)
    StartTutorial(TUTORIAL::level_selection);
}

void TheTutorialManager::HandleGetReward(REWARD reward) {
  // This reward announces the fn_p90.
  if (reward == REWARD::unlock_gun_ar15) StartTutorial(TUTORIAL::equip_fn90);
}

void TheTutorialManager::HandeStartNewScene() {
  if (CurrentScene() == SCENE::Gameplay && TotalStars() == 0) StartTutorial(TUTORIAL::gameplay);
  // Checked after the start, because Skip inside StartTutorial may just have completed the last
  // tutorial. Destroying the object also withdraws the input hooks through OnDestroy.
  if (IsCompleted()) GetWorld().Destroy(Object());
}

void TheTutorialManager::Tutorial::NextStep(TheTutorialManager& manager) {
  manager.GetWorld().log.Debug("NEXT");
  ++iCurrentStepIndex;
  // With three steps, index 3 means the last one was done. A further call makes it 4 and leaves at
  // the check below, so a tutorial that ran to its end does not run again.
  if (iCurrentStepIndex == static_cast<int>(LIST_STEP.size())) {
    Tutorial* current = manager.CURRENT_STEP_TUTORIAL
                            ? manager.GetTutorial(manager.CURRENT_STEP_TUTORIAL->eTutorial)
                            : this;
    if (current) current->bCompleted = true;
    manager.CURRENT_STEP_TUTORIAL = nullptr;
    if (objGroup) objGroup->SetActive(false);
    return;
  }
  if (iCurrentStepIndex > static_cast<int>(LIST_STEP.size())) return;  // seen before
  if (objGroup) objGroup->SetActive(true);
  // Switching the old step off clears CURRENT_STEP_TUTORIAL in its OnDisable. Until the new step's
  // delay has passed there is thus no current step, and IsCheckRightInput blocks nothing.
  for (std::size_t i = 0; i < LIST_STEP.size(); ++i) {
    StepTutorial& step = *LIST_STEP[i];
    if (static_cast<int>(i) == iCurrentStepIndex) {
      manager.SetActive(step.Object(), true, step.fTimeDelay);
    } else {
      step.Object().SetActive(false);
    }
  }
}

void TheTutorialManager::Tutorial::SetCompleted(bool completed) {
  bCompleted = completed;
  if (objGroup) objGroup->SetActive(!completed);
}

// ---------------------------------------------------------------------------------------------
// A step

void StepTutorial::OnEnable() {
  if (TheTutorialManager::Instance) TheTutorialManager::Instance->CURRENT_STEP_TUTORIAL = this;
  if (m_Collider) m_Collider->Object().SetActive(true);
  // Forgets the old rectangle so that PlaceOver lays everything out again even when the control
  // has not moved. Until then TargetShown reports false.
  placedRect_ = {};
  if (engine::SceneObject* target = FindTarget()) PlaceOver(*target);
}

void StepTutorial::OnDisable() {
  if (m_Collider) m_Collider->Object().SetActive(false);
  // The comparison keeps this from clearing a step that has already registered itself in place of
  // this one.
  if (TheTutorialManager::Instance && TheTutorialManager::Instance->CURRENT_STEP_TUTORIAL == this)
    TheTutorialManager::Instance->CURRENT_STEP_TUTORIAL = nullptr;
}

void StepTutorial::Update() {
  // The control may move (a page animation) or come later (a popup that opens after a delay).
  if (engine::SceneObject* target = FindTarget()) PlaceOver(*target);
  bob_ += GetWorld().time.RealDelta() * kHandBobSpeed;
  if (imaHand) {
    engine::Vector3& at = imaHand->GetTransform().localPosition;
    // Both axes get the same sine, so the hand slides along a diagonal beside the control's lower
    // right corner, up to 14 pixels each way on each axis.
    at.x = placedRect_.x + placedRect_.w + kHandGap + std::sin(bob_) * kHandBobReach;
    at.y = placedRect_.y - kHandGap + std::sin(bob_) * kHandBobReach;
  }
}

// Splits strTarget at its first slash: "Shop/List/Buy" finds the root "Shop", then "List/Buy"
// below it. A name without a slash is the root itself. The lookup is repeated on each call, so no
// pointer to a destroyed control is kept.
engine::SceneObject* StepTutorial::FindTarget() const {
  engine::World& world = GetWorld();
  const std::size_t slash = strTarget.find('/');
  engine::SceneObject* root = world.Find(strTarget.substr(0, slash));
  if (!root || slash == std::string::npos) return root;
  engine::Transform* found = root->GetTransform().Find(strTarget.substr(slash + 1));
  return found ? &found->Object() : nullptr;
}

void StepTutorial::PlaceOver(engine::SceneObject& target) {
  engine::Rect rect{};
  if (target.GetComponent<engine::Graphic>()) {
    rect = engine::CanvasRectOf(target);
  } else if (const auto* collider = target.GetComponent<engine::Collider>()) {
    rect = CanvasRectOf(*collider);
  } else if (const auto* sprite = target.GetComponent<engine::SpriteRenderer>();
             sprite && sprite->size) {
    // A battlefield sprite drawn about its pivot: the box of its drawn size around it.
    const engine::Vector3 at = target.GetTransform().Position() * kPixelsPerWorldUnit;
    const engine::Vector2 size = *sprite->size * kPixelsPerWorldUnit;
    rect = {at.x - size.x * 0.5f, at.y - size.y * 0.5f, size.x, size.y};
  } else {
    return;
  }
  if (rect == placedRect_) return;
  placedRect_ = rect;
  const float left = rect.x, right = rect.x + rect.w, bottom = rect.y, top = rect.y + rect.h;
  // Four strips frame the control: full-width ones above and below, then left and right ones only
  // as tall as the control, so they do not overlap. A control from (-100, -50) to (100, 50) gets
  // strips for y 50 to 540, y -540 to -50, x -960 to -100 and x 100 to 960.
  if (LIST_DIM.size() == 4) {
    SetRect(*LIST_DIM[0], -kCanvasHalf.x, top, kCanvasHalf.x, kCanvasHalf.y);
    SetRect(*LIST_DIM[1], -kCanvasHalf.x, -kCanvasHalf.y, kCanvasHalf.x, bottom);
    SetRect(*LIST_DIM[2], -kCanvasHalf.x, bottom, left, top);
    SetRect(*LIST_DIM[3], right, bottom, kCanvasHalf.x, top);
  }
  // Without lineY the plate goes above while top + 70 stays under 500: a top of 400 puts it at
  // 470, but 450 would give 520, so it moves to bottom - 70.
  if (imaLinePlate) {
    // Above the control, or below it when it sits high on the screen, unless the step says where;
    // across, level with the control as far as the whole plate stays on the screen.
    const float y =
        lineY.value_or(top + kLineGap < kCanvasHalf.y - 40.0f ? top + kLineGap : bottom - kLineGap);
    // A plate 600 wide may be centred up to 660 from the middle. It must not be wider than the
    // canvas, or reach turns negative and std::clamp has no valid range.
    const float reach = kCanvasHalf.x - imaLinePlate->size.x * 0.5f;
    imaLinePlate->GetTransform().localPosition = {std::clamp(rect.Center().x, -reach, reach), y,
                                                  0.0f};
  }
  // The marker goes back to world units because IsRightInputPos tests world points. Its position
  // is local, so its parent has to sit unscaled at the world origin.
  if (m_Collider) {
    m_Collider->GetTransform().localPosition = {rect.Center().x / kPixelsPerWorldUnit,
                                                rect.Center().y / kPixelsPerWorldUnit, 0.0f};
    m_Collider->size = {rect.w / kPixelsPerWorldUnit, rect.h / kPixelsPerWorldUnit};
  }
}

bool StepTutorial::TargetShown() {
  engine::SceneObject* target = FindTarget();
  if (!target || !target->ActiveInHierarchy()) return false;
  if (placedRect_.w <= 0.0f) return false;
  // Something else in front of the control (another popup) lets every touch through.
  engine::World& world = GetWorld();
  const engine::Vector2 screen = world.camera.CanvasToScreen(placedRect_.Center());
  const engine::Graphic* hit = world.ui.RaycastAt(world, screen);
  if (target->GetComponent<engine::Graphic>())
    return hit && IsAbove(target->GetTransform(), hit->GetTransform());
  // A control that is not a graphic counts as shown only when no UI lies over its centre.
  return hit == nullptr;
}

// Accepts whichever collider carrying kTag lies under the pointer. OnDisable switches a step's
// marker off, so a finished step's marker does not answer.
bool StepTutorial::IsRightInputPos() {
  engine::World& world = GetWorld();
  const engine::Vector2 point = world.camera.ScreenToWorld(world.input.ScreenPosition());
  const engine::Collider* hit = world.physics.PointTest(point);
  return hit && hit->Tag() == TheTutorialManager::kTag;
}
