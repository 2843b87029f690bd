#pragma once

// A battle scene in a headless world, built from the parts a test needs: a catalogue with the
// defences given, the battle controller with its HUD, and optionally the soldier and the popup
// manager. Every test gets fresh event lists: the bus is process-wide.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/arms/defense_systems.h"
#include "battle/arms/soldier.h"
#include "battle/gameplay_layout.h"
#include "battle/main_code_gameplay.h"
#include "core/the_event_manager.h"
#include "core/the_weapon_manager.h"
#include "game/holdline_game.h"
#include "menus/popups/the_ui_manager.h"
#include "menus/ui_manager_layout.h"
#include "services/music_manager.h"
#include "services/the_sound_manager.h"
#include "support/harness.h"

namespace holdline_test {

struct DefenseSetup {
  TheEnumManager::DEFENSE kind;
  int points;
  bool equipped = true;
  bool isDefault = false;
};

inline DefenseData MakeDefense(const DefenseSetup& setup) {
  DefenseData defense;
  defense.ORIGINAL_DATA.eDefense = setup.kind;
  defense.ORIGINAL_DATA.eLevel = TheEnumManager::ITEM_LEVEL::level_1;
  defense.ORIGINAL_DATA.bDefault = setup.isDefault;
  defense.ORIGINAL_DATA.bUnlocked = true;
  defense.ORIGINAL_DATA.bEquiped = setup.equipped;
  defense.iBaseDefense = setup.points;
  defense.bjPrefab = std::string("templates/defenses/") + std::string(ToString(setup.kind));
  return defense;
}

inline void ClearBattleEvents() {
  TheEventManager::OnZombieAttack.Clear();
  TheEventManager::OnShowPopup.Clear();
  TheEventManager::OnHidePopup.Clear();
  TheEventManager::OnStartNewWave.Clear();
  TheEventManager::OnChangedWeapon.Clear();
  TheEventManager::OnZombieBorn.Clear();
  TheEventManager::OnZombieDie.Clear();
  TheEventManager::OnGameWin.Clear();
  TheEventManager::OnGameover.Clear();
  TheEventManager::OnBulletCompleted.Clear();
  TheEventManager::OnSupportCompleted.Clear();
  TheEventManager::OnResetMagazinBullet.Clear();
}

// The real game started straight into the battle of a level, as `--scene Gameplay --level N`
// starts it (the Menu's managers first, then the battle scene).
inline void StartTheBattleOfLevel(engine::World& world, int level) {
  HoldlineStart start;
  start.scene = "Gameplay";
  start.level = level;
  StartHoldline(world, start);
}

struct BattleOptions {
  std::vector<DefenseSetup> defenses{{TheEnumManager::DEFENSE::home, 300}};
  bool withSoldier = true;
  bool withPopups = false;
};

class BattleFixture : public ::testing::Test {
 protected:
  void TearDown() override {
    harness.reset();
    ClearBattleEvents();
  }

  void Build(const BattleOptions& options = {}) {
    ClearBattleEvents();
    harness = std::make_unique<Harness>();
    engine::World& world = harness->World();
    RegisterDefenseTemplates(world);
    {
      engine::World::BuildScope scope(world);
      auto& catalogue = world.CreateObject("TheWeaponManager").AddComponent<TheWeaponManager>();
      catalogue.LIST_WEAPON.emplace_back();  // a non-empty catalogue is not read from files
      for (const DefenseSetup& setup : options.defenses)
        catalogue.LIST_DEFENSE.push_back(MakeDefense(setup));
      CreateSoundManagerObject(world);
      CreateMusicManagerObject(world);
      if (options.withPopups) BuildUiManager(world);
      gameplay = &world.CreateObject("MainCode_Gameplay").AddComponent<MainCode_Gameplay>();
      BuildGameplayHud(world, *gameplay);
      if (options.withSoldier) soldier = &world.CreateObject("Soldier").AddComponent<Soldier>();
    }
    if (options.withPopups) TheUiManager::Instance->CURRENT_SCENE = TheUiManager::SCENE::Gameplay;
    harness->StepFrames(1);
  }

  engine::World& World() { return harness->World(); }
  // Sounds played since the last call.
  std::vector<std::string> NewSounds() {
    std::vector<std::string> all = harness->PlayedSounds();
    std::vector<std::string> fresh(all.begin() + static_cast<long>(soundsSeen_), all.end());
    soundsSeen_ = all.size();
    return fresh;
  }
  DefenseSystems& Defense() { return soldier->DEFENSE_MANAGER; }

  std::unique_ptr<Harness> harness;
  MainCode_Gameplay* gameplay = nullptr;
  Soldier* soldier = nullptr;

 private:
  std::size_t soundsSeen_ = 0;
};

}  // namespace holdline_test
