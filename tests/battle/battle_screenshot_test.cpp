// A busy moment of a real battle, rendered to a PNG under the test output folder for a person to
// look at: three kinds of zombies with hats, shields and clubs walking in and striking the
// burning walls, flames on some, ice on others, blood, damage numbers and the HUD over the
// graveyard.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "battle/arms/soldier.h"
#include "battle/enemies/the_zombie_manager.h"
#include "battle/enemies/zombie.h"
#include "battle/fx/the_object_pooling_manager.h"
#include "battle/main_code_gameplay.h"
#include "battle/scene/start_level.h"
#include "battle/scene/the_level.h"
#include "core/the_event_manager.h"
#include "engine/screenshot.h"
#include "game/holdline_game.h"
#include "gameplay_fixture.h"
#include "support/harness.h"

namespace holdline_test {
namespace {

using GAME_STATUS = MainCode_GameplayEnums::GAME_STATUS;
using POOLING_OBJECT = TheEnumManager::POOLING_OBJECT;
using SUPPORT = TheEnumManager::SUPPORT;
using WEAPON = TheEnumManager::WEAPON;

engine::Vector2 Flat(engine::Vector3 point) {
  return {point.x, point.y};
}

class BattleScreenshotTest : public ::testing::Test {
 protected:
  static constexpr int kLevel = 12;  // the graveyard: zombie_1, zombie_3 and zombie_4

  void SetUp() override {
    ClearBattleEvents();
    harness = std::make_unique<Harness>();
    StartTheBattleOfLevel(World(), kLevel);
    ASSERT_TRUE(harness->StepUntil(
        [] { return TheLevel::Instance && TheLevel::Instance->iTotalZombie > 0; }, 10.0f));
  }

  void TearDown() override {
    harness.reset();
    ClearBattleEvents();
  }

  engine::World& World() { return harness->World(); }
  TheLevel& Level() { return *TheLevel::Instance; }

  // Every zombie of the level wears its items more often than the authored chances give.
  void DressEveryZombie() {
    using HAT = TheEnumManager::HAT_OF_ZOMBIE;
    using ARM = TheEnumManager::WEAPON_OF_ZOMBIE;
    using SHIELD = TheEnumManager::SHIELD_OF_ZOMBIE;
    const HAT hats[] = {HAT::Hat_MuBaoHiem, HAT::Hat_Viking, HAT::Hat_MuPhot};
    const ARM arms[] = {ARM::Weapon_ChuyThep, ARM::weapon_GayGo, ARM::Weapon_Cole};
    const SHIELD shields[] = {SHIELD::shield_wood, SHIELD::shield_steel, SHIELD::shield_wood};
    int i = 0;
    for (LevelData::Zombie& entry : Level().LEVEL_DATA.LIST_ZOMBIE_IN_LEVEL) {
      entry.eHat = hats[i % 3];
      entry.fPercent_HasHat = 0.6f;
      entry.eWeapon = arms[i % 3];
      entry.fPercent_HasWeapon = 0.5f;
      entry.eShield = shields[i % 3];
      entry.fPercent_HasShield = 0.4f;
      ++i;
    }
  }

  void ShootStartTarget() {
    engine::Transform* target = Level().GetTransform().Find("StartLevel");
    ASSERT_NE(target, nullptr);
    TheEventManager::PostEvent_OnBulletCompleted(WEAPON::colt_python, Flat(target->Position()),
                                                 0.3f, 5);
  }

  std::vector<Zombie*> ZombiesOnField() {
    std::vector<Zombie*> alive;
    for (UnitZombie& pool : TheZombieManager::Instance->LIST_POOL_OF_ZOMBIE)
      for (Zombie* zombie : pool.LIST)
        if (zombie->ALIVE && zombie->Object().ActiveInHierarchy()) alive.push_back(zombie);
    return alive;
  }

