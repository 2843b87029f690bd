// How every projectile flies and lands: bullets, rockets and their smoke, flames, the zombies'
// bullets and lobbed projectiles, the boss projectiles, and the curve they are lobbed on.

#include <gtest/gtest.h>

#include <cmath>

#include "battle/fx/effect_camera.h"
#include "engine/sprite_renderer.h"
#include "guns_fixture.h"

namespace holdline_test {
namespace {

using WEAPON = TheEnumManager::WEAPON;
using ZOMBIE = TheEnumManager::ZOMBIE;
using engine::Vector2;

struct BezierCase {
  float t;
  Vector2 expected;
};

// The curve is a quadratic one whose control point is the middle of the ends raised by the full
// height: (1, 1 + 6) = (1, 7). At t = 0.5 that point weighs one half, so the curve rises by 3 and
// not by 6.
TEST(BezierTest, CurvePassesItsEndsAndPeaksHalfItsHeightAboveTheMiddle) {
  const Vector2 from{-2.0f, 0.0f};
  const Vector2 to{4.0f, 2.0f};
  const BezierCase cases[] = {
      {0.0f, from},
      {1.0f, to},
      {0.5f, {1.0f, 1.0f + 3.0f}},  // the middle (1, 1), plus high / 2
      // (0.75)² from + 2·0.75·0.25 (1, 7) + (0.25)² to
      {0.25f, {-1.125f + 0.375f + 0.25f, 0.0f + 2.625f + 0.125f}},
  };
  Bezier bezier;
  for (const BezierCase c : cases) {
    SCOPED_TRACE(c.t);
    const Vector2 p = bezier.GetBezier(from, to, 6.0f, c.t);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
    EXPECT_EQ(bezier.vBezier, p);
    // The control point does not depend on t, so it is the same in each case, while the field
    // checked below holds the weight 1 - t.
    EXPECT_EQ(bezier.vTemp, (Vector2{1.0f, 7.0f}));
    EXPECT_FLOAT_EQ(bezier._detal, 1.0f - c.t);
  }
}

class ProjectilesTest : public GunsFixture {
 protected:
  void SetUp() override { Build({{WEAPON::shotgun, 0, 50, 0.2f, true}}); }

  engine::SceneObject& Take(POOLING_OBJECT kind) { return *Pool(kind).GetObject(); }

  // Sets a pooled rocket on its path and launches it. The rotation is put back to zero because a
  // reused rocket may still point where it last flew, and the turn limit is measured from the
  // current heading. Setup comes before activation, so the first frame already has the path.
  BulletBazoka& LaunchRocket(const std::vector<Vector2>& path) {
    engine::SceneObject& rocket = Take(POOLING_OBJECT::bullet_of_bazoka);
    auto& flight = *rocket.GetComponent<BulletBazoka>();
    flight.Setup(path, 1.5f, 40);
    rocket.GetTransform().SetRotation(0.0f);
    rocket.SetActive(true);
    return flight;
  }

