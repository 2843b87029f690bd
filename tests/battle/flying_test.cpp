// Flying zombies: their templates, their flight inside the box and their shots.

#include <algorithm>

#include "battle/arms/projectiles.h"
#include "battle/enemies/flyer_templates.h"
#include "battle/enemies/flying_zombie.h"
#include "zombie_fixture.h"

namespace holdline_test {
namespace {

using engine::Vector2;
using engine::Vector3;

// The same sound is expected from each flying kind, as the parameterised shot test listens for it
// whatever the kind.
constexpr const char* kShotSound = "sfx_zombie_ruoi_shot";

// Adds flyers, their bullets and a shot counter to the zombie world. Shots are detected by their
// sound, so the timing tests need no access to a flyer's internal timer.
class FlyerWorld : public ZombieWorld {
 protected:
  void SetUp() override {
    ZombieWorld::SetUp();
    // The bullets fly as the zombies' bullets do, whatever the pool's template carries.
    for (engine::SceneObject* bullet : BulletPool().LIST_POOL)
      if (!bullet->GetComponent<ZombieBullet>()) bullet->AddComponent<ZombieBullet>();
  }

  static TheObjectPoolingManager::PoolingObject& BulletPool() {
    return *TheObjectPoolingManager::Instance->GetObjectPooling(POOLING_OBJECT::bullet_of_zombie);
  }

  // The cast to a reference throws if the released kind is not a FlyingZombie, so a wrong kind
  // ends the test at once.
  FlyingZombie& ReleaseFlyer(ZOMBIE kind = ZOMBIE::ruoi, Vector2 start = {10.0f, 0.5f}) {
    return dynamic_cast<FlyingZombie&>(Release(start, false, kind));
  }

  // Counts over the whole record of played sounds, so a caller interested in new shots has to
  // compare with an earlier count, as ShotTimes does.
  int ShotsHeard() const {
    const auto sounds = harness->PlayedSounds();
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), kShotSound));
  }

  // Steps frame by frame for `seconds`, noting the game time of every shot heard.
  std::vector<float> ShotTimes(float seconds) {
    std::vector<float> times;
    // Starts from the shots already heard, so only those fired during this call are noted.
    int heard = ShotsHeard();
    // Fractions of a frame are cut off: 1.99 s gives 119 frames, not 120.
    const int frames = static_cast<int>(seconds * 60.0f);
    for (int i = 0; i < frames; ++i) {
      harness->StepFrames(1);
      if (const int now = ShotsHeard(); now > heard) {
        times.push_back(World().time.Now());
        heard = now;
      }
    }
    return times;
  }

  static bool InBox(Vector2 p) {
    // Allows for float rounding when a flyer stops right on an edge of the box.
    constexpr float kSlack = 1e-4f;
    return p.x >= FlyingZombie::kBoxXMin - kSlack && p.x <= FlyingZombie::kBoxXMax + kSlack &&
           p.y >= FlyingZombie::kBoxYMin - kSlack && p.y <= FlyingZombie::kBoxYMax + kSlack;
  }
};

class FlyerKindTest : public FlyerWorld,
                      public testing::WithParamInterface<TheEnumManager::ZOMBIE> {};

TEST_P(FlyerKindTest, TheTemplateIsAFlyerWithAMuzzleAndFlappingWings) {
  Zombie& zombie = MakeZombie(GetParam());
  // Casting the pointer yields null for a kind that is not a flyer, which the assertion can report
  // before anything is read through it.
  auto* flyer = dynamic_cast<FlyingZombie*>(&zombie);
  ASSERT_NE(flyer, nullptr);
  ASSERT_NE(flyer->DATA, nullptr);
  EXPECT_EQ(flyer->DATA->eZombie, GetParam());
  EXPECT_TRUE(flyer->IsFlying());
  EXPECT_EQ(flyer->Object().Tag(), kZombieTag);
  ASSERT_NE(flyer->m_TranOfOriginalBulletPos, nullptr);
  ASSERT_NE(flyer->_tranOfCenter, nullptr);
  ASSERT_NE(flyer->_tranOfHpBar, nullptr);
  EXPECT_FALSE(flyer->sprBullet.Empty());
  // The mouth is at the front: to the left of the body's centre.
  EXPECT_LT(flyer->m_TranOfOriginalBulletPos->Position().x, flyer->CenterPoint().x);

  ReleaseAgain(*flyer, {6.0f, 0.0f});
  engine::Transform& wing = *flyer->GetTransform().Find("pose/body/wing_front");
  // Tracks the extremes over the frames instead of comparing start and end, because a wing that
  // has completed whole flaps may be back near its starting angle.
  float lowest = wing.localRotation, highest = wing.localRotation;
  for (int i = 0; i < 12; ++i) {
    harness->StepFrames(1);
    lowest = std::min(lowest, wing.localRotation);
    highest = std::max(highest, wing.localRotation);
  }
  EXPECT_GT(highest - lowest, 30.0f);  // several flaps in a fifth of a second
}

