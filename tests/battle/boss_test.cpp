// Bosses: their templates, the walk / stand / attack cycle with each kind's burst, freezing
// ending a stop, and a dying boss holding the last wave.

#include <algorithm>

#include "battle/arms/gun_templates.h"
#include "battle/enemies/flyer_templates.h"
#include "battle/enemies/zombie_boss.h"
#include "level_fixture.h"
#include "zombie_fixture.h"

namespace holdline_test {
namespace {

using engine::Vector2;
using engine::Vector3;
using BossStatus = ZombieBoss::Status;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kTestBossBullet = "test/boss_bullet";

// Bosses on the field. Their projectiles are stand-ins that only note when they were made, so
// that the bursts are seen apart from how the projectiles fly.
class BossWorld : public ZombieWorld {
 protected:
  void SetUp() override {
    ZombieWorld::SetUp();
    testBullet = World().RegisterTemplate(
        kTestBossBullet,
        [this](engine::World& w, engine::SceneObject* parent) -> engine::SceneObject& {
          shots.push_back(w.time.Now());
          return w.CreateObject("boss_bullet", parent);
        });
  }

  // Released the way the level releases a boss: cloned active, then Init and health.
  ZombieBoss& ReleaseBoss(ZOMBIE kind, Vector2 start = {9.0f, -2.0f}) {
    engine::SceneObject& object = World().Instantiate(World().GetTemplate(ZombieTemplateName(kind)),
                                                      {start.x, start.y, start.y}, 0.0f);
    auto& boss = *object.GetComponent<ZombieBoss>();
    boss.prefabBossBullet = testBullet;
    boss.Init(start, false);
    boss.HEALTH = std::make_unique<ZombieHealth>(boss, 1, 0);
    return boss;
  }

  // Makes the boss reach its point on the next frame and steps that frame; the stop's start.
  float StopNow(ZombieBoss& boss) {
    boss.vTargetPos = {boss.vCurrentPos.x, boss.vCurrentPos.y, 0.0f};
    harness->StepFrames(1);
    EXPECT_EQ(boss.ebossStatus, BossStatus::idie);
    return World().time.Now();
  }

  int Heard(const std::string& sound) const {
    const auto sounds = harness->PlayedSounds();
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
  }

  // What changed while stepping: the boss's phase or the clip it shows, and when.
  template <class Value>
  using Changes = std::vector<std::pair<Value, float>>;
  struct Timeline {
    Changes<BossStatus> phases;
    Changes<std::string> clips;
  };

  // Steps for `seconds`, noting the time of each change of phase and of clip.
  Timeline Watch(ZombieBoss& boss, float seconds) {
    Timeline timeline;
    BossStatus phase = boss.ebossStatus;
    std::string clip = boss.m_animator->CurrentState();
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      harness->StepFrames(1);
      const float now = World().time.Now();
      if (boss.ebossStatus != phase) timeline.phases.emplace_back(phase = boss.ebossStatus, now);
      if (boss.m_animator->CurrentState() != clip)
        timeline.clips.emplace_back(clip = boss.m_animator->CurrentState(), now);
    }
    return timeline;
  }

  void Freeze(ZombieBoss& boss) {
    TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::freeze, Vector2(boss.vCurrentPos));
    ASSERT_TRUE(boss.IsFreezing);
  }

  engine::Template testBullet;
  std::vector<float> shots;
};

class BossKindTest : public BossWorld,
                     public testing::WithParamInterface<TheEnumManager::ZOMBIE> {};

TEST_P(BossKindTest, TheTemplateIsABossWithItsClipsAndAMuzzle) {
  engine::SceneObject& object =
      World().Instantiate(World().GetTemplate(ZombieTemplateName(GetParam())));
  auto* boss = object.GetComponent<ZombieBoss>();
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(boss->DATA, nullptr);
  EXPECT_EQ(boss->DATA->eZombie, GetParam());
  EXPECT_TRUE(boss->IsBoss());
  EXPECT_EQ(object.Tag(), kZombieTag);
  ASSERT_NE(boss->m_TranOfOriginalBulletPos, nullptr);
  EXPECT_EQ(boss->_tranOfHpBar, nullptr);  // a boss shows its points on the boss bar
  ASSERT_NE(boss->m_animator, nullptr);
  for (const std::string& state : {boss->aniWalk, boss->aniIdie, boss->aniAttack})
    EXPECT_GE(boss->m_animator->Controller().FindState(state), 0) << state;
  // The muzzle is in front of the body and well above the feet.
  EXPECT_LT(boss->m_TranOfOriginalBulletPos->Position().x, boss->CenterPoint().x);
  EXPECT_GT(boss->m_TranOfOriginalBulletPos->Position().y, 1.0f);
}

