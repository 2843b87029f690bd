/*
 * Checks how a level plans its waves, releases them, brings on a boss and ends in victory. Each
 * test builds a level from a definition; LoadWave then starts the first wave, and from there the
 * level runs on simulated time as the harness steps frames. Zombies report their births to a
 * shared record, which the tests read for counts, order and timing. Killing everything on the
 * field clears a wave once all its zombies are out, and that brings the next wave or, after the
 * last, the win. The asserted times therefore run from LoadWave or from the last kill.
 */
#include <algorithm>
#include <numeric>

#include "level_fixture.h"

namespace holdline_test {
namespace {

class WavePlanTest : public LevelWorld {};

TEST_F(WavePlanTest, WavesGrowByGroupsOfTenThenFive) {
  // Wave w, counted from 0, holds w + 1 groups. A group has ten zombies in the first five waves
  // and five from the sixth on, so wave 4 has 5 x 10 = 50 and wave 5 drops to 6 x 5 = 30.
  TheLevel& lvl = MakeLevel(Definition(10, {ZOMBIE::zombie_1, ZOMBIE::zombie_2}));
  std::vector<int> totals, groups;
  for (const TheLevel::Wave& wave : lvl.LIST_WAVE) {
    totals.push_back(wave.GetTotalZombie());
    groups.push_back(static_cast<int>(wave.LIST_UNIT_WAVE.size()));
  }
  EXPECT_EQ(totals, (std::vector<int>{10, 20, 30, 40, 50, 30, 35, 40, 45, 50}));
  EXPECT_EQ(groups, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // 150 from the first five waves plus 30 + 35 + 40 + 45 + 50 = 200 from the rest. The method and
  // the stored field must agree.
  EXPECT_EQ(lvl.GetTotalZombieInLevel(), 350);
  EXPECT_EQ(lvl.iTotalZombie, 350);
}

TEST_F(WavePlanTest, LevelTotalsFollowTheWaveCount) {
  struct Case {
    int waves;
    int total;
  };
  // Six waves are the first count to include a wave of five-strong groups: 150 + 30 = 180. Twelve
  // waves add 55 and 60 to the 350 of ten waves, giving 465.
  for (const Case c : {Case{1, 10}, Case{5, 150}, Case{6, 180}, Case{12, 465}}) {
    SCOPED_TRACE(c.waves);
    TheLevel& lvl = MakeLevel(Definition(c.waves, {ZOMBIE::zombie_1}));
    EXPECT_EQ(lvl.iTotalZombie, c.total);
    // The level goes before the next case makes its own, with a frame stepped after Destroy, so
    // that two levels do not run side by side.
    World().Destroy(lvl.Object());
    harness->StepFrames(1);
  }
}

TEST_F(WavePlanTest, TuningAidsLogTheLevelsZombiesAndTheirHitPoints) {
  TheLevel& lvl = MakeLevel(Definition(2, {ZOMBIE::zombie_1}));
  lvl.GetTotalZombieInThisLevel();
  EXPECT_TRUE(harness->Logged("TOTAL ZOMBIE IN THIS LEVEL: 30"));
  // zombie_1 on easy at level 1: 2 x (w + 1) + 8 + 100 points, for waves w = 0 and 1.
  const int hp = TheZombieManager::Instance->GetZombie(ZOMBIE::zombie_1)->iHpBase;
  // With 100 base points the sum is 10 x 110 + 20 x 112 = 3340. The base is read from the zombie
  // manager, so retuning zombie_1 does not break the test, while a change to the 2 or the 8 does.
  lvl.GetTotalZombieHPInThisLevel();
  EXPECT_TRUE(harness->Logged("TOTAL ZOMBIE' HP IN THIS LEVEL: " +
                              std::to_string(10 * (2 + 8 + hp) + 20 * (4 + 8 + hp))));
}

TEST_F(WavePlanTest, GroupsTakeTheLevelsEntryForTheirKindAndNeverABoss) {
  // Five waves make 1 + 2 + 3 + 4 + 5 = 15 groups, and each group draws one kind. The boss is
  // listed first, so a plan that merely took the first entries would show up here.
  LevelData definition = Definition(5, {ZOMBIE::boss_mug, ZOMBIE::zombie_3, ZOMBIE::dog});
  TheLevel& lvl = MakeLevel(definition);
  ASSERT_EQ(lvl.LIST_ZOMBIE_IN_LEVEL.size(), 2u);
  EXPECT_EQ(lvl.LIST_ZOMBIE_IN_LEVEL[0]->eZombie, ZOMBIE::zombie_3);
  EXPECT_EQ(lvl.LIST_ZOMBIE_IN_LEVEL[1]->eZombie, ZOMBIE::dog);
  std::vector<ZOMBIE> drawn;
  for (TheLevel::Wave& wave : lvl.LIST_WAVE)
    for (TheLevel::UnitWave& group : wave.LIST_UNIT_WAVE) {
      ASSERT_NE(group._ZombieDataConfig, nullptr);
      EXPECT_EQ(group._ZombieDataConfig->ZOMBIE, group._ZombieData->eZombie);
      // This compares addresses: a group must point at the entry inside the level's own data. A
      // copy with equal values would fail.
      EXPECT_EQ(group._ZombieDataConfig, lvl.LEVEL_DATA.GetZombie(group._ZombieData->eZombie));
      drawn.push_back(group._ZombieData->eZombie);
    }
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), ZOMBIE::boss_mug), 0);
  // 15 draws from two kinds: both come.
  EXPECT_GT(std::count(drawn.begin(), drawn.end(), ZOMBIE::zombie_3), 0);
  EXPECT_GT(std::count(drawn.begin(), drawn.end(), ZOMBIE::dog), 0);
}

