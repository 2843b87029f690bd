/*
 * Polls the data manager's save problem each frame and shows a changed one for a limited time,
 * counted in real seconds.
 */
#include "menus/popups/save_problem_notice.h"

#include "core/the_data_manager.h"
#include "engine/world.h"
#include "menus/popups/result_popup_frame.h"

namespace {

constexpr engine::Vector3 kPosition{0.0f, 430.0f, 0.0f};
constexpr engine::Vector2 kSize{1500.0f, 60.0f};
constexpr float kFontSize = 36.0f;
constexpr engine::Color kWarning{1.0f, 0.55f, 0.45f, 1.0f};

}  // namespace

void SaveProblemNotice::Update() {
  if (!TheDataManager::Instance) return;  // nothing saves, so nothing fails
  const std::string& problem = TheDataManager::Instance->SaveProblem();
  // Compares with the last problem seen, so the same text does not restart the timer; an empty
  // problem resets it to zero, which hides the line below.
  if (problem != shownProblem_) {
    shownProblem_ = problem;
    shownFor_ = problem.empty() ? 0.0f : kShownSeconds;
    txtNotice->text = "Progress could not be saved: " + problem;
  }
  shownFor_ -= GetWorld().time.RealDelta();  // popups stop game time, not this
  txtNotice->Object().SetActive(shownFor_ > 0.0f);
}

void AddSaveProblemNotice(engine::World& world, engine::SceneObject& canvas) {
  engine::SceneObject& object = world.CreateObject("SaveProblemNotice", &canvas);
  auto& notice = object.AddComponent<SaveProblemNotice>();
  // The text gets its own child object, because hiding the component's object would stop the
  // Update that shows it again.
  engine::Text& text =
      result_popup::AddLabel(world, object, "txtNotice", "", kPosition, kSize, kFontSize);
  text.color = kWarning;
  text.Object().SetActive(false);
  notice.txtNotice = &text;
}
