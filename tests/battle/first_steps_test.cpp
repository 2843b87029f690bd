// A new player's first steps through the real game, tapping what a player taps: the title, the
// map, level 1 on Easy, the armory with the starting shotgun, a battle won, back on the map with
// level 2 open and more gems, the gun unlocked by that win presented, bought ammunition and a
// grenade, and the next battle fought with exactly that gear.

#include <gtest/gtest.h>

#include <vector>

#include "battle/arms/button_choose_weapon.h"
#include "battle/arms/soldier.h"
#include "battle/enemies/the_zombie_manager.h"
#include "battle/enemies/zombie.h"
#include "battle/main_code_gameplay.h"
#include "battle/scene/start_level.h"
#include "battle/scene/the_level.h"
#include "core/the_data_manager.h"
#include "core/the_event_manager.h"
#include "core/the_weapon_manager.h"
#include "game/holdline_game.h"
#include "gameplay_fixture.h"
#include "menus/armory/main_code_weapon.h"
#include "menus/main_code_menu.h"
#include "menus/map/button_level.h"
#include "menus/map/main_code_level_selection.h"
#include "menus/popups/the_ui_manager.h"
#include "menus/results/victory.h"
#include "menus/results/victory_reward.h"
#include "menus/tutorial/the_tutorial_manager.h"
#include "new_game_fixture.h"
#include "services/the_ads_manager.h"
#include "support/harness.h"

namespace holdline_test {
namespace {

using SUPPORT = TheEnumManager::SUPPORT;

class FirstStepsTest : public NewGameTest {
 protected:
  void SetUp() override {
    NewGameTest::SetUp();
    Player().iCheckInDay = 99;  // today's check-in is taken
    Player().iCheckInMonth = 99;
    Player().iCheckInYear = 9999;
  }

  template <class Controller>
  void WaitFor() {
    ASSERT_TRUE(harness->StepUntil([] { return Controller::Instance != nullptr; }, 5.0f));
    harness->StepSeconds(1.0f);
  }
  ButtonLevel& MapButton(int i) {
    return *MainCode_LevelSelection::Instance->GROUP_LEVEL_BUTTONS->GetChild(i)
                .Object()
                .GetComponent<ButtonLevel>();
  }
  MainCode_Weapon& Armory() { return *MainCode_Weapon::Instance; }
  TrackWeapon& GunEntry(WEAPON weapon) {
    for (TrackWeapon* track : Armory().m_MainPanelWeapon.LIST_TRACK)
      if (track->GUN_DATA->DATA().eWeapon == weapon) return *track;
    throw std::logic_error("no such gun");
  }

  void PlayFromTheTitle() {
    auto* menu = World().Find("MainCode_Menu")->GetComponent<MainCode_Menu>();
    harness->StepSeconds(menu->fTimeToloading + 0.1f);
    Tap(*menu->buPlay);
    WaitFor<MainCode_LevelSelection>();
  }

  // From the map: level `level` on Easy → the armory.
  void GoToTheArmoryFor(int level) {
    Tap(*MapButton(level).buButtonLevel);
    Tap(*MainCode_LevelSelection::Instance->m_DifficuftPopup.buEasy);
    Tap(*MainCode_LevelSelection::Instance->m_DifficuftPopup.buStart);
    WaitFor<MainCode_Weapon>();
  }

  void StartTheBattle() {
    Tap(*Armory().buStart);
    ASSERT_TRUE(harness->StepUntil(
        [] { return TheLevel::Instance && TheLevel::Instance->iTotalZombie > 0; }, 10.0f));
  }

  void ShootStartTarget() {
    StartLevel* target =
        TheLevel::Instance->GetTransform().Find("StartLevel")->Object().GetComponent<StartLevel>();
    const engine::Vector3 at = target->GetTransform().Position();
    TheEventManager::PostEvent_OnBulletCompleted(WEAPON::shotgun, {at.x, at.y}, 0.3f, 5);
  }