TEST_F(WavePlanTest, KindsWithoutATemplateAreLeftOutSoTheLevelStillPlays) {
  // A kind whose template is missing is an authoring fault; the level plans without it.
  TheZombieManager::Instance->GetZombie(ZOMBIE::ruoi)->objPrefab = "templates/zombies/nobody";
  // The kind without a template stands first, so the loop that drops it must carry on to the
  // entries behind it.
  TheLevel& lvl = MakeLevel(Definition(2, {ZOMBIE::ruoi, ZOMBIE::zombie_1}));
  ASSERT_EQ(lvl.LIST_ZOMBIE_IN_LEVEL.size(), 1u);
  EXPECT_EQ(lvl.LIST_ZOMBIE_IN_LEVEL[0]->eZombie, ZOMBIE::zombie_1);
  EXPECT_TRUE(harness->Logged("LEVEL: no template of ruoi", true));
  // Totals depend on the number of waves and not on the number of kinds, so two waves still give
  // 10 + 20 = 30.
  EXPECT_EQ(lvl.iTotalZombie, 30);
}

TEST_F(WavePlanTest, ALevelBeforeItsFirstWave) {
  TheLevel& lvl = MakeLevel(Definition(3, {ZOMBIE::zombie_1}));
  EXPECT_EQ(TheLevel::Instance, &lvl);
  // The index stays at -1 until LoadWave, which moves it on to 0 for the first wave.
  EXPECT_EQ(lvl.iCurrentWave, -1);
  EXPECT_FALSE(lvl.IsBossComming);
  EXPECT_TRUE(AliveZombies().empty());
  harness->StepSeconds(5.0f);  // nothing comes before LoadWave
  EXPECT_TRUE(births.times.empty());
}

class WaveReleaseTest : public LevelWorld {};

TEST_F(WaveReleaseTest, ZombiesEnterAtTheWavesCadence) {
  TheLevel& lvl = MakeLevel(Definition(2, {ZOMBIE::zombie_1}));
  int waveStarts = 0;
  struct Counter {
    int* count;
    void Handle() { ++*count; }
  } counter{&waveStarts};
  // The subscription comes before LoadWave so that the first wave's start is counted too. It holds
  // the address of a local, so counter has to outlive the waves started in this test.
  TheEventManager::OnStartNewWave.Subscribe<&Counter::Handle>(&counter);

  float start = Now();
  lvl.LoadWave();
  // The first zombie comes after 1.5 s and nine more follow a second apart, so the tenth is due at
  // about 10.5 s, well inside the limit.
  ASSERT_TRUE(harness->StepUntil([&] { return births.times.size() == 10; }, 20.0f));
  EXPECT_EQ(waveStarts, 1);
  EXPECT_EQ(lvl.iCurrentWave, 0);
  EXPECT_NEAR(births.times[0] - start, 1.5f, 2 * kFrame);
  for (std::size_t i = 1; i < 10; ++i)
    EXPECT_NEAR(births.times[i] - births.times[i - 1], 1.0f, 2 * kFrame);

  // Clearing the wave starts the next run: two groups of ten.
  harness->StepSeconds(2.0f);
  KillAlive();
  // The clock restarts at the kill, because the second wave's 1.5 s delay runs from the moment the
  // first wave is cleared.
  start = Now();
  ASSERT_TRUE(harness->StepUntil([&] { return births.times.size() == 30; }, 30.0f));
  EXPECT_EQ(waveStarts, 2);
  EXPECT_EQ(lvl.iCurrentWave, 1);
  EXPECT_NEAR(births.times[10] - start, 1.5f, 2 * kFrame);
  EXPECT_NEAR(births.times[19] - births.times[18], 1.0f, 2 * kFrame);
  // Births 19 and 20 are the last of the first group and the first of the second. The pause
  // between groups is 2 s, against 1 s within a group.
  EXPECT_NEAR(births.times[20] - births.times[19], 2.0f, 2 * kFrame);
  EXPECT_NEAR(births.times[29] - births.times[28], 1.0f, 2 * kFrame);
}