// Each shot is heard, takes a pooled bullet at the muzzle aimed at the defence line level with
// the muzzle, and the bullet's landing strikes the defences with the kind's damage.
TEST_P(FlyerKindTest, AShotFliesFromTheMuzzleToTheDefenceLine) {
  FlyingZombie& flyer = ReleaseFlyer(GetParam(), {5.0f, 0.0f});
  // Waits up to five seconds and stops on the frame of the first shot, so the bullet is examined
  // before it has travelled far.
  for (int frame = 0; frame < 60 * 5 && ShotsHeard() == 0; ++frame)
    harness->StepFrames(1);
  ASSERT_EQ(ShotsHeard(), 1);
  ASSERT_NE(flyer._bullet, nullptr);
  EXPECT_TRUE(flyer._bullet->ActiveSelf());
  auto& bullet = *flyer._bullet->GetComponent<ZombieBullet>();
  EXPECT_EQ(bullet.eZombie, GetParam());
  EXPECT_FLOAT_EQ(bullet.fDamage, flyer.DATA->GetDamage());
  EXPECT_EQ(bullet.vTargetPos, flyer._targetposofbullet);
  EXPECT_GE(bullet.vTargetPos.x, FlyingZombie::kAimXMin);
  EXPECT_LE(bullet.vTargetPos.x, FlyingZombie::kAimXMax);

  ASSERT_TRUE(blows.blows.empty());
  // Remembers this bullet, because flyer._bullet could point to a later shot by the time this one
  // lands.
  engine::SceneObject* fired = flyer._bullet;
  for (int frame = 0; frame < 60 * 3 && blows.blows.empty(); ++frame)
    harness->StepFrames(1);
  ASSERT_EQ(blows.blows.size(), 1u);
  EXPECT_FLOAT_EQ(blows.blows[0], flyer.DATA->GetDamage());
  EXPECT_FALSE(fired->ActiveSelf());  // back in its pool
}

// Takes its kinds from FlyingZombieKinds(), so a kind added to that list is put through both tests
// without a change here.
INSTANTIATE_TEST_SUITE_P(FlyingKinds, FlyerKindTest, testing::ValuesIn(FlyingZombieKinds()),
                         [](const auto& info) { return std::string(ToString(info.param)); });

TEST_F(FlyerWorld, ItFliesInFromTheRightAndThenNeverLeavesItsBox) {
  FlyingZombie& flyer = ReleaseFlyer(ZOMBIE::muoi, {10.0f, 2.0f});
  flyer.fSpeedMove = 4.0f;
  const Vector3 firstPoint = flyer.vTargetPos;
  ASSERT_TRUE(InBox(firstPoint));
  bool arrived = false;
  int legs = 0;
  Vector3 target = firstPoint;
  // Forty seconds of flight at 60 frames a second. A change of vTargetPos marks the end of a leg;
  // before the first one the flyer is still coming in, so its position is not yet held to the box.
  for (int frame = 0; frame < 60 * 40; ++frame) {
    harness->StepFrames(1);
    const Vector3 at = flyer.GetTransform().Position();
    EXPECT_FLOAT_EQ(at.z, at.y);  // lower flyers are drawn in front
    if (flyer.vTargetPos != target) {
      arrived = true;
      ++legs;
      target = flyer.vTargetPos;
      ASSERT_TRUE(InBox(target));
    }
    if (arrived) {
      ASSERT_TRUE(InBox(at)) << at.x << ", " << at.y << " at frame " << frame;
    }
  }
  EXPECT_GT(legs, 5);  // it roams from point to point
}