TEST_P(BossKindTest, EveryClipMovesTheBody) {
  ZombieBoss& boss = ReleaseBoss(GetParam());
  engine::Transform& arm = *boss.GetTransform().Find("pose/body/arm_front");
  for (const std::string& state : {boss.aniWalk, boss.aniIdie, boss.aniAttack}) {
    boss.m_animator->Play(state);
    const float start = arm.localRotation;
    const Vector2 scale = boss.GetTransform().Find("pose")->localScale;
    harness->StepSeconds(0.3f);
    EXPECT_TRUE(arm.localRotation != start || boss.GetTransform().Find("pose")->localScale != scale)
        << state;
  }
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossKindTest, testing::ValuesIn(BossZombieKinds()),
                         [](const auto& info) { return std::string(ToString(info.param)); });

struct StopCase {
  TheEnumManager::ZOMBIE kind;
  int projectiles;
  const char* sound;  // empty: silent
};

class BossStopTest : public BossWorld, public testing::WithParamInterface<StopCase> {};

// One stop: 2 s standing, the sound and 0.3 s aiming, the burst 0.1 s apart, 0.5 s, 2 s
// standing again, then walking on to a new point of the box.
TEST_P(BossStopTest, AStopStandsAimsFiresItsBurstAndWalksOn) {
  const StopCase& c = GetParam();
  ZombieBoss& boss = ReleaseBoss(TheEnumManager::ZOMBIE::boss_mug);
  if (c.kind != TheEnumManager::ZOMBIE::boss_mug) boss.DATA = MakeZombie(c.kind).DATA;
  const std::string sound = c.sound;
  const int heardBefore = sound.empty() ? 0 : Heard(sound);
  const int allBefore = static_cast<int>(harness->PlayedSounds().size());

  const float stop = StopNow(boss);
  EXPECT_EQ(boss.m_animator->CurrentState(), boss.aniIdie);
  const Vector3 standing = boss.GetTransform().Position();
  const Timeline seen = Watch(boss, 6.0f);

  // The phase stays `attack` from the aim to the walk; the clips show the rest after the burst.
  const float burst = 0.1f * static_cast<float>(std::max(c.projectiles - 1, 0));
  ASSERT_EQ(seen.phases.size(), 2u);
  EXPECT_EQ(seen.phases[0].first, BossStatus::attack);
  EXPECT_NEAR(seen.phases[0].second - stop, 2.0f, 1.5f * kFrame);
  EXPECT_EQ(seen.phases[1].first, BossStatus::walk);
  EXPECT_NEAR(seen.phases[1].second - stop, 4.8f + burst, 3.5f * kFrame);
  ASSERT_EQ(seen.clips.size(), 3u);
  EXPECT_EQ(seen.clips[0].first, boss.aniAttack);
  EXPECT_NEAR(seen.clips[0].second - stop, 2.0f, 1.5f * kFrame);
  EXPECT_EQ(seen.clips[1].first, boss.aniIdie);
  EXPECT_NEAR(seen.clips[1].second - stop, 2.8f + burst, 2.5f * kFrame);
  EXPECT_EQ(seen.clips[2].first, boss.aniWalk);

  ASSERT_EQ(static_cast<int>(shots.size()), c.projectiles);
  for (int i = 0; i < c.projectiles; ++i)
    EXPECT_NEAR(shots[i] - stop, 2.3f + 0.1f * static_cast<float>(i), 2.5f * kFrame) << i;
  if (sound.empty())
    EXPECT_EQ(static_cast<int>(harness->PlayedSounds().size()), allBefore);
  else
    EXPECT_EQ(Heard(sound) - heardBefore, 1);

  // Walking on towards a new point of the box.
  EXPECT_GE(boss.vTargetPos.x, ZombieBoss::kBoxXMin);
  EXPECT_LE(boss.vTargetPos.x, ZombieBoss::kBoxXMax);
  EXPECT_GE(boss.vTargetPos.y, ZombieBoss::kBoxYMin);
  EXPECT_LE(boss.vTargetPos.y, ZombieBoss::kBoxYMax);
  EXPECT_NE(boss.GetTransform().Position(), standing);
  EXPECT_EQ(boss.m_animator->CurrentState(), boss.aniWalk);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BossStopTest,
    testing::Values(StopCase{TheEnumManager::ZOMBIE::boss_frog, 3, "sfx_boss_shot_stone"},
                    StopCase{TheEnumManager::ZOMBIE::boss_mug, 2, "sfx_zom_bullet_explosion"},
                    StopCase{TheEnumManager::ZOMBIE::boss_soldier, 1, "sfx_boss_shot_fire"},
                    StopCase{TheEnumManager::ZOMBIE::zombie_3, 0, ""}),
    [](const auto& info) { return std::string(ToString(info.param.kind)); });

struct FreezeCase {
  const char* name;
  float frozenAt;   // seconds into the stop
  int projectiles;  // fired before the freeze ends the stop
  bool heard;       // the attack sound played
  float walksAt;    // seconds into the stop
};

class BossFreezeTest : public BossWorld, public testing::WithParamInterface<FreezeCase> {};

