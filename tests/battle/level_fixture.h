#pragma once

// A battle world for levels and waves: the battle controller (playing), sounds, the effect
// pools, the zombie manager with the authored zombie catalogue, the sprite manager and the
// walking zombie templates. A level is made from a definition the test writes, or from a level
// template. Zombies are killed the way hits kill them (SetStatus(die)).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/enemies/the_zombie_manager.h"
#include "battle/enemies/zombie.h"
#include "battle/enemies/zombie_templates.h"
#include "battle/fx/effect_templates.h"
#include "battle/fx/the_object_pooling_manager.h"
#include "battle/fx/the_sprite_manager.h"
#include "battle/gameplay_layout.h"
#include "battle/main_code_gameplay.h"
#include "battle/scene/the_level.h"
#include "core/definitions.h"
#include "core/the_event_manager.h"
#include "core/the_weapon_manager.h"
#include "engine/world.h"
#include "services/the_sound_manager.h"
#include "support/harness.h"

namespace holdline_test {

// The game time at which each zombie was born.
struct BirthRecorder {
  engine::World* world = nullptr;
  std::vector<float> times;
  std::vector<Zombie*> zombies;
  void HandleZombieBorn(Zombie& zombie) {
    times.push_back(world->time.Now());
    zombies.push_back(&zombie);
  }
};

class LevelWorld : public testing::Test {
 protected:
  using ZOMBIE = TheEnumManager::ZOMBIE;
  using GAME_STATUS = MainCode_GameplayEnums::GAME_STATUS;
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr const char* kTestBoss = "test/boss_mug";

  void SetUp() override {
    ClearEvents();
    harness = std::make_unique<Harness>();
    engine::World& world = World();
    RegisterEffectTemplates(world);
    RegisterZombieTemplates(world);
    RegisterTestBoss(world);
    {
      engine::World::BuildScope scope(world);
      auto& catalogue = world.CreateObject("TheWeaponManager").AddComponent<TheWeaponManager>();
      catalogue.LIST_WEAPON.emplace_back();  // a non-empty catalogue is not read from files
      CreateSoundManagerObject(world);
      gameplay = &world.CreateObject("MainCode_Gameplay").AddComponent<MainCode_Gameplay>();
      BuildGameplayHud(world, *gameplay);
      CreateObjectPoolingManagerObject(world);
      CreateZombieManagerObject(world);
      CreateSpriteManagerObject(world);
    }
    harness->StepFrames(1);
    births.world = &world;
    TheEventManager::OnZombieBorn.Subscribe<&BirthRecorder::HandleZombieBorn>(&births);
  }

  void TearDown() override {
    harness.reset();
    ClearEvents();
  }

  static void ClearEvents() {
    TheEventManager::OnZombieAttack.Clear();
    TheEventManager::OnZombieBorn.Clear();
    TheEventManager::OnZombieDie.Clear();
    TheEventManager::OnBulletCompleted.Clear();
    TheEventManager::OnSupportCompleted.Clear();
    TheEventManager::OnStartNewWave.Clear();
    TheEventManager::OnStartLevel.Clear();
    TheEventManager::OnShowPopup.Clear();
    TheEventManager::OnHidePopup.Clear();
    TheEventManager::OnChangedWeapon.Clear();
    TheEventManager::OnGameWin.Clear();
    TheEventManager::OnGameover.Clear();
  }

  // A boss stand-in until the bosses have templates of their own: a walking zombie carrying
  // the boss definition.
  static void RegisterTestBoss(engine::World& world) {
    world.RegisterTemplate(
        kTestBoss, [](engine::World& w, engine::SceneObject* parent) -> engine::SceneObject& {
          engine::SceneObject& boss =
              w.Instantiate(w.GetTemplate(ZombieTemplateName(ZOMBIE::zombie_1)), parent);
          boss.GetComponent<Zombie>()->DATA =
              TheZombieManager::Instance->GetZombie(ZOMBIE::boss_mug);
          return boss;
        });
  }

  static LevelData Definition(int waves, std::vector<ZOMBIE> kinds, std::string boss = "") {
    LevelData level;
    level.sprBackground = "sprites/battle/backgrounds/city_street";
    level.iTotalWave = waves;
    level.prefabBoss = std::move(boss);
    for (ZOMBIE kind : kinds) {
      LevelData::Zombie entry;
      entry.ZOMBIE = kind;
      level.LIST_ZOMBIE_IN_LEVEL.push_back(entry);
    }
    return level;
  }

  // A level object with `definition`, planned (its Start has run).
  TheLevel& MakeLevel(const LevelData& definition) {
    engine::World& world = World();
    {
      engine::World::BuildScope scope(world);
      level = &world.CreateObject("Level").AddComponent<TheLevel>();
      level->bUseGivenDefinition = true;
      level->LEVEL_DATA = definition;
    }
    harness->StepFrames(1);
    return *level;
  }

  std::vector<Zombie*> AliveZombies() {
    std::vector<Zombie*> alive;
    for (UnitZombie& pool : TheZombieManager::Instance->LIST_POOL_OF_ZOMBIE)
      for (Zombie* zombie : pool.LIST)
        if (zombie->ALIVE) alive.push_back(zombie);
    if (level && level->_boss)
      if (Zombie* boss = level->_boss->GetComponent<Zombie>(); boss && boss->ALIVE)
        alive.push_back(boss);
    return alive;
  }

  int KillAlive() {
    const std::vector<Zombie*> alive = AliveZombies();
    for (Zombie* zombie : alive)
      zombie->SetStatus(Zombie::ZOMBIE_STATUS::die);
    return static_cast<int>(alive.size());
  }

  // Releases the waves from the current one on, killing every zombie as it comes, until the
  // level is won; the number of zombies killed.
  int PlayToVictory(float seconds) {
    int killed = 0;
    harness->StepUntil(
        [&] {
          killed += KillAlive();
          return gameplay->eGameStatus == GAME_STATUS::victory;
        },
        seconds);
    return killed;
  }

  engine::World& World() { return harness->World(); }
  float Now() { return World().time.Now(); }

  std::unique_ptr<Harness> harness;
  MainCode_Gameplay* gameplay = nullptr;
  TheLevel* level = nullptr;
  BirthRecorder births;
};

}  // namespace holdline_test