TEST_F(FlyerWorld, BulletsDoNotPushAFlyerBack) {
  FlyingZombie& flyer = ReleaseFlyer(ZOMBIE::ruoi, {7.0f, 0.0f});
  const auto distanceToGo = [&] {
    return engine::Distance(Vector2(flyer.GetTransform().Position()), Vector2(flyer.vTargetPos));
  };
  harness->StepFrames(1);
  // Taken just before the hit. Three frames later the way to go must be shorter, which a push
  // backwards would prevent, and the lost health proves that the bullet did strike.
  const float before = distanceToGo();
  Land(WEAPON::ak47, flyer.CenterPoint(), 0.5f, 1);
  harness->StepFrames(3);
  EXPECT_LT(distanceToGo(), before);
  EXPECT_LT(flyer.HEALTH->iHP, flyer.HEALTH->iOriginalHp);  // hit all the same
}

TEST_F(FlyerWorld, ShotsKeepTheirIntervalAndAreSkippedWhileFrozen) {
  FlyingZombie& flyer = ReleaseFlyer(ZOMBIE::ruoi, {5.0f, 0.0f});
  const float released = World().time.Now();
  const float interval = flyer.ShotInterval();
  ASSERT_GE(interval, FlyingZombie::kShotIntervalMin);
  ASSERT_LE(interval, FlyingZombie::kShotIntervalMax);

  // Long enough for two shots even if the first comes as late as allowed: the second follows one
  // interval later, leaving another interval to spare.
  std::vector<float> shots = ShotTimes(FlyingZombie::kFirstShotMax + 2.0f * interval);
  ASSERT_GE(shots.size(), 2u);
  EXPECT_GE(shots[0] - released, FlyingZombie::kFirstShotMin - 1.0f / 60.0f);
  EXPECT_LE(shots[0] - released, FlyingZombie::kFirstShotMax + 1.0f / 60.0f);
  EXPECT_NEAR(shots[1] - shots[0], interval, 1.5f / 60.0f);

  // Frozen half a second before the next shot is due: that shot is skipped, the one after comes
  // on the same beat.
  const float last = shots.back();
  const float nextDue = last + interval;
  harness->StepSeconds(nextDue - 0.5f - World().time.Now());
  // Lands the freeze on the flyer's own position, so it is caught whatever the range.
  TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::freeze, Vector2(flyer.vCurrentPos));
  ASSERT_TRUE(flyer.IsFreezing);
  // The window opens half a second before the due shot and closes one second after the following
  // beat. With an interval of 3 s it runs from -0.5 to 4 s around the due time, covering the
  // skipped beat at 0 and the shot at 3. A timer that merely paused would fire off the beat.
  const std::vector<float> later = ShotTimes(1.5f + interval);
  ASSERT_EQ(later.size(), 1u);
  EXPECT_NEAR(later[0], nextDue + interval, 1.5f / 60.0f);
  EXPECT_FALSE(flyer.IsFreezing);
}

TEST_F(FlyerWorld, StrikingTheWallDoesNotStopAFlyersShots) {
  FlyingZombie& flyer = ReleaseFlyer(ZOMBIE::ruoi, {5.0f, 0.0f});
  // Set before the first shot is due, so a shot heard afterwards was fired in the attack state.
  flyer.SetStatus(STATUS::attack);
  EXPECT_FALSE(ShotTimes(FlyingZombie::kFirstShotMax + 0.1f).empty());
}

TEST_F(FlyerWorld, ShotsEndWithTheFlyersDeath) {
  FlyingZombie& flyer = ReleaseFlyer(ZOMBIE::ruoi, {5.0f, 0.0f});
  flyer.SetStatus(STATUS::die);
  // Covers the latest first shot plus a full longest interval, so silence cannot be put down to a
  // shot that was not due yet.
  EXPECT_TRUE(ShotTimes(FlyingZombie::kFirstShotMax + FlyingZombie::kShotIntervalMax).empty());
}

}  // namespace
}  // namespace holdline_test
