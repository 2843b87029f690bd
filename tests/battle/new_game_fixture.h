#pragma once

// The real game started as a player starts it, on a fresh data folder, with no advert in the way
// of the taps; helpers to tap, to reach a popup's component, and to win the battle on show by
// landing a heavy bullet on every zombie on the field.

#include <gtest/gtest.h>

#include <memory>

#include "battle/enemies/the_zombie_manager.h"
#include "battle/enemies/zombie.h"
#include "battle/main_code_gameplay.h"
#include "core/the_data_manager.h"
#include "core/the_event_manager.h"
#include "game/holdline_game.h"
#include "gameplay_fixture.h"
#include "menus/popups/the_ui_manager.h"
#include "services/the_ads_manager.h"
#include "support/harness.h"

namespace holdline_test {

class NewGameTest : public ::testing::Test {
 protected:
  using POP_UP = TheUiManagerEnums::POP_UP;
  using SCENE = TheUiManagerEnums::SCENE;
  using GAME_STATUS = MainCode_GameplayEnums::GAME_STATUS;
  using WEAPON = TheEnumManager::WEAPON;

  void SetUp() override {
    ClearBattleEvents();
    harness = std::make_unique<Harness>();
    StartHoldline(World());
    harness->StepFrames(2);
    TheAdsManager::Instance->m_NetA = nullptr;
    TheAdsManager::Instance->m_NetB = nullptr;
  }
  void TearDown() override {
    harness.reset();
    ClearBattleEvents();
  }

  engine::World& World() { return harness->World(); }
  ThePlayerData& Player() { return TheDataManager::Instance->THE_DATA_PLAYER; }
  TheUiManager& Ui() { return *TheUiManager::Instance; }
  bool Showing(POP_UP popup) { return Ui().isShowing(popup); }
  template <class Popup>
  Popup& PopupOf(POP_UP popup) {
    return *Ui().PopupObject(popup).GetComponent<Popup>();
  }
  void Tap(const engine::Button& button) {
    harness->TapButton(button);
    harness->StepFrames(2);
  }

  // Lands a heavy bullet on every zombie on the field each frame until the battle is won.
  bool ShootEveryZombieUntilTheBattleIsWon() {
    return harness->StepUntil(
        [&] {
          for (UnitZombie& pool : TheZombieManager::Instance->LIST_POOL_OF_ZOMBIE)
            for (Zombie* zombie : pool.LIST)
              if (zombie->ALIVE && zombie->Object().ActiveInHierarchy()) {
                const engine::Vector3 at = zombie->_tranOfCenter->Position();
                TheEventManager::PostEvent_OnBulletCompleted(WEAPON::shotgun, {at.x, at.y}, 0.3f,
                                                             100000);
              }
          return MainCode_Gameplay::Instance->eGameStatus == GAME_STATUS::victory;
        },
        300.0f);
  }

  std::unique_ptr<Harness> harness;
};

}  // namespace holdline_test
