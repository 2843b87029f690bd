#pragma once

// The campaign's player: one day of play, from the title to the battles and back to the map,
// through the game's own scenes and popups. It taps buttons with one finger as a person does,
// follows the tutorial's hand while one shows, takes the day's check-in and the video gifts,
// equips the star upgrades that help its gear most, shops in the armory (sim/armory_plan.h),
// plays each battle with the simulation's bot, takes the victory gems (doubled by the video when
// one is ready) and goes back to the map. Every change of gems is booked to what it was doing.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "sim/simulation_bot.h"

namespace engine {
class Button;
}

// One battle of the campaign, and everything between the last one and it.
struct CampaignBattle {
  int number = 0;  // from 1, over the whole campaign
  int day = 0;     // from 1
  int level = 1;   // from 1
  TheEnumManager::DIFFICUFT difficulty = TheEnumManager::DIFFICUFT::easy;
  std::string result;  // victory, gameover or timeout
  double gameSeconds = 0.0;
  int gemsBefore = 0, gemsAfter = 0;
  std::map<std::string, int> earned, spent;  // by source and by sink
  std::vector<std::string> bought;
  int stars = 0;                  // the player's stars after the battle
  std::vector<int> starsByLevel;  // and each level's, as the save keeps them
};

// What the player is to fight next, and what it hears of each battle.
class CampaignCourse {
 public:
  virtual ~CampaignCourse() = default;
  struct Choice {
    int level = 0;  // from 0
    TheEnumManager::DIFFICUFT difficulty = TheEnumManager::DIFFICUFT::easy;
  };
  // None when the campaign is over.
  virtual std::optional<Choice> NextBattle(const std::vector<int>& stars) = 0;
  virtual void Fought(CampaignBattle& battle) = 0;
};

class CampaignPlayer final : public engine::Behaviour {
 public:
  // Real seconds the player may wait for one thing before the campaign counts as stuck.
  static constexpr float kLongestWait = 60.0f;
  // Game seconds after which a battle counts as a timeout.
  static constexpr float kLongestBattle = 1800.0f;

  CampaignPlayer(CampaignCourse& course, Skill skill, std::uint32_t seed, int battlesToday, int day,
                 int firstBattle);

  void Start() override;
  void Update() override;

  bool DayOver() const { return dayOver_; }
  // Empty, or what the player waited for in vain.
  const std::string& Stuck() const { return stuck_; }
  int BattlesFought() const { return fought_; }

 private:
  engine::Routine IePlayTheDay();
  engine::Routine IeLeaveTheTitle();
  engine::Routine IeOnTheMap();
  engine::Routine IeTakeTheCheckIn();
  engine::Routine IeTakeTheGifts();
  engine::Routine IeEquipStarUpgrades();
  engine::Routine IeChooseTheLevel(CampaignCourse::Choice choice);
  engine::Routine IeShopInTheArmory();
  engine::Routine IeFightTheBattle();
  engine::Routine IeTakeTheVictoryGems();
  engine::Routine IeBackToTheMap(bool won);

  // The finger: waits until the button can be tapped, taps its middle, lets go.
  engine::Routine IeTap(const engine::Button* button);
  engine::Routine IeTapAt(engine::Vector2 canvasPoint);
  // Scrolls the list under `button` with the wheel until the button lies in its window.
  engine::Routine IeScrollTo(const engine::Button* button);
  // Until `reached` answers true, or the player has waited too long (then it is stuck).
  engine::Until WaitFor(std::string what, std::function<bool()> reached);
  engine::Until WaitForScene(TheUiManagerEnums::SCENE scene);
  engine::Routine IeWaitSeconds(float seconds);
  // What comes up by itself: the tutorial's hand, a reward or a note to close, an ad card.
  engine::Routine IeClearTheWay();
  const engine::Button* InTheWay();

  void Book(const std::string& account) { account_ = account; }
  void BookGemChanges();
  int Gems() const;

  CampaignCourse& course_;
  Skill skill_;
  std::uint32_t seed_;
  int battlesToday_, day_, nextNumber_;
  int fought_ = 0;
  bool dayOver_ = false;
  std::string stuck_;
  CampaignBattle battle_;
  std::string account_ = "other";
  int bookedGems_ = -1;
};
