#pragma once

// The first-time tutorial: short authored tutorials (the first check-in, the level map, the first
// battle, the armory, equipping the first new gun), each a list of steps. A step points a hand at
// one control, dims the rest of the screen and says what to do; while it shows, every gated
// button asks the tutorial first (IsCheckRightInput) and only a touch on the step's own
// "isTutorial" collider acts. Releasing the pointer there moves on. A step whose control is not
// on the screen blocks nothing. The manager exists only for a player who starts with no star,
// survives scene changes, and destroys itself at the first scene start after its last tutorial.
//
// The steps are data (assets/data/tutorial.json): which control (its path in the scene), which
// line of text, and the delay before the step appears.

#include <optional>
#include <string>
#include <vector>

#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/run_instance.h"
#include "engine/widgets.h"

namespace engine {
class BoxCollider;
class Resources;
class World;
}  // namespace engine

class StepTutorial;

class TheTutorialManager final : public engine::Behaviour, public TheTutorialManagerEnums {
 public:
  static constexpr const char* kTag = "isTutorial";

  class Tutorial {
   public:
    TUTORIAL eTutorial = TUTORIAL::none;
    engine::SceneObject* objGroup = nullptr;
    bool bCompleted = false;
    std::vector<StepTutorial*> LIST_STEP;
    int iCurrentStepIndex = -1;

    void NextStep(TheTutorialManager& manager);
    void SetCompleted(bool completed);
  };

  static inline TheTutorialManager* Instance = nullptr;

  StepTutorial* CURRENT_STEP_TUTORIAL = nullptr;
  std::vector<Tutorial> LIST_TUTORIAL;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

  // The input gate: true when no step shows, or the pointer is on an "isTutorial" collider.
  bool IsCheckRightInput();
  bool IsConducting() const { return CURRENT_STEP_TUTORIAL != nullptr; }
  bool IsCompleted() const;
  Tutorial* GetTutorial(TUTORIAL tutorial);
  // Ends the running tutorial and hides the steps of every tutorial not completed.
  void Skip();
  // After `timedelay` seconds of game time, shows or hides `object`.
  void SetActive(engine::SceneObject& object, bool active, float timedelay);

  void HandleShowPopup(TheUiManagerEnums::POP_UP popup);
  void HandleHidePopup(TheUiManagerEnums::POP_UP popup);
  void HandleGetReward(TheEnumManager::REWARD reward);
  void HandeStartNewScene();

 private:
  engine::InstanceClaim<TheTutorialManager> instanceClaim_{Instance, *this};
  void StartTutorial(TUTORIAL tutorial);
  engine::Routine IeSetActive(engine::SceneObject* object, bool active, float timedelay);
};

// One step: its pointing hand, the dimmed screen around its control, its line of text, and the
// "isTutorial" collider over the control.
class StepTutorial final : public engine::Behaviour {
 public:
  TheTutorialManagerEnums::TUTORIAL eTutorial = TheTutorialManagerEnums::TUTORIAL::none;
  float fTimeDelay = 0.0f;
  // Ours, authored as data: the control's path in the scene and what the step says, and where
  // the line stands (canvas units from the middle, y up) when above or below the control would
  // cover the popup's own words.
  std::string strTarget;
  std::string strText;
  std::optional<float> lineY;

  // Built with the step (menus/tutorial/tutorial_layout.cpp).
  engine::Image* imaHand = nullptr;
  engine::Text* txtLine = nullptr;
  engine::Image* imaLinePlate = nullptr;  // the dark plate the line stands on
  std::vector<engine::Image*> LIST_DIM;   // above, below, left and right of the control
  engine::BoxCollider* m_Collider = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Whether the pointer is on an "isTutorial" collider (any, not only this step's).
  bool IsRightInputPos();
  // Whether the step's control is on the screen now; a step without it blocks nothing.
  bool TargetShown();
  // Where the step's control is, in canvas pixels (empty until it was found).
  const engine::Rect& Placed() const { return placedRect_; }
  // The step's control, found by its path in the scene; null while it is not there.
  engine::SceneObject* FindTarget() const;

 private:
  void PlaceOver(engine::SceneObject& target);
  engine::Rect placedRect_{};
  float bob_ = 0.0f;
};

// Registers the tutorial's template, its steps read from data/tutorial, and returns it.
engine::Template RegisterTutorialTemplate(engine::World& world);