  // The zombies inside the view, from the walls outwards.
  std::vector<Zombie*> ZombiesInView() {
    std::vector<Zombie*> inView;
    for (Zombie* zombie : ZombiesOnField())
      if (zombie->vCurrentPos.x < 8.0f) inView.push_back(zombie);
    std::sort(inView.begin(), inView.end(),
              [](Zombie* a, Zombie* b) { return a->vCurrentPos.x < b->vCurrentPos.x; });
    return inView;
  }

  static engine::Vector2 CentreOf(const Zombie& zombie) {
    return Flat(zombie._tranOfCenter->Position());
  }

  int ActiveEffects(POOLING_OBJECT kind) {
    int active = 0;
    for (engine::SceneObject* effect :
         TheObjectPoolingManager::Instance->GetObjectPooling(kind)->LIST_POOL)
      active += effect->ActiveInHierarchy() ? 1 : 0;
    return active;
  }

  std::unique_ptr<Harness> harness;
};

TEST_F(BattleScreenshotTest, ABusyWave) {
  DressEveryZombie();
  ShootStartTarget();
  // Clear the first two waves as they come; the third, of three kinds, walks in untouched.
  ASSERT_TRUE(harness->StepUntil(
      [&] {
        if (Level().iCurrentWave < 2)
          for (Zombie* zombie : ZombiesOnField())
            TheEventManager::PostEvent_OnBulletCompleted(WEAPON::ak47, CentreOf(*zombie), 0.3f,
                                                         100000);
        return Level().iCurrentWave == 2;
      },
      120.0f));
  harness->StepSeconds(26.0f);
  ASSERT_EQ(MainCode_Gameplay::Instance->eGameStatus, GAME_STATUS::playing);

  // The walls have taken a beating: at most 38 % of their points are left, and two fires burn.
  const DefenseSystems& walls = Soldier::Instance->DEFENSE_MANAGER;
  TheEventManager::ZombieEvent_OnZombieAttack(
      std::max(0.0f, walls.fCurrentDefense - 0.38f * walls.fTotalDefense));

  const std::vector<Zombie*> inView = ZombiesInView();
  ASSERT_GE(inView.size(), 8u) << "too few zombies on the field for a busy wave";
  // The front ones burn, the middle ones are iced over, the rear ones take rifle fire.
  for (std::size_t i = 0; i < 3; ++i)
    TheEventManager::PostEvent_OnBulletCompleted(WEAPON::firegun, CentreOf(*inView[i]), 0.2f, 90);
  TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::freeze, CentreOf(*inView[4]));
  harness->StepSeconds(0.5f);
  const Zombie& rear = *inView.back();
  TheEventManager::PostEvent_OnBulletCompleted(
      WEAPON::bazoka, CentreOf(rear), 1.0f, static_cast<int>(rear.HEALTH->iCurrentTotalHeath) + 1);
  for (std::size_t i = 3; i + 1 < inView.size(); i += 2)
    TheEventManager::PostEvent_OnBulletCompleted(WEAPON::m16, CentreOf(*inView[i]), 0.2f, 35);
  harness->StepFrames(8);

  EXPECT_GT(ActiveEffects(POOLING_OBJECT::fire_of_enemies), 0);
  EXPECT_GT(ActiveEffects(POOLING_OBJECT::effect_freeze), 0);
  EXPECT_GT(ActiveEffects(POOLING_OBJECT::text_blood), 0);
  EXPECT_GT(ActiveEffects(POOLING_OBJECT::blood_of_zombie), 0);
  EXPECT_GE(walls.LIST_FIRE.size(), 2u);

  auto picture = engine::RenderPicture(World(), 1920, 1080);
  ASSERT_TRUE(picture.has_value());
  std::string error;
  ASSERT_TRUE(engine::SavePng(
      *picture, std::filesystem::path(HOLDLINE_TEST_OUTPUT) / "battle" / "busy_wave.png", &error))
      << error;
}

}  // namespace
}  // namespace holdline_test
