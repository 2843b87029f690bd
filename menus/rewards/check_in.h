#pragma once

// The daily check-in calendar: 36 days on nine pages of four. The level map opens it once a day,
// after the day has been claimed; only today's slot gives its reward, through the reward popup.
// Closing the popup, or the reward popup, without taking the reward forfeits the day.

#include <vector>

#include "core/definitions.h"
#include "engine/animator.h"
#include "engine/behaviour.h"
#include "engine/run_instance.h"
#include "engine/widgets.h"

namespace engine {
class World;
}

class CheckIn final : public engine::Behaviour {
 public:
  // One day slot of a page.
  struct Track {
    int iDay = 0;
    RewardData* m_reward = nullptr;
    engine::SceneObject* objNote = nullptr;  // the marker of the claimable day
    engine::SceneObject* objRay = nullptr;   // a rotating light ray behind the slot
    engine::Image* imaIcon = nullptr;
    engine::Text* txtValue = nullptr;
    engine::Text* txtDay = nullptr;
    engine::Button* buGetReward = nullptr;
    engine::Image* imaBoard = nullptr;  // the slot's tile: today, taken, or to come
  };

  static inline CheckIn* Instance = nullptr;
  static constexpr int kDaysPerPage = 4;
  static constexpr float kRayTurnPerFrame = 0.3f;
  static constexpr float kTodayScale = 1.1f;
  static constexpr float kOtherDayScale = 0.98f;
  static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

  // Authored (menus/rewards/check_in_layout.cpp).
  std::vector<RewardData> LIST_REWARD;  // entry d is the reward of day d + 1
  std::vector<Track> LIST_TRACK;
  engine::Text* txtCountPage = nullptr;
  engine::Button* buClose = nullptr;
  engine::Button* buNextPage = nullptr;
  engine::Button* buBackPage = nullptr;
  engine::Animator* m_animator = nullptr;
  engine::Vector2 vIconBox{120.0f, 110.0f};  // an icon keeps its proportions inside this box

  int iTotalTrack = 0;
  int iTotalReward = 0;
  int iMaxPage = 0;
  int iCurrentPage = 0;
  int iCurrentDay = 0;
  engine::Vector3 vEuler;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  void ShowPage(int page);

 private:
  engine::InstanceClaim<CheckIn> instanceClaim_{Instance, *this};
  void SetButton(engine::Button& button);
  void GetReward(const Track& track);
  void FillTrack(Track& track, int day);
};

// Builds the check-in popup under the popup canvas and returns its object, inactive. The
// calendar is the authored check-in rewards, in day order.
engine::SceneObject& BuildCheckInPopup(engine::World& world, engine::SceneObject& canvas);