TEST_P(BossFreezeTest, AFreezeEndsTheStopAndTheBossStandsUntilItThaws) {
  const FreezeCase& c = GetParam();
  ZombieBoss& boss = ReleaseBoss(TheEnumManager::ZOMBIE::boss_frog);
  const int heardBefore = Heard("sfx_boss_shot_stone");
  const float stop = StopNow(boss);
  harness->StepSeconds(c.frozenAt - (World().time.Now() - stop));
  Freeze(boss);

  const auto phases = Watch(boss, c.walksAt - c.frozenAt + 0.2f).phases;
  ASSERT_FALSE(phases.empty());
  EXPECT_EQ(phases.back().first, BossStatus::walk);
  EXPECT_NEAR(phases.back().second - stop, c.walksAt, 2.5f * kFrame);
  EXPECT_EQ(static_cast<int>(shots.size()), c.projectiles);
  EXPECT_EQ(Heard("sfx_boss_shot_stone") - heardBefore, c.heard ? 1 : 0);

  // Walking but frozen: it stands still and fires no more until it thaws and stops again.
  const Vector3 standing = boss.GetTransform().Position();
  harness->StepSeconds(0.5f);
  EXPECT_EQ(boss.GetTransform().Position(), standing);
  harness->StepSeconds(3.0f);
  ASSERT_FALSE(boss.IsFreezing);
  EXPECT_NE(boss.GetTransform().Position(), standing);
  EXPECT_EQ(static_cast<int>(shots.size()), c.projectiles);

  shots.clear();
  StopNow(boss);
  harness->StepSeconds(2.6f);
  EXPECT_EQ(shots.size(), 3u);  // the next stop fires a whole burst
}

INSTANTIATE_TEST_SUITE_P(
    Moments, BossFreezeTest,
    testing::Values(FreezeCase{"WhileStanding", 1.0f, 0, false, 2.0f},
                    FreezeCase{"BetweenTheFirstAndSecondShot", 2.35f, 1, true, 2.4f},
                    FreezeCase{"AfterTheBurst", 2.8f, 3, true, 3.0f},
                    FreezeCase{"WhileRestingAfterTheBurst", 3.5f, 3, true, 5.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// A boss throws its landed projectiles again: a battle makes only as many as fly at once.
TEST_F(BossWorld, ABossThrowsItsLandedProjectilesAgain) {
  RegisterGunTemplates(World());  // the real projectiles
  ZombieBoss& boss = ReleaseBoss(TheEnumManager::ZOMBIE::boss_frog);
  boss.prefabBossBullet =
      World().GetTemplate(BossBulletTemplate(TheEnumManager::ZOMBIE::boss_frog));
  auto slimes = [this] {
    int made = 0;
    for (const engine::Transform* root : World().Roots())
      made += root->Object().Name() == "BulletBoss_Frog" ? 1 : 0;
    return made;
  };
  for (int stop = 0; stop < 2; ++stop) {
    StopNow(boss);
    Watch(boss, 6.0f);  // the burst, its landing and the walk on
    EXPECT_EQ(slimes(), 3) << "stop " << stop;
  }
}

// A boss that reaches the wall strikes it as any zombie does, without the walkers' grunts.
TEST_F(BossWorld, ABossAtTheWallStrikesSilently) {
  ZombieBoss& boss = ReleaseBoss(TheEnumManager::ZOMBIE::boss_mug);
  boss.SetStatus(TheEnumManager::ZOMBIE_STATUS::attack);
  harness->StepSeconds(boss.fReloadAttackTime * 2.0f + 0.05f);
  EXPECT_EQ(blows.blows.size(), 2u);
  for (const std::string& sound : harness->PlayedSounds())
    EXPECT_EQ(sound.rfind("sfx_zom_attack", 0), std::string::npos) << sound;
}

// ---------------------------------------------------------------------------------------------
// With the waves

class BossWaveTest : public LevelWorld {};

TEST_F(BossWaveTest, TheLastWaveIsWonOnlyWhenTheBossesDeathHasEnded) {
  TheLevel& lvl = MakeLevel(Definition(1, {ZOMBIE::zombie_1}, "templates/zombies/boss_frog"));
  lvl.LoadWave();
  ASSERT_TRUE(harness->StepUntil([&] { return births.zombies.size() == 11; }, 20.0f));
  ASSERT_NE(lvl._boss, nullptr);
  auto* boss = lvl._boss->GetComponent<ZombieBoss>();
  ASSERT_NE(boss, nullptr);
  KillAlive();
  const float killed = Now();

  harness->StepSeconds(2.9f);
  EXPECT_TRUE(lvl._boss->ActiveSelf());  // its body lies on the field, the wave still waits
  EXPECT_FLOAT_EQ(boss->m_animator->Speed(), 0.0f);
  EXPECT_EQ(TheZombieManager::Instance->iTotalZombieInWave, 1);
  EXPECT_NE(gameplay->eGameStatus, GAME_STATUS::victory);

  ASSERT_TRUE(
      harness->StepUntil([&] { return gameplay->eGameStatus == GAME_STATUS::victory; }, 1.0f));
  EXPECT_FALSE(lvl._boss->ActiveSelf());
  EXPECT_NEAR(Now() - killed, 3.5f, 3 * kFrame);
}

}  // namespace
}  // namespace holdline_test
