#pragma once

// The victory popup: records the level's stars, reveals them one by one with a gunshot each,
// then puts the victory gems on the reward popup. Its waits run on real time, because the open
// popup has stopped the battle's time. Continue stays grey, and inert, until the gems are offered.

#include <vector>

#include "core/definitions.h"
#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/widgets.h"

namespace engine {
class World;
}

class Victory final : public engine::Behaviour {
 public:
  // Degrees the ray turns each frame while the popup is open.
  static constexpr float kRayTurnPerFrame = 0.2f;
  static constexpr float kFirstWait = 1.0f;
  static constexpr float kBeforeStars = 0.5f;
  static constexpr float kBetweenStars = 0.5f;
  static constexpr float kAfterStars = 1.2f;
  static constexpr engine::Color kContinueInert = engine::Color::Gray();
  // Every 4th level won (4, 8, 12, ...) asks for a rating before continuing.
  static constexpr int kRateEveryLevels = 4;

  // Authored (menus/results/victory_layout.cpp).
  engine::Button* buContinue = nullptr;
  engine::Button* buRate = nullptr;
  engine::Text* txtLevel = nullptr;
  std::vector<engine::Image*> LIST_STAR;  // three, in order
  engine::Transform* m_tranOfRay = nullptr;

  engine::Vector3 vEuler;
  bool bShowRate = false;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  // The stars earned and the reward offered by the routine under way (or last run).
  int Stars() const { return _stars; }
  RewardData* Reward() const { return _reward; }

  // The victory-gem reward of a difficulty.
  static TheEnumManager::REWARD VictoryRewardOf(TheEnumManager::DIFFICUFT difficulty);
  // Whether winning the level of that 0-based index asks for a rating.
  static bool IsRateLevel(int iCurrentLevel);

 private:
  engine::Routine IeVictory();
  engine::Routine IeRevealStars(int stars);
  void SetButton(engine::Button& button);
  void Continue();
  void ShowStar(int index);
  engine::Image& ContinueImage() const;

  int _stars = 0;
  RewardData* _reward = nullptr;
};

// Builds the victory popup under the popup canvas and returns its object, inactive.
engine::SceneObject& BuildVictoryPopup(engine::World& world, engine::SceneObject& canvas);
