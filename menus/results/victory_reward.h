#pragma once

// The reward popup: the one place where any reward is shown and taken — victory gems, item
// unlocks, check-in days and video gifts. Callers show the `reward` popup first, then put the
// reward on it with SetReward. Victory gems may be doubled by a rewarded video. Closing the popup
// refreshes every gem counter.

#include <vector>

#include "core/definitions.h"
#include "engine/behaviour.h"
#include "engine/run_instance.h"
#include "engine/widgets.h"

namespace engine {
class World;
}

class VictoryReward final : public engine::Behaviour {
 public:
  static inline VictoryReward* Instance = nullptr;
  // Degrees the ray turns each frame while the popup is open.
  static constexpr float kRayTurnPerFrame = 0.2f;

  // Authored (menus/results/victory_reward_layout.cpp).
  engine::Transform* m_tranOfRay = nullptr;
  engine::Button* buReceive = nullptr;
  engine::Button* buX2Gem = nullptr;
  engine::Image* imaIcon = nullptr;
  engine::Text* txtContent = nullptr;
  engine::Vector2 vIconBox{260.0f, 260.0f};  // the icon keeps its proportions inside this box
  // Where Receive stands beside the doubling button, and alone without it.
  engine::Vector3 vReceiveBeside, vReceiveAlone;

  engine::Vector3 vEuler;
  bool bX2Gem = false;
  RewardData* REWARD = nullptr;
  // Rewards waiting for the one on show to be taken, oldest first.
  std::vector<RewardData*> LIST_WAITING;
  // The defence left when the victory gems were offered; their amount depends on it.
  float fDefenseLeftFraction = 0.0f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Puts a reward on the popup (nothing for none, or before the popup was first shown).
  static void SetReward(RewardData* reward);
  // Presents a reward that came by itself (an unlock): it shows at once, or after the reward on
  // show has been taken, so that several at once are shown one after another.
  static void Present(RewardData* reward);
  // The doubling video was watched: the victory gems on show count twice.
  static void GetX2Gem();

  // "Get +12 gems now! "
  static std::string GemOffer(int gems);

  // The victory gems on offer now (before any doubling is taken).
  int VictoryGems() const;

 private:
  engine::InstanceClaim<VictoryReward> instanceClaim_{Instance, *this};
  void SetButton(engine::Button& button);
  void Receive();
  void WatchX2Video();
  void Show(RewardData& reward);
  void ShowNextWaiting();
  bool bWaitingToBeTaken = false;
  void ShowX2Button(bool shown);
};

// Builds the reward popup under the popup canvas and returns its object, inactive.
engine::SceneObject& BuildVictoryRewardPopup(engine::World& world, engine::SceneObject& canvas);