  float DefencePoints() { return soldier->DEFENSE_MANAGER.fCurrentDefense; }
};

TEST_F(ProjectilesTest, BulletFliesStraightToItsTargetLandsOnceAndParks) {
  engine::SceneObject& object = Take(POOLING_OBJECT::bullet);
  auto& bullet = *object.GetComponent<Bullet>();
  const Vector2 start{-6.0f, 0.0f};
  const Vector2 target{2.0f, 2.0f};
  bullet.SetBullet(WEAPON::ak47, start, target, 14.0f, 0.6f, 17);
  object.SetActive(true);
  // Checked before any frame has run: activation itself puts the bullet on its start and turns it.
  EXPECT_EQ(Vector2(object.GetTransform().Position()), start);
  EXPECT_FLOAT_EQ(object.GetTransform().Rotation(), 14.0f);

  harness->StepFrames(5);
  const Vector2 now = object.GetTransform().Position();
  // The cross product of the way flown and the whole way is zero as long as the bullet is on the
  // line from start to target.
  const float offLine = std::fabs((now.x - start.x) * (target.y - start.y) -
                                  (now.y - start.y) * (target.x - start.x));
  EXPECT_NEAR(offLine, 0.0f, 1e-3f) << "on the straight line";
  // Five frames at 60 a second, each moving it by a sixtieth of its speed.
  EXPECT_NEAR(engine::Distance(now, start), 5 * bullet.fSpeed / 60.0f, 1e-3f);

  harness->StepSeconds(1.0f);
  // The wait runs on past the landing, so a bullet that landed twice would be caught here.
  ASSERT_EQ(recorder->landings.size(), 1u);
  EXPECT_EQ(recorder->landings[0].weapon, WEAPON::ak47);
  // The landing reports the target exactly, not the place the last step happened to reach.
  EXPECT_EQ(recorder->landings[0].point, target);
  EXPECT_FLOAT_EQ(recorder->landings[0].range, 0.6f);
  EXPECT_EQ(recorder->landings[0].damage, 17);
  EXPECT_FALSE(object.ActiveSelf());
  EXPECT_EQ(object.GetTransform().Position(), TheObjectPoolingManager::kParkingPlace);
}

TEST_F(ProjectilesTest, LongSetBulletAlsoGivesPictureAndScale) {
  engine::SceneObject& object = Take(POOLING_OBJECT::bullet);
  auto& bullet = *object.GetComponent<Bullet>();
  bullet.SetBullet(WEAPON::m16, {0, 0}, {1, 0}, 0.0f, 0.5f, 5, "sprites/battle/projectiles/pellet",
                   {0.7f, 0.8f, 0.0f});
  EXPECT_EQ(bullet.m_SpriteRenderer->sprite.path, "sprites/battle/projectiles/pellet");
  EXPECT_EQ(object.GetTransform().localScale, (Vector2{0.7f, 0.8f}));
}

struct TurnCase {
  Vector2 next;  // the second way point, from the first at the origin
  float rotation;
};

TEST_F(ProjectilesTest, RocketTurnsAtMostThirtyDegreesAtAWayPoint) {
  // The angles to the second point are about 20, 90, -90 and 179 degrees. The first is taken in
  // full, and the others are cut to 30 with their sign kept, so the rocket turns toward the nearer
  // side.
  const TurnCase cases[] = {
      {{5.0f, 1.8199f}, 20.0f},  // within the limit: straight at it
      {{0.0f, 5.0f}, 30.0f},
      {{0.0f, -5.0f}, -30.0f},
      {{-5.0f, 0.1f}, 30.0f},
  };
  for (const TurnCase c : cases) {
    SCOPED_TRACE(c.rotation);
    BulletBazoka& rocket = LaunchRocket({{0.0f, 0.0f}, c.next});
    harness->StepFrames(1);  // already on the first point: it turns toward the second at once
    EXPECT_EQ(rocket.iIndexOfPath, 1);
    EXPECT_NEAR(rocket.GetTransform().Rotation(), c.rotation, 0.01f);
    // Putting the rocket away frees it for the next case.
    rocket.Object().SetActive(false);
  }
}

TEST_F(ProjectilesTest, RocketFliesHalfAUnitAFrameLeavesSmokeAndLandsOnItsLastPoint) {
  BulletBazoka& rocket = LaunchRocket({{-6.0f, 0.0f}, {-3.0f, 0.0f}, {0.0f, 0.0f}});
  harness->StepFrames(4);
  // Four frames bring three steps of half a unit, from -6 to -4.5. The first frame goes on
  // reaching the first way point, where the rocket already stands.
  EXPECT_NEAR(rocket.GetTransform().Position().x, -4.5f, 1e-4f);
  EXPECT_FALSE(ActiveOf(POOLING_OBJECT::smock_of_bazoka).empty());

  gameplay->SetGameStartus(MainCode_Gameplay::GAME_STATUS::pause);
  harness->StepFrames(10);
  EXPECT_NEAR(rocket.GetTransform().Position().x, -4.5f, 1e-4f) << "a paused battle holds it";
  gameplay->SetGameStartus(MainCode_Gameplay::GAME_STATUS::playing);

  // The remaining 4.5 units take about nine frames. The rest of the thirty would show a second
  // landing.
  harness->StepFrames(30);
  EXPECT_FALSE(rocket.bAllowMove);
  EXPECT_FALSE(rocket.Object().ActiveSelf());
  ASSERT_EQ(recorder->landings.size(), 1u);
  EXPECT_EQ(recorder->landings[0].weapon, WEAPON::bazoka);
  EXPECT_EQ(recorder->landings[0].point, (Vector2{0.0f, 0.0f}));
  EXPECT_EQ(recorder->landings[0].damage, 40);
}

TEST_F(ProjectilesTest, RocketsKeepPathsOfTheirOwn) {
  std::vector<Vector2> path{{0.0f, 0.0f}, {2.0f, 0.0f}};
  BulletBazoka& first = LaunchRocket(path);
  // The caller's list changes after the first launch. If the rocket kept a reference to it, the
  // first one would now turn toward the second one's goal.
  path.back() = {0.0f, -2.0f};
  BulletBazoka& second = LaunchRocket(path);
  EXPECT_EQ(first.PATH.back(), (Vector2{2.0f, 0.0f}));
  EXPECT_EQ(second.PATH.back(), (Vector2{0.0f, -2.0f}));
}

TEST_F(ProjectilesTest, SmokePuffRisesShrinksAndFadesOutInAbout125Frames) {
  engine::SceneObject& puff = Take(POOLING_OBJECT::smock_of_bazoka);
  auto& smoke = *puff.GetComponent<SmockOfBazoka>();
  puff.GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
  puff.SetActive(true);
  const Vector2 scale = puff.GetTransform().localScale;

  // Each frame takes 0.008 off the opacity and 0.01 off the scale, and lifts the puff by 0.01.
  // After 100 frames that leaves an opacity of 1 - 0.8 = 0.2.
  harness->StepFrames(100);
  EXPECT_NEAR(puff.GetTransform().Position().y, 3.0f, 1e-3f);
  EXPECT_NEAR(smoke.m_SpriteRenderder->color.a, 0.2f, 1e-3f);
  EXPECT_NEAR(puff.GetTransform().localScale.x, scale.x - 1.0f, 1e-3f);

  World().time.SetScale(0.5f);
  harness->StepFrames(20);
  EXPECT_NEAR(smoke.m_SpriteRenderder->color.a, 0.2f, 1e-3f) << "only at full pace";
  World().time.SetScale(2.0f);
  harness->StepFrames(10);
  EXPECT_NEAR(smoke.m_SpriteRenderder->color.a, 0.2f - 20 * 0.008f, 1e-3f)
      << "a fast-forward runs two frames of rules in one";
  World().time.SetScale(1.0f);

  // An opacity of 0.04 is left, which is five more frames. After four the puff is still there, and
  // after six it has been put away.
  harness->StepFrames(4);
  EXPECT_TRUE(puff.ActiveSelf());
  harness->StepFrames(2);
  EXPECT_FALSE(puff.ActiveSelf());
}

TEST_F(ProjectilesTest, FlameGrowsAndSpinsOnlyWhileTheBattlePlays) {
  engine::SceneObject& object = Take(POOLING_OBJECT::bullet_fire);
  object.GetComponent<Bullet>()->SetBullet(WEAPON::firegun, {-6.0f, 0.0f}, {6.0f, 0.0f}, 0.0f, 1.0f,
                                           3);
  object.SetActive(true);
  harness->StepFrames(10);
  EXPECT_NEAR(object.GetTransform().localScale.x, 1.5f, 1e-4f);
  // The flame turns by -8 degrees a frame. Ten frames give -80, still short of the half turn at
  // which DeltaAngle would wrap round and hide the true amount.
  const float spun = engine::DeltaAngle(0.0f, object.GetTransform().Rotation());
  gameplay->SetGameStartus(MainCode_Gameplay::GAME_STATUS::pause);
  harness->StepFrames(10);
  EXPECT_NEAR(object.GetTransform().localScale.x, 1.5f, 1e-4f);
  EXPECT_NEAR(engine::DeltaAngle(0.0f, object.GetTransform().Rotation()), spun, 1e-3f);
  EXPECT_NEAR(spun, -80.0f, 1e-3f);
}

TEST_F(ProjectilesTest, FlyerBulletHitsTheDefencesOnceThenParks) {
  const float before = DefencePoints();
  engine::SceneObject& object = Take(POOLING_OBJECT::bullet_of_zombie);
  auto& bullet = *object.GetComponent<ZombieBullet>();
  object.GetTransform().SetPosition({2.0f, 1.0f, 0.0f});
  bullet.SetBullet(ZOMBIE::ruoi, 6.0f, {-7.0f, 1.0f}, {0.9f, 0.9f, 0.0f}, engine::Sprite());
  object.SetActive(true);
  harness->StepSeconds(3.0f);
  // The exact list checks the order as well as the number: the bullet's own event comes first,
  // then a single attack, which takes its 6 points off the defences.
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"zombie_bullet", "attack"}));
  EXPECT_FLOAT_EQ(DefencePoints(), before - 6.0f);
  EXPECT_FALSE(object.ActiveSelf());
  EXPECT_EQ(object.GetTransform().Position(), TheObjectPoolingManager::kParkingPlace);
}