TEST_F(WaveReleaseTest, ReleasedZombiesComeFromTheRightEdgeOnRandomRows) {
  TheLevel& lvl = MakeLevel(Definition(1, {ZOMBIE::zombie_1}));
  lvl.LoadWave();
  ASSERT_TRUE(harness->StepUntil([&] { return births.times.size() == 10; }, 20.0f));
  // Both start values lie far outside the rows, so the first zombie replaces them both.
  float lowest = 100.0f, highest = -100.0f;
  for (Zombie* zombie : births.zombies) {
    EXPECT_TRUE(zombie->Object().ActiveSelf());
    EXPECT_NE(zombie->HEALTH, nullptr);
    EXPECT_GE(zombie->vTargetPos.y, TheLevel::kSpawnMinY);
    EXPECT_LE(zombie->vTargetPos.y, TheLevel::kSpawnMaxY);
    lowest = std::min(lowest, zombie->vTargetPos.y);
    highest = std::max(highest, zombie->vTargetPos.y);
  }
  EXPECT_GT(highest - lowest, 1.0f);  // not one row for all
  // The last one left x = 10 a moment ago.
  EXPECT_NEAR(births.zombies.back()->vCURRENT_POS().x, TheLevel::kSpawnX, 0.1f);
}

TEST_F(WaveReleaseTest, TheWaveCountIncludesZombiesNotYetReleased) {
  TheLevel& lvl = MakeLevel(Definition(2, {ZOMBIE::zombie_1}));
  lvl.LoadWave();
  ASSERT_TRUE(harness->StepUntil([&] { return births.times.size() == 3; }, 10.0f));
  // Only three zombies are out, yet the count is already ten. Were it to cover released zombies
  // alone, killing these three would bring it to zero and start the second wave too early.
  EXPECT_EQ(TheZombieManager::Instance->iTotalZombieInWave, 10);
  KillAlive();  // three of ten dead: the wave goes on
  EXPECT_EQ(TheZombieManager::Instance->iTotalZombieInWave, 7);
  ASSERT_TRUE(harness->StepUntil([&] { return births.times.size() == 10; }, 20.0f));
  EXPECT_EQ(lvl.iCurrentWave, 0);
}

TEST_F(WaveReleaseTest, TheSpawnBarShowsTheShareReleasedAndIsFullAtTheLast) {
  TheLevel& lvl = MakeLevel(Definition(6, {ZOMBIE::zombie_1}));
  World().time.SetFixedStep(0.05f);
  lvl.LoadWave();
  // The bar measures the whole level, not the current wave: five released out of 180 planned.
  ASSERT_TRUE(harness->StepUntil([&] { return births.times.size() == 5; }, 20.0f));
  EXPECT_FLOAT_EQ(gameplay->m_ZombieWaveBar.m_Sldier->Value(), 5.0f / 180.0f);
  int killed = 0;
  ASSERT_TRUE(harness->StepUntil(
      [&] {
        // Killing inside the condition clears the field after each frame. Without it the first
        // wave would never end and the count would stop at 10.
        killed += KillAlive();
        return lvl.iCountZombie == 180;
      },
      400.0f));
  EXPECT_FLOAT_EQ(gameplay->m_ZombieWaveBar.m_Sldier->Value(), 1.0f);
  // The last zombie has only just died, so the index still names the sixth wave. It moves past the
  // end when the win comes, half a second later.
  EXPECT_EQ(lvl.iCurrentWave, 5);
}