  void WinTheBattle() {
    ShootStartTarget();
    ASSERT_TRUE(ShootEveryZombieUntilTheBattleIsWon());
    ASSERT_TRUE(harness->StepUntil([&] { return Showing(POP_UP::reward); }, 10.0f));
    Tap(*PopupOf<VictoryReward>(POP_UP::reward).buReceive);
    Tap(*PopupOf<Victory>(POP_UP::victory).buContinue);
    WaitFor<MainCode_LevelSelection>();
  }
};

TEST_F(FirstStepsTest, FromTheTitleThroughTheArmoryAndAWonBattleToBetterGear) {
  PlayFromTheTitle();
  GoToTheArmoryFor(0);
  auto& bar = Armory().m_mainEquitpedWeapon.LIST_BUTTON_WEAPON_EQUITPED;
  ASSERT_NE(bar[0]._gundata, nullptr);
  EXPECT_EQ(bar[0]._gundata->DATA().eWeapon, WEAPON::shotgun);
  const int gemsBefore = Player().iGem;

  StartTheBattle();
  WinTheBattle();
  EXPECT_TRUE(MapButton(1).Unlock) << "level 2 did not open";
  EXPECT_GT(Player().iGem, gemsBefore);

  GoToTheArmoryFor(1);
  ASSERT_TRUE(Showing(POP_UP::reward)) << "the gun the win unlocked is not presented";
  Tap(*PopupOf<VictoryReward>(POP_UP::reward).buReceive);
  EXPECT_TRUE(TheWeaponManager::Instance->GetWeapon(WEAPON::fn_p90)->bUNLOCKED());
  // The tutorial's hand comes to the new gun's Equip; the player follows it.
  ASSERT_TRUE(harness->StepUntil(
      [] {
        const StepTutorial* step = TheTutorialManager::Instance->CURRENT_STEP_TUTORIAL;
        return step && step->eTutorial == TheTutorialManagerEnums::TUTORIAL::equip_fn90 &&
               step->Placed().w > 0.0f;
      },
      3.0f));
  Tap(*GunEntry(WEAPON::fn_p90).buEquip);
  EXPECT_EQ(TheTutorialManager::Instance->CURRENT_STEP_TUTORIAL, nullptr);
  Tap(*Armory().LIST_PANEL_MANAGER[2].buPanel);
  Tap(*Armory().m_MainPanelSupport.buBuy);  // the grenade is on show first
  const int grenades =
      TheWeaponManager::Instance->GetSupport(SUPPORT::grenade)->DATA().iCurrentValue;

  StartTheBattle();
  harness->StepSeconds(1.0f);
  // The soldier carries the guns in equip order, and the HUD offers them.
  const auto& carried = Soldier::Instance->WEAPON_MANAGER.LIST_WEAPON;
  ASSERT_EQ(carried.size(), 2u);
  EXPECT_EQ(carried[0].GUN_DATA->DATA().eWeapon, WEAPON::shotgun);
  EXPECT_EQ(carried[1].GUN_DATA->DATA().eWeapon, WEAPON::fn_p90);
  bool p90OnTheHud = false;
  engine::Transform& panel = MainCode_Gameplay::Instance->PANEL_WEAPON->GetTransform();
  for (int i = 0; i < panel.ChildCount(); ++i) {
    auto* button = panel.GetChild(i).Object().GetComponent<ButtonChooseWeapon>();
    p90OnTheHud |= button && button->GUN_DATA && button->Object().ActiveInHierarchy() &&
                   button->GUN_DATA->DATA().eWeapon == WEAPON::fn_p90;
  }
  EXPECT_TRUE(p90OnTheHud);
  EXPECT_EQ(TheWeaponManager::Instance->GetSupport(SUPPORT::grenade)->DATA().iCurrentValue,
            grenades);
}

}  // namespace
}  // namespace holdline_test