TEST_F(ProjectilesTest, ABlastOnTheWallsShakesTheField) {
  engine::SceneObject& object = Take(POOLING_OBJECT::bullet_bezier_of_zombie);
  object.GetTransform().SetPosition({5.0f, -1.0f, 0.0f});
  object.SetActive(true);
  // The flight takes 0.95 s, so 0.9 s is just before the landing and the next 0.07 s carry it just
  // past. The camera must be still before and shaking after.
  harness->StepSeconds(0.9f);
  EXPECT_FALSE(EffectCamera::Instance->bAllowshaking);
  harness->StepSeconds(0.07f);
  ASSERT_FALSE(object.ActiveSelf()) << "it has landed";
  EXPECT_TRUE(EffectCamera::Instance->bAllowshaking);
}

TEST_F(ProjectilesTest, LobbedProjectileComesDownOnTheDefenceLineAfter95Hundredths) {
  // The target is drawn anew for each throw, so several are made to test the range. The flight
  // time must be the same wherever it falls.
  for (int throwNumber = 0; throwNumber < 5; ++throwNumber) {
    SCOPED_TRACE(throwNumber);
    recorder->attacks.clear();
    engine::SceneObject& object = Take(POOLING_OBJECT::bullet_bezier_of_zombie);
    auto& lob = *object.GetComponent<ZombieBullet_Bezier>();
    object.GetTransform().SetPosition({5.0f, -1.0f, 0.0f});
    object.SetActive(true);
    // The target is already chosen on activation, before any frame has run.
    EXPECT_GE(lob.vTagetPos.x, -8.5f);
    EXPECT_LE(lob.vTagetPos.x, -6.6f);
    EXPECT_GE(lob.vTagetPos.y, -1.0f);
    EXPECT_LE(lob.vTagetPos.y, 4.0f);
    harness->StepSeconds(0.9f);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_TRUE(recorder->attacks.empty());
    harness->StepSeconds(0.07f);
    EXPECT_FALSE(object.ActiveSelf());
    // One attack with the projectile's own damage. Comparing whole lists also rules out a second
    // strike.
    EXPECT_EQ(recorder->attacks, std::vector<float>{lob.fDamage});
  }
}