TEST_F(WaveReleaseTest, SpecialStatusFollowsTheLevelsPercentage) {
  struct Case {
    float percent;
    bool special;
  };
  for (const Case c : {Case{99.0f, true}, Case{150.0f, true}, Case{-1.0f, false}}) {
    SCOPED_TRACE(c.percent);
    LevelData definition = Definition(1, {ZOMBIE::zombie_1});
    definition.iConfigSpecialStatus = c.percent;
    TheLevel& lvl = MakeLevel(definition);
    // Births pile up across the cases. Without this the next wait would end at once on the ten old
    // zombies, and the loop below would read those.
    births.zombies.clear();
    lvl.LoadWave();
    ASSERT_TRUE(harness->StepUntil([&] { return births.zombies.size() == 10; }, 20.0f));
    for (Zombie* zombie : births.zombies)
      EXPECT_EQ(zombie->SPECIAL_STATUS, c.special);
    KillAlive();
    World().Destroy(lvl.Object());
    harness->StepFrames(1);
  }
}

TEST_F(WaveReleaseTest, ItemsAreWornAsTheLevelsChancesSay) {
  LevelData definition = Definition(1, {ZOMBIE::zombie_1});
  // This refers to the entry inside the definition, so the edits have to be made before the level
  // is built from it.
  LevelData::Zombie& entry = definition.LIST_ZOMBIE_IN_LEVEL[0];
  entry.eHat = TheEnumManager::HAT_OF_ZOMBIE::Hat_Viking;
  entry.fPercent_HasHat = 1.0f;
  entry.eShield = TheEnumManager::SHIELD_OF_ZOMBIE::shield_steel;
  entry.fPercent_HasShield = 1.0f;
  entry.eWeapon = TheEnumManager::WEAPON_OF_ZOMBIE::Weapon_Cole;
  entry.fPercent_HasWeapon = -1.0f;  // never
  TheLevel& lvl = MakeLevel(definition);
  lvl.LoadWave();
  ASSERT_TRUE(harness->StepUntil([&] { return births.zombies.size() == 1; }, 5.0f));
  Zombie& zombie = *births.zombies[0];
  EXPECT_EQ(zombie.ITEM_SYSTEM->eHat, TheEnumManager::HAT_OF_ZOMBIE::Hat_Viking);
  EXPECT_EQ(zombie.ITEM_SYSTEM->eShield, TheEnumManager::SHIELD_OF_ZOMBIE::shield_steel);
  EXPECT_EQ(zombie.ITEM_SYSTEM->eWeapon, TheEnumManager::WEAPON_OF_ZOMBIE::NO_WEAPON);
  // The health is made after the items: hat and shield carry points.
  EXPECT_GT(zombie.HEALTH->iItemHat_Hp, 0.0f);
  EXPECT_GT(zombie.HEALTH->iItemShield_Hp, 0.0f);
}

class LevelEndTest : public LevelWorld {};

TEST_F(LevelEndTest, OneWaveWithoutABossIsWonHalfASecondAfterTheLastDeath) {
  TheLevel& lvl = MakeLevel(Definition(1, {ZOMBIE::zombie_2}));
  lvl.LoadWave();
  ASSERT_TRUE(harness->StepUntil([&] { return births.zombies.size() == 10; }, 20.0f));
  for (Zombie* zombie : births.zombies)
    EXPECT_EQ(zombie->DATA->eZombie, ZOMBIE::zombie_2);
  KillAlive();
  const float lastDeath = Now();
  ASSERT_TRUE(
      harness->StepUntil([&] { return gameplay->eGameStatus == GAME_STATUS::victory; }, 2.0f));
  EXPECT_NEAR(Now() - lastDeath, 0.5f, 2 * kFrame);
  // The index has moved one past the last wave and now equals the number of waves.
  EXPECT_EQ(lvl.iCurrentWave, 1);
  EXPECT_TRUE(harness->Logged("VICTORY"));
}

TEST_F(LevelEndTest, EveryWaveMustBeClearedBeforeVictory) {
  TheLevel& lvl = MakeLevel(Definition(3, {ZOMBIE::zombie_1}));
  World().time.SetFixedStep(0.05f);
  lvl.LoadWave();
  // Three waves hold 10 + 20 + 30 = 60 zombies, and the helper's kill count must match that as
  // well as the births below.
  EXPECT_EQ(PlayToVictory(200.0f), 60);
  EXPECT_EQ(lvl.iCurrentWave, 3);
  EXPECT_EQ(births.zombies.size(), 60u);
}