struct BossShotCase {
  ZOMBIE boss;
  const char* object;
  bool destroyed;  // none is: the bosses keep theirs and the lobbed stone goes back to its pool
};

TEST_F(ProjectilesTest, BossProjectilesStrikeTheDefencesOnceAndExplode) {
  for (const BossShotCase c : {BossShotCase{ZOMBIE::boss_frog, "BulletBoss_Frog", false},
                               BossShotCase{ZOMBIE::boss_soldier, "BulletBoss_Soldier", false},
                               BossShotCase{ZOMBIE::boss_mug, "ZombieBullet_Bezier", false}}) {
    SCOPED_TRACE(c.object);
    recorder->attacks.clear();
    // The sounds are counted over the whole test, so each case compares with the number heard
    // before it.
    const int explosions = CountSounds("sfx_explosion_grenade");
    World().Instantiate(World().GetTemplate(BossBulletTemplate(c.boss)), {5.0f, 0.5f, 0.0f}, 0.0f);
    // Stops at the first strike, for at most 300 frames, because the explosion has to be looked
    // for while it is still on show. The 2 s stepped after that would reveal a second strike.
    for (int frame = 0; frame < 300 && recorder->attacks.empty(); ++frame)
      harness->StepFrames(1);
    EXPECT_FALSE(ActiveOf(POOLING_OBJECT::main_exploison).empty());
    harness->StepSeconds(2.0f);
    ASSERT_EQ(recorder->attacks.size(), 1u);
    EXPECT_GT(recorder->attacks[0], 0.0f);
    EXPECT_EQ(CountSounds("sfx_explosion_grenade"), explosions + 1);
    engine::SceneObject* left = World().Find(c.object);
    if (c.destroyed)
      EXPECT_EQ(left, nullptr);
    else
      EXPECT_FALSE(left && left->ActiveSelf());
    harness->StepSeconds(1.0f);  // the explosions go out before the next case
  }
}