TEST_F(LevelEndTest, NoWaveStartsOnceTheBattleIsLost) {
  TheLevel& lvl = MakeLevel(Definition(3, {ZOMBIE::zombie_1}));
  lvl.LoadWave();
  ASSERT_TRUE(harness->StepUntil([&] { return births.zombies.size() == 10; }, 20.0f));
  // The status has to change before the kill, since clearing the wave is what sets off the next
  // one. The 5 s that follow are well beyond the 1.5 s in which a new wave would show its first
  // zombie.
  gameplay->SetGameStartus(GAME_STATUS::gameover);
  KillAlive();
  harness->StepSeconds(5.0f);
  EXPECT_EQ(lvl.iCurrentWave, 0);
  EXPECT_EQ(births.zombies.size(), 10u);
}

class BossReleaseTest : public LevelWorld {};

TEST_F(BossReleaseTest, TheBossComesOnceWithTheThirdZombieOfTheLastWave) {
  TheLevel& lvl = MakeLevel(Definition(2, {ZOMBIE::zombie_1}, kTestBoss));
  lvl.LoadWave();
  ASSERT_TRUE(harness->StepUntil([&] { return births.zombies.size() == 10; }, 20.0f));
  EXPECT_FALSE(lvl.IsBossComming);  // not in the first wave
  KillAlive();

  // The record is emptied so that the indices below count from the start of the second wave.
  births.zombies.clear();
  births.times.clear();
  ASSERT_TRUE(harness->StepUntil([&] { return lvl.IsBossComming; }, 20.0f));
  ASSERT_NE(lvl._boss, nullptr);
  Zombie* boss = lvl._boss->GetComponent<Zombie>();
  ASSERT_EQ(births.zombies.size(), 4u);  // three zombies, the boss among them just before the 3rd
  EXPECT_EQ(births.zombies[2], boss);
  // A tolerance of half a frame means the boss and the third zombie must be born in the same
  // frame.
  EXPECT_NEAR(births.times[2], births.times[3], kFrame / 2);
  EXPECT_TRUE(boss->ALIVE);
  EXPECT_TRUE(lvl._boss->ActiveSelf());
  EXPECT_NE(boss->HEALTH, nullptr);
  // Twenty zombies of the wave plus the boss, who counts toward clearing it. None has been killed
  // yet.
  EXPECT_EQ(TheZombieManager::Instance->iTotalZombieInWave, 21);

  // This runs through the second group as well, whose own third zombie must not bring another
  // boss. The extra 2 s would reveal a late one.
  ASSERT_TRUE(harness->StepUntil([&] { return births.zombies.size() == 21; }, 30.0f));
  harness->StepSeconds(2.0f);
  int bosses = 0;
  for (Zombie* z : births.zombies)
    bosses += z->DATA->bIsBoss ? 1 : 0;
  EXPECT_EQ(bosses, 1);
}

TEST_F(BossReleaseTest, TheLastWaveWaitsForTheBossesDelayedDeath) {
  TheLevel& lvl = MakeLevel(Definition(1, {ZOMBIE::zombie_1}, kTestBoss));
  lvl.LoadWave();
  // A single wave is both first and last, so the boss joins its ten zombies.
  ASSERT_TRUE(harness->StepUntil([&] { return births.zombies.size() == 11; }, 20.0f));
  KillAlive();
  const float bossKilled = Now();
  // The ten ordinary deaths are counted at once, while the boss stays in the count until its death
  // is raised.
  EXPECT_EQ(TheZombieManager::Instance->iTotalZombieInWave, 1);
  harness->StepSeconds(3.3f);  // the boss's death is raised 3 s later, then 0.5 s to the win
  EXPECT_NE(gameplay->eGameStatus, GAME_STATUS::victory);
  ASSERT_TRUE(
      harness->StepUntil([&] { return gameplay->eGameStatus == GAME_STATUS::victory; }, 2.0f));
  EXPECT_NEAR(Now() - bossKilled, 3.5f, 3 * kFrame);
}

TEST_F(BossReleaseTest, AMissingBossTemplateDoesNotHoldTheWave) {
  TheLevel& lvl = MakeLevel(Definition(1, {ZOMBIE::zombie_1}, "templates/zombies/nobody"));
  lvl.LoadWave();
  ASSERT_TRUE(harness->StepUntil([&] { return births.zombies.size() == 10; }, 20.0f));
  EXPECT_TRUE(harness->Logged("LEVEL: no boss template 'templates/zombies/nobody'"));
  // A boss that could not be made must not be in the wave's count, or the wave would wait for a
  // death that cannot come.
  KillAlive();
  EXPECT_TRUE(
      harness->StepUntil([&] { return gameplay->eGameStatus == GAME_STATUS::victory; }, 2.0f));
}

}  // namespace
}  // namespace holdline_test