// Once the battle is won or lost, nothing still in the air lands: not a shot of the player's,
// not a zombie's (which could otherwise break the walls after the last kill).
TEST_F(ProjectilesTest, EverythingInFlightIsPutAwayWhenTheBattleEnds) {
  // Holds the pooled shots, which can be checked directly afterwards. The two boss projectiles are
  // made from their templates and are looked up by name instead.
  std::vector<engine::SceneObject*> inFlight;
  engine::SceneObject& shot = Take(POOLING_OBJECT::bullet);
  shot.GetComponent<Bullet>()->SetBullet(WEAPON::ak47, {-6.0f, 0.0f}, {6.0f, 0.0f}, 0.0f, 0.6f, 17);
  inFlight.push_back(&shot);
  engine::SceneObject& flyerShot = Take(POOLING_OBJECT::bullet_of_zombie);
  flyerShot.GetTransform().SetPosition({6.0f, 1.0f, 0.0f});
  flyerShot.GetComponent<ZombieBullet>()->SetBullet(ZOMBIE::ruoi, 6.0f, {-7.0f, 1.0f},
                                                    {0.9f, 0.9f, 0.0f}, engine::Sprite());
  inFlight.push_back(&flyerShot);
  engine::SceneObject& lob = Take(POOLING_OBJECT::bullet_bezier_of_zombie);
  lob.GetTransform().SetPosition({5.0f, -1.0f, 0.0f});
  inFlight.push_back(&lob);
  for (engine::SceneObject* object : inFlight)
    object->SetActive(true);
  for (ZOMBIE boss : {ZOMBIE::boss_frog, ZOMBIE::boss_soldier})
    World().Instantiate(World().GetTemplate(BossBulletTemplate(boss)), {5.0f, 0.5f, 0.0f}, 0.0f);
  // Two frames put all five projectiles on their way before the status changes.
  harness->StepFrames(2);

  gameplay->SetGameStartus(MainCode_Gameplay::GAME_STATUS::victory);
  // The lobbed projectile alone would have come down after 0.95 s, so 3 s leave time for a strike
  // to show if the end of the battle did not stop it.
  harness->StepSeconds(3.0f);
  EXPECT_TRUE(recorder->events.empty());
  for (engine::SceneObject* object : inFlight)
    EXPECT_FALSE(object->ActiveSelf()) << object->Name();
  for (const char* kept : {"BulletBoss_Frog", "BulletBoss_Soldier"}) {
    const engine::SceneObject* left = World().Find(kept);
    EXPECT_FALSE(left && left->ActiveSelf()) << kept << " is parked";
  }
}

TEST_F(ProjectilesTest, SoldierBossFireballFliesLevelToTheWalls) {
  engine::SceneObject& shot = World().Instantiate(
      World().GetTemplate(BossBulletTemplate(ZOMBIE::boss_soldier)), {5.0f, -2.0f, 0.0f}, 0.0f);
  auto& fireball = *shot.GetComponent<BulletBoss_Soldier>();
  harness->StepFrames(4);
  // The target takes its height from the place of launch, and just its x is drawn from a range, so
  // the shot flies level from whatever height the boss fires.
  EXPECT_FLOAT_EQ(fireball.vTargetPos.y, -2.0f);
  EXPECT_GE(fireball.vTargetPos.x, -8.5f);
  EXPECT_LE(fireball.vTargetPos.x, -6.5f);
  EXPECT_FLOAT_EQ(shot.GetTransform().Position().y, -2.0f);
  EXPECT_FALSE(ActiveOf(POOLING_OBJECT::smock_of_bazoka).empty()) << "it trails smoke";
}

}  // namespace
}  // namespace holdline_test
