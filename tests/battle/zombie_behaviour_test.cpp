// Zombie behaviour: who a landing touches, how hat and shield absorb, fire, freeze, poison,
// knock-back, the blows at the defence line, release and death.

#include <cmath>

#include "zombie_fixture.h"

namespace holdline_test {
namespace {

using engine::Vector2;
using HAT = TheEnumManager::HAT_OF_ZOMBIE;
using SHIELD = TheEnumManager::SHIELD_OF_ZOMBIE;
using ZWEAPON = TheEnumManager::WEAPON_OF_ZOMBIE;

// Adds nothing to ZombieWorld and only gives the plain tests a suite name of their own. The
// table-driven suites below derive from ZombieWorld separately, because each needs its own
// parameter type.
class ZombieTest : public ZombieWorld {};

// --- who a landed bullet touches -------------------------------------------------------------

struct HitCase {
  // Becomes the last part of the test's name through the generator lambda, so it must be unique in
  // its table and hold no spaces or punctuation.
  const char* name;
  bool boss;
  float distance;  // from the zombie's centre, straight up
  // The reach handed to the landing, before the half that a boss adds to it.
  float range;
  bool hit;
};

class ZombieHitRuleTest : public ZombieWorld, public testing::WithParamInterface<HitCase> {};

// Shows that the range is inclusive and that a boss is touched from half as far again. With range
// 1.0 a normal zombie is hit at 1.0 and missed at 1.01, while a boss is hit at 1.5 and missed at
// 1.51.
TEST_P(ZombieHitRuleTest, BulletTouchesWithinRange) {
  const HitCase& c = GetParam();
  Zombie& zombie = Release();
  // The boss flag is set on a copy, so the data the zombie came with stays unchanged for whoever
  // else reads it. The zombie then points at a local, which is why the pointer has to be cleared
  // before the test ends.
  ZombieData boss = *zombie.DATA;
  boss.bIsBoss = c.boss;
  zombie.DATA = &boss;
  SetPoints(zombie, 100.0f);
  const Vector2 center = zombie.CenterPoint();

  Land(WEAPON::ak47, {center.x, center.y + c.distance}, c.range, 30);

  EXPECT_EQ(zombie.HEALTH->iHP, c.hit ? 70.0f : 100.0f);
  // The measured distance is stored on a miss as well as on a hit, so it is checked for both
  // outcomes.
  EXPECT_FLOAT_EQ(zombie._disFromBullet, c.distance);
  zombie.DATA = nullptr;  // `boss` dies with this test body
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ZombieHitRuleTest,
    testing::Values(HitCase{"AtExactlyTheRange", false, 1.0f, 1.0f, true},
                    HitCase{"JustBeyondTheRange", false, 1.01f, 1.0f, false},
                    HitCase{"BossAtOneAndAHalfRanges", true, 1.5f, 1.0f, true},
                    HitCase{"BossBeyondOneAndAHalfRanges", true, 1.51f, 1.0f, false},
                    HitCase{"NormalZombieAtOneAndAHalfRanges", false, 1.5f, 1.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A blow of 25 on 20 points leaves exactly 0, not -5, and later bullets neither change that nor
// show a number.
TEST_F(ZombieTest, DeadZombieIgnoresBullets) {
  Zombie& zombie = Release();
  SetPoints(zombie, 20.0f);
  Land(WEAPON::ak47, zombie.CenterPoint(), 1.0f, 25);
  ASSERT_FALSE(zombie.ALIVE);
  // The killing blow's own number may still be on screen, so the test compares with this count
  // instead of expecting none.
  const int numbers = static_cast<int>(DamageNumbers().size());

  // One bullet is handed straight to the zombie and the next is landed in the usual way, so the
  // refusal is shown to hold on both routes.
  zombie.HitBullet(WEAPON::ak47, zombie.CenterPoint(), 1.0f, 25);
  Land(WEAPON::ak47, zombie.CenterPoint(), 1.0f, 25);

  EXPECT_EQ(static_cast<int>(DamageNumbers().size()), numbers);
  EXPECT_EQ(zombie.HEALTH->iHP, 0.0f);
}

// A dead boss treats bullets and supports differently: the bullet is ignored, yet a second grenade
// still puts up a damage number. That extra blow must not lead to a second death announcement.
TEST_F(ZombieTest, DeadBossStillTakesSupportsButCannotDieTwice) {
  Zombie& zombie = Release();
  ZombieData boss = *zombie.DATA;
  boss.bIsBoss = true;
  zombie.DATA = &boss;
  SetPoints(zombie, 30.0f);
  int deaths = 0;
  // The event takes the handler as a template argument and the counter by address. The counter is
  // a local, so it has to be unsubscribed before the test body returns.
  struct DeathCounter {
    int* count;
    void HandleZombieDie(Zombie&) { ++*count; }
  } counter{&deaths};
  TheEventManager::OnZombieDie.Subscribe<&DeathCounter::HandleZombieDie>(&counter);

  TheEventManager::PostEvent_OnSupportCompleted(kGrenade, zombie.vCurrentPos);  // 40 kills it
  ASSERT_FALSE(zombie.ALIVE);
  Land(WEAPON::ak47, zombie.CenterPoint(), 1.0f, 25);  // ignored
  TheEventManager::PostEvent_OnSupportCompleted(kGrenade, zombie.vCurrentPos);
  EXPECT_EQ(DamageNumbers().size(), 2u);  // two grenades, no bullet
  EXPECT_EQ(deaths, 0);                   // a boss announces its death after its end

  // The wait runs past the boss's end, after which the death has been announced once and the body
  // is inactive. An ordinary zombie announces its death at the moment it dies instead.
  harness->StepSeconds(3.1f);
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(zombie.Object().ActiveSelf());
  TheEventManager::OnZombieDie.Unsubscribe<&DeathCounter::HandleZombieDie>(&counter);
  zombie.DATA = nullptr;
}

// --- hat and shield ---------------------------------------------------------------------------

struct AbsorbCase {
  const char* name;
  // Points before the blow, followed by the size of the blow. Zero for shield or hat means the
  // zombie does not wear that item.
  float shield, hat, body, hit;
  float shieldAfter, hatAfter, bodyAfter;
  bool dead;
};

class ZombieAbsorbTest : public ZombieWorld, public testing::WithParamInterface<AbsorbCase> {};

// A blow is spent on the shield first, what is left goes to the hat, and only the remainder
// reaches the body. With shield 50, hat 30 and body 100, a blow of 60 uses up the shield, takes 10
// from the hat and leaves 0, 20 and 100.
TEST_P(ZombieAbsorbTest, ShieldThenHatThenBody) {
  const AbsorbCase& c = GetParam();
  Zombie& zombie = Release();
  SetPoints(zombie, c.body, c.hat, c.shield);

  zombie.HEALTH->ReduceHp(c.hit);

  EXPECT_EQ(zombie.HEALTH->iItemShield_Hp, c.shieldAfter);
  EXPECT_EQ(zombie.HEALTH->iItemHat_Hp, c.hatAfter);
  EXPECT_EQ(zombie.HEALTH->iHP, c.bodyAfter);
  EXPECT_EQ(!zombie.ALIVE, c.dead);
  // The number shows the whole blow, whoever took it.
  EXPECT_EQ(DamageNumbers(), std::vector<std::string>{"-" + std::to_string(int(c.hit))});
  // A used-up item is knocked off: it leaves its slot and falls away.
  const bool shieldOff = c.shield > 0.0f && c.shieldAfter == 0.0f;
  // An item counts as knocked off only if it was worn at the start, so a zombie that never had a
  // hat must not drop one.
  const bool hatOff = c.hat > 0.0f && c.hatAfter == 0.0f;
  EXPECT_EQ(zombie.ITEM_SYSTEM->eShield == SHIELD::NO_SHIELD, c.shield == 0.0f || shieldOff);
  EXPECT_EQ(zombie.ITEM_SYSTEM->eHat == HAT::NO_HAT, c.hat == 0.0f || hatOff);
  // One falling object is expected per item lost: two when the blow goes through everything, none
  // when the shield merely wears down.
  EXPECT_EQ(ActiveOf(POOLING_OBJECT::remove_item), int(shieldOff) + int(hatOff));
  // The bar shows shield, hat and body together as a share of their starting sum. After the blow
  // of 60 above it stands at (0 + 20 + 100) / 180, about 0.67, although the body is untouched.
  EXPECT_FLOAT_EQ(zombie._tranOfHpBar->localScale.x,
                  (c.shieldAfter + c.hatAfter + c.bodyAfter) / (c.shield + c.hat + c.body));
}

INSTANTIATE_TEST_SUITE_P(
    Blows, ZombieAbsorbTest,
    testing::Values(AbsorbCase{"SixtyBreaksShieldAndDentsHat", 50, 30, 100, 60, 0, 20, 100, false},
                    AbsorbCase{"FiftyBreaksOnlyTheShield", 50, 30, 100, 50, 0, 30, 100, false},
                    AbsorbCase{"ShieldTakesASmallBlow", 50, 30, 100, 20, 30, 30, 100, false},
                    AbsorbCase{"HatThenBody", 0, 30, 100, 45, 0, 0, 85, false},
                    AbsorbCase{"BlowEqualToBodyKills", 0, 0, 100, 100, 0, 0, 0, true},
                    AbsorbCase{"OneLessThanBodyLeavesOne", 0, 0, 100, 99, 0, 0, 1, false},
                    AbsorbCase{"ThroughEverything", 50, 30, 100, 500, 0, 0, 0, true},
                    AbsorbCase{"ZeroStillShowsItsNumber", 0, 0, 100, 0, 0, 0, 100, false}),
    [](const auto& info) { return std::string(info.param.name); });

// One outfit with the points and damage expected of it. The three enum types select the matching
// SetItem overload, so the order of the calls carries no meaning for the reader.
struct ItemPointsCase {
  const char* name;
  HAT hat;
  ZWEAPON weapon;
  SHIELD shield;
  float hatPoints, shieldPoints, damage;
};

class ZombieItemPointsTest : public ZombieWorld,
                             public testing::WithParamInterface<ItemPointsCase> {};

// zombie_1: 110 base points and 10 damage; level 3, wave index 2 on easy gives 2×2 + 24 + 110.
TEST_P(ZombieItemPointsTest, ItemsAddPointsAndWeaponsHitHarder) {
  const ItemPointsCase& c = GetParam();
  Zombie& zombie = MakeZombie();
  zombie.Init({4.0f, 0.0f}, false);
  zombie.ITEM_SYSTEM->SetItem(c.hat);
  zombie.ITEM_SYSTEM->SetItem(c.weapon);
  zombie.ITEM_SYSTEM->SetItem(c.shield);
  // Built after the items are set, because the points and the damage depend on what the zombie
  // wears at that moment. The arguments are the level, 3, and the wave index, 2.
  ZombieHealth health(zombie, 3, 2);

  EXPECT_EQ(health.iHP, 138.0f);
  EXPECT_EQ(health.iItemHat_Hp, c.hatPoints);
  EXPECT_EQ(health.iItemShield_Hp, c.shieldPoints);
  EXPECT_EQ(health.iOriginalHp, 138.0f + c.hatPoints + c.shieldPoints);
  EXPECT_EQ(health.GetDamage(), c.damage);
  // Nothing has been lost yet, so the share of points left is exactly 1, whatever the outfit.
  EXPECT_EQ(health.GetFactorOfHp(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Items, ZombieItemPointsTest,
    testing::Values(ItemPointsCase{"Bare", HAT::NO_HAT, ZWEAPON::NO_WEAPON, SHIELD::NO_SHIELD, 0, 0,
                                   10},
                    ItemPointsCase{"HatIsThirtyPercentTruncated", HAT::Hat_Viking,
                                   ZWEAPON::NO_WEAPON, SHIELD::NO_SHIELD, 41, 0, 10},
                    ItemPointsCase{"ShieldIsHalf", HAT::NO_HAT, ZWEAPON::NO_WEAPON,
                                   SHIELD::shield_steel, 0, 69, 10},
                    ItemPointsCase{"WeaponHitsOneAndAHalfTimes", HAT::NO_HAT, ZWEAPON::Weapon_Cole,
                                   SHIELD::NO_SHIELD, 0, 0, 15},
                    ItemPointsCase{"AllThree", HAT::Hat_Ong, ZWEAPON::weapon_GayGo,
                                   SHIELD::shield_wood, 41, 69, 15}),
    [](const auto& info) { return std::string(info.param.name); });

// A dog refuses both the shield and the hat: SetItem leaves the slots at their empty values, and
// the health built afterwards gives no points for them. Without the refusal the dog would gain
// hidden points with no item to show.
TEST_F(ZombieTest, KindWithoutShieldSlotGetsNoShieldPoints) {
  Zombie& dog = MakeZombie(ZOMBIE::dog);
  dog.Init({4.0f, 0.0f}, false);
  dog.ITEM_SYSTEM->SetItem(SHIELD::shield_wood);
  dog.ITEM_SYSTEM->SetItem(HAT::Hat_Ong);
  ZombieHealth health(dog, 1, 0);

  EXPECT_EQ(dog.ITEM_SYSTEM->eShield, SHIELD::NO_SHIELD);
  EXPECT_EQ(dog.ITEM_SYSTEM->eHat, HAT::NO_HAT);
  EXPECT_EQ(health.iItemShield_Hp, 0.0f);
  EXPECT_EQ(health.iItemHat_Hp, 0.0f);
}

// Putting an item on switches on only its own slot, with the picture named after the enumerator,
// and setting the empty value switches the slot off again.
TEST_F(ZombieTest, WornItemsShowInTheirSlots) {
  Zombie& zombie = Release();
  zombie.ITEM_SYSTEM->SetItem(HAT::Hat_MuThep);
  EXPECT_TRUE(zombie.sprItem_Hat->Object().ActiveSelf());
  EXPECT_EQ(zombie.sprItem_Hat->sprite.path, "sprites/zombies/items/Hat_MuThep");
  EXPECT_FALSE(zombie.sprItem_Shield->Object().ActiveSelf());
  zombie.ITEM_SYSTEM->SetItem(HAT::NO_HAT);
  EXPECT_FALSE(zombie.sprItem_Hat->Object().ActiveSelf());
}

TEST_F(ZombieTest, KnockedOffHatFallsWithItsPicture) {
  Zombie& zombie = Release();
  zombie.ITEM_SYSTEM->SetItem(HAT::Hat_Viking);
  SetPoints(zombie, 100.0f);
  // The hat gets exactly as many points as the coming blow. It is therefore used up with nothing
  // left over, and the body must keep its 100.
  zombie.HEALTH->iItemHat_Hp = 10.0f;
  zombie.HEALTH->ReduceHp(10.0f);

  ASSERT_NE(zombie.ITEM_SYSTEM->_effect, nullptr);
  EXPECT_TRUE(zombie.ITEM_SYSTEM->_effect->ActiveSelf());
  // The falling object needs the hat's picture even though the slot is already hidden, so the
  // picture has to be handed over as the hat comes off.
  EXPECT_EQ(zombie.ITEM_SYSTEM->_effect->GetComponent<RemoveItem>()->sprItems->sprite.path,
            "sprites/zombies/items/Hat_Viking");
  EXPECT_FALSE(zombie.sprItem_Hat->Object().ActiveSelf());
  EXPECT_EQ(zombie.HEALTH->iHP, 100.0f);
}

// --- fire -------------------------------------------------------------------------------------

TEST_F(ZombieTest, FireBurnsFifteenIntegerTicksAndDoesNotRestack) {
  Zombie& zombie = Release();
  SetPoints(zombie, 1000.0f);
  Land(WEAPON::firegun, zombie.CenterPoint(), 1.0f, 45);  // 3 a tick
  EXPECT_EQ(zombie.HEALTH->iHP, 997.0f);                  // the first tick at once
  EXPECT_TRUE(zombie._hitFire);
  EXPECT_EQ(ActiveOf(POOLING_OBJECT::fire_of_enemies), 1);

  harness->StepSeconds(1.0f);
  Land(WEAPON::firegun, zombie.CenterPoint(), 1.0f, 300);  // burning already: nothing
  harness->StepSeconds(3.0f);

  EXPECT_EQ(zombie.HEALTH->iHP, 1000.0f - 45.0f);
  EXPECT_FALSE(zombie._hitFire);
  EXPECT_EQ(ActiveOf(POOLING_OBJECT::fire_of_enemies), 0);
  EXPECT_EQ(zombie.fSpeedMove > 0.0f, true);  // no knock-back or stop from fire
}

// Integer division makes 14 / 15 come out as 0, so the zombie burns for the full time, loses
// nothing and still shows "-0".
TEST_F(ZombieTest, FireBelowFifteenBurnsForZeroAndShowsIt) {
  Zombie& zombie = Release();
  SetPoints(zombie, 100.0f);
  int zeros = 0;
  Land(WEAPON::firegun, zombie.CenterPoint(), 1.0f, 14);
  // The numbers are sampled frame by frame because they do not stay up. One number is counted
  // again in each frame it is visible, so the test asks only for more than zero. At 60 frames a
  // second, 240 frames are 4 seconds.
  for (int frame = 0; frame < 240; ++frame) {
    for (const std::string& text : DamageNumbers())
      zeros += text == "-0" ? 1 : 0;
    harness->StepFrames(1);
  }
  EXPECT_EQ(zombie.HEALTH->iHP, 100.0f);
  EXPECT_GT(zeros, 0);
  EXPECT_FALSE(zombie._hitFire);
}

// At 3 a tick, the first tick leaves 3 of the 6 points and the second kills. The flames must be
// returned with the body, and the burning flag cleared, or the next release of this zombie would
// start out on fire.
TEST_F(ZombieTest, DeathStopsTheFlamesWhenTheBodyLeaves) {
  Zombie& zombie = Release();
  SetPoints(zombie, 6.0f);
  Land(WEAPON::firegun, zombie.CenterPoint(), 1.0f, 45);
  harness->StepSeconds(0.3f);  // second tick kills
  ASSERT_FALSE(zombie.ALIVE);
  harness->StepSeconds(Zombie::kDeathAnimationTime + 0.1f);
  EXPECT_FALSE(zombie.Object().ActiveSelf());
  EXPECT_EQ(ActiveOf(POOLING_OBJECT::fire_of_enemies), 0);
  EXPECT_FALSE(zombie._hitFire);
}

// --- freeze -----------------------------------------------------------------------------------

TEST_F(ZombieTest, FreezeStopsAndThawsWithoutStacking) {
  Zombie& zombie = Release();
  // Release picks the speed from a range, so the thawed speed is compared with the one this zombie
  // really had.
  const float speed = zombie.fSpeedMove;
  TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::freeze, zombie.vCurrentPos);
  EXPECT_EQ(zombie.fSpeedMove, 0.0f);
  EXPECT_TRUE(zombie.IsFreezing);
  EXPECT_EQ(zombie.m_animator->Speed(), 0.0f);
  EXPECT_EQ(ActiveOf(POOLING_OBJECT::effect_freeze), 1);
  const float x = zombie.GetTransform().Position().x;

  harness->StepSeconds(2.0f);
  TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::freeze, zombie.vCurrentPos);
  EXPECT_EQ(ActiveOf(POOLING_OBJECT::effect_freeze), 1);
  harness->StepSeconds(1.1f);  // 3.1 s after the first freeze: thawed, not extended

  EXPECT_FLOAT_EQ(zombie.fSpeedMove, speed);
  EXPECT_FALSE(zombie.IsFreezing);
  EXPECT_EQ(zombie.m_animator->Speed(), 1.0f);
  EXPECT_EQ(ActiveOf(POOLING_OBJECT::effect_freeze), 0);
  EXPECT_LT(zombie.GetTransform().Position().x, x);  // walking again
}

// Thawing sets the animation speed to 1.0 and does not bring back the faster speed a special
// zombie was released with.
TEST_F(ZombieTest, FrozenSpecialZombieThawsAtNormalAnimationSpeed) {
  Zombie& zombie = Release({4.0f, -1.0f}, true);
  ASSERT_EQ(zombie.m_animator->Speed(), Zombie::kSpecialAnimatorSpeed);
  TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::freeze, zombie.vCurrentPos);
  harness->StepSeconds(3.1f);
  EXPECT_EQ(zombie.m_animator->Speed(), 1.0f);
}

TEST_F(ZombieTest, FrozenZombieKeepsItsAttackTimerButStrikesNothing) {
  // The time is set before the freeze lands and falls between the two blows: the one at 1.5 s
  // comes while frozen, the one at 3.0 s after the thaw.
  TheWeaponManager::Instance->GetSupport(SUPPORT::freeze)->fEffectTime = 2.0f;
  Zombie& zombie = Release();
  const float reload = zombie.fReloadAttackTime;  // 1.5 for zombie_1: blows due at 1.5 and 3.0
  zombie.SetStatus(STATUS::attack);
  TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::freeze, zombie.vCurrentPos);

  harness->StepSeconds(1.9f);  // frozen through the first blow's time
  EXPECT_TRUE(blows.blows.empty());
  EXPECT_TRUE(zombie.IsInvoking());
  // Brings the total to 3.05 s. A single blow shows that the first was dropped rather than
  // delayed, and that the timer kept its rhythm through the freeze.
  harness->StepSeconds(2.0f * reload - 1.9f + 0.05f);  // thawed for the second
  EXPECT_EQ(blows.blows.size(), 1u);
}

// --- poison -----------------------------------------------------------------------------------

struct PoisonCase {
  const char* name;
  // How long the poison lasts. A tick falls each 0.8 s within that time, so 2.5 and 3.0 both hold
  // the ticks at 0.8, 1.6 and 2.4, while 1.0 holds only the first.
  float seconds;
  int landings;
  int ticks;  // per landing
};

class ZombiePoisonTest : public ZombieWorld, public testing::WithParamInterface<PoisonCase> {};

TEST_P(ZombiePoisonTest, TicksEveryEightTenthsAndStacks) {
  const PoisonCase& c = GetParam();
  TheWeaponManager::Instance->GetSupport(SUPPORT::poison)->fEffectTime = c.seconds;
  Zombie& zombie = Release();
  SetPoints(zombie, 1000.0f);
  // Comes to 15 points a tick. Three ticks take 45 and leave 955; two landings run side by side,
  // take 90 and leave 910.
  const float unit = 1000.0f * 0.01f + 5.0f;  // 1 % of the full points plus the base damage

  for (int i = 0; i < c.landings; ++i)
    TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::poison, zombie.vCurrentPos);
  // Stops just short of the first tick at 0.8 s, since poison, unlike fire, does no damage on
  // contact.
  harness->StepSeconds(0.75f);
  EXPECT_EQ(zombie.HEALTH->iHP, 1000.0f);
  harness->StepSeconds(5.0f);

  EXPECT_FLOAT_EQ(zombie.HEALTH->iHP, 1000.0f - unit * float(c.ticks * c.landings));
}

INSTANTIATE_TEST_SUITE_P(Durations, ZombiePoisonTest,
                         testing::Values(PoisonCase{"ThreeSecondsThreeTicks", 3.0f, 1, 3},
                                         PoisonCase{"TwoAndAHalfAlsoThree", 2.5f, 1, 3},
                                         PoisonCase{"OneSecondOneTick", 1.0f, 1, 1},
                                         PoisonCase{"TwoLandingsStack", 3.0f, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZombieTest, SupportsOutsideTheirRangeDoNothing) {
  Zombie& zombie = Release();
  SetPoints(zombie, 100.0f);
  // Supports measure from the zombie's position, not from the centre point used for bullets, so
  // the offset starts there.
  const Vector2 far{zombie.vCurrentPos.x, zombie.vCurrentPos.y + kSupportRange + 0.01f};
  for (SUPPORT support : {SUPPORT::grenade, SUPPORT::freeze, SUPPORT::poison, SUPPORT::big_bomb})
    TheEventManager::PostEvent_OnSupportCompleted(support, far);
  // Gives poison time to tick, because an immediate check would miss a zombie poisoned by mistake.
  harness->StepSeconds(3.0f);
  EXPECT_EQ(zombie.HEALTH->iHP, 100.0f);
  EXPECT_FALSE(zombie.IsFreezing);

  const Vector2 edge{zombie.vCurrentPos.x, zombie.vCurrentPos.y + kSupportRange};
  // Exactly at the range still counts as inside, and the big bomb takes 70 of the 100 points
  // there.
  TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::big_bomb, edge);
  EXPECT_EQ(zombie.HEALTH->iHP, 30.0f);
}

// --- walking and knock-back -------------------------------------------------------------------

TEST_F(ZombieTest, WalksLeftAlongItsRowWithDepthOfItsRow) {
  Zombie& zombie = Release({4.0f, -2.0f});
  const float speed = zombie.fSpeedMove;
  harness->StepSeconds(1.0f);
  const engine::Vector3 at = zombie.GetTransform().Position();
  // The tolerance is a twentieth of a second's walk, which allows for a few frames more or less.
  EXPECT_NEAR(at.x, 4.0f - speed * 1.0f, speed * 0.05f);
  EXPECT_FLOAT_EQ(at.y, -2.0f);
  // Depth follows the row's y value, so the z of a zombie on row -2 is also -2.
  EXPECT_FLOAT_EQ(at.z, -2.0f);
  EXPECT_EQ(zombie.vCurrentPos, at);
  EXPECT_GE(speed, zombie.DATA->GetSpeed() * 0.5f);
  EXPECT_LE(speed, zombie.DATA->GetSpeed() * 1.5f);
}

TEST_F(ZombieTest, KnockBackPushesAMovingZombieTowardTheMirrorPoint) {
  // The row must not be 0: the push is worked out from its y part below, and on row 0 that part
  // would be zero and the division meaningless.
  const float y0 = -2.0f;
  Zombie& zombie = Release({4.0f, y0});
  harness->StepFrames(1);
  const Vector2 before = zombie.GetTransform().Position();
  const float speed = zombie.fSpeedMove;
  Land(WEAPON::ak47, zombie.CenterPoint(), 1.0f, 1);
  EXPECT_TRUE(zombie.bMoveBack);
  harness->StepSeconds(0.12f);
  EXPECT_FALSE(zombie.bMoveBack);

  // Pushed toward (20, -y0) at three times its speed for 0.1 s (give or take a frame), then
  // walking again.
  const Vector2 after = zombie.GetTransform().Position();
  const Vector2 way = Vector2{20.0f, -y0} - before;
  const float length = std::sqrt(way.x * way.x + way.y * way.y);
  const float frame = 1.0f / 60.0f;
  // Walking changes only x, so the change in y comes from the push alone. Dividing it by the y
  // share of the direction gives the whole distance pushed. From about (4, -2) toward (20, 2) that
  // share is roughly 4 / 16.5, or 0.24.
  const float back = (after.y - before.y) / (way.y / length);  // the walk has no y part
  EXPECT_NEAR(back, speed * 3.0f * 0.1f, speed * 3.0f * frame + 1e-4f);
  EXPECT_GT(after.x, before.x);
}

// A zombie striking at the line stays exactly where it is when hit, so bullets cannot drive it out
// of reach.
TEST_F(ZombieTest, AttackingZombieIsNotPushed) {
  Zombie& zombie = Release();
  zombie.SetStatus(STATUS::attack);
  const Vector2 before = zombie.GetTransform().Position();
  Land(WEAPON::ak47, zombie.CenterPoint(), 1.0f, 1);
  harness->StepSeconds(0.2f);
  EXPECT_FALSE(zombie.bMoveBack);
  EXPECT_EQ(Vector2(zombie.GetTransform().Position()), before);
}

// --- release ----------------------------------------------------------------------------------

TEST_F(ZombieTest, SpecialWalkerIsBiggerFasterAndAnimatesFaster) {
  Zombie& zombie = Release({4.0f, 0.0f}, true);
  EXPECT_FLOAT_EQ(zombie.fSpeedMove, zombie.DATA->GetSpeed() * 4.0f);
  EXPECT_EQ(zombie.GetTransform().localScale, (Vector2{1.5f, 1.5f}));
  EXPECT_EQ(zombie.m_animator->Speed(), 2.5f);

  // The next release of the same object is ordinary again.
  zombie.SetStatus(STATUS::die);
  harness->StepSeconds(1.0f);
  ReleaseAgain(zombie, {4.0f, 0.0f}, false);
  EXPECT_EQ(zombie.GetTransform().localScale, Vector2::One());
  EXPECT_EQ(zombie.m_animator->Speed(), 1.0f);
}

TEST_F(ZombieTest, ReleaseAnnouncesTheBirthAndWalks) {
  int born = 0;
  struct BirthCounter {
    int* count;
    void HandleZombieBorn(Zombie&) { ++*count; }
  } counter{&born};
  TheEventManager::OnZombieBorn.Subscribe<&BirthCounter::HandleZombieBorn>(&counter);
  Zombie& zombie = Release({6.0f, 1.0f});
  TheEventManager::OnZombieBorn.Unsubscribe<&BirthCounter::HandleZombieBorn>(&counter);

  EXPECT_EQ(born, 1);
  EXPECT_TRUE(zombie.ALIVE);
  EXPECT_EQ(zombie.eStatus, STATUS::moving);
  EXPECT_EQ(zombie.m_animator->CurrentState(), "walk");
  // The walk aims far to the left on the zombie's own row, which keeps its y constant on the way.
  EXPECT_EQ(zombie.vTargetPos, (engine::Vector3{-20.0f, 1.0f, 0.0f}));
}

// --- the blows --------------------------------------------------------------------------------

TEST_F(ZombieTest, StrikesEveryReloadTimeWithItsHealthsDamage) {
  Zombie& zombie = Release();
  zombie.ITEM_SYSTEM->SetItem(ZWEAPON::Weapon_ChuyThep);
  // Health is made anew after the weapon is set so that its damage includes the weapon: 10 × 1.5 =
  // 15.
  zombie.HEALTH = std::make_unique<ZombieHealth>(zombie, 1, 0);
  const float reload = zombie.fReloadAttackTime;
  zombie.SetStatus(STATUS::attack);
  EXPECT_EQ(zombie.m_animator->CurrentState(), "attack");
  const engine::Vector3 at = zombie.GetTransform().Position();

  // The first blow comes one full reload after the attack begins, not at once.
  harness->StepSeconds(reload - 0.05f);
  EXPECT_TRUE(blows.blows.empty());
  harness->StepSeconds(0.1f);
  EXPECT_EQ(blows.blows, std::vector<float>{15.0f});
  harness->StepSeconds(reload * 2.0f);
  EXPECT_EQ(blows.blows.size(), 3u);
  EXPECT_EQ(zombie.GetTransform().Position(), at);  // it stands at the line

  // Setting attack again restarts the timer instead of adding a second one.
  zombie.SetStatus(STATUS::attack);
  // Two further reloads must add two blows, from 3 to 5. If the old timer were still running
  // beside the new one, there would be 7.
  harness->StepSeconds(reload * 2.0f + 0.05f);
  EXPECT_EQ(blows.blows.size(), 5u);
}

// The attack timer keeps running while the battle is over, but its blows are withheld. They are
// not saved up either: after play resumes, one reload time brings one blow, not three.
TEST_F(ZombieTest, NoBlowsWhileTheBattleIsNotPlaying) {
  Zombie& zombie = Release();
  zombie.SetStatus(STATUS::attack);
  gameplay->eGameStatus = MainCode_Gameplay::GAME_STATUS::gameover;
  harness->StepSeconds(zombie.fReloadAttackTime * 2.0f + 0.05f);
  EXPECT_TRUE(blows.blows.empty());
  gameplay->eGameStatus = MainCode_Gameplay::GAME_STATUS::playing;
  harness->StepSeconds(zombie.fReloadAttackTime);
  EXPECT_EQ(blows.blows.size(), 1u);
}

// --- death ------------------------------------------------------------------------------------

TEST_F(ZombieTest, DeathShowsBloodFallsThenParksInactive) {
  int deaths = 0;
  struct DeathCounter {
    int* count;
    void HandleZombieDie(Zombie&) { ++*count; }
  } counter{&deaths};
  TheEventManager::OnZombieDie.Subscribe<&DeathCounter::HandleZombieDie>(&counter);
  Zombie& zombie = Release();
  zombie.SetStatus(STATUS::attack);
  SetPoints(zombie, 10.0f);
  TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::freeze, zombie.vCurrentPos);
  Land(WEAPON::ak47, zombie.CenterPoint(), 1.0f, 50);

  EXPECT_EQ(deaths, 1);  // at once: the wave counts it down now
  EXPECT_FALSE(zombie.ALIVE);
  EXPECT_EQ(zombie.m_animator->CurrentState(), "die");
  EXPECT_EQ(ActiveOf(POOLING_OBJECT::blood_of_zombie), 1);
  EXPECT_EQ(ActiveOf(POOLING_OBJECT::zombie_blood_exploison), 1);
  EXPECT_EQ(ActiveOf(POOLING_OBJECT::effect_freeze), 0);
  EXPECT_FALSE(zombie.IsInvoking());
  EXPECT_TRUE(zombie.Object().ActiveSelf());  // still falling

  harness->StepSeconds(Zombie::kDeathAnimationTime + 0.05f);
  EXPECT_FALSE(zombie.Object().ActiveSelf());
  EXPECT_EQ(zombie.GetTransform().Position(), Zombie::kParkingPlace);
  // Checked again after parking, because leaving the field must not announce the same death a
  // second time.
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(blows.blows.empty());
  TheEventManager::OnZombieDie.Unsubscribe<&DeathCounter::HandleZombieDie>(&counter);
}

// A zombie can be handed out again before its fall has finished. The new release must cancel the
// pending leave, or the old one would park the living zombie in the middle of its walk.
TEST_F(ZombieTest, ReleasedAgainWhileFallingStartsClean) {
  Zombie& zombie = Release();
  SetPoints(zombie, 10.0f);
  Land(WEAPON::ak47, zombie.CenterPoint(), 1.0f, 50);
  ASSERT_TRUE(zombie.IsLeaving());

  ReleaseAgain(zombie, {5.0f, 1.0f});
  harness->StepSeconds(Zombie::kDeathAnimationTime + 0.1f);  // the old leave must not park it

  EXPECT_TRUE(zombie.Object().ActiveSelf());
  EXPECT_TRUE(zombie.ALIVE);
  EXPECT_EQ(zombie.m_animator->CurrentState(), "walk");
  EXPECT_LT(zombie.GetTransform().Position().x, 5.0f);
  SetPoints(zombie, 100.0f);
  // A landing of 30 must leave 70. If the zombie were subscribed a second time on release, the
  // same landing would hit twice and leave 40.
  Land(WEAPON::ak47, zombie.CenterPoint(), 1.0f, 30);  // listening once, not twice
  EXPECT_EQ(zombie.HEALTH->iHP, 70.0f);
}

// The pool hands the same zombie out again: its health is reset in place, and nothing of the
// last release's wear or items may remain.
TEST_F(ZombieTest, ReleasedAgainGetsTheHealthOfItsNewItems) {
  Zombie& zombie = MakeZombie();
  zombie.Init({4.0f, 0.0f}, false);
  zombie.ITEM_SYSTEM->SetItem(HAT::Hat_Ong);
  zombie.ITEM_SYSTEM->SetItem(ZWEAPON::weapon_GayGo);
  zombie.ITEM_SYSTEM->SetItem(SHIELD::shield_wood);
  // Reset after the items, as with a newly built health: body 138, hat 41 and shield 69, 248 in
  // total.
  zombie.ResetHealth(3, 2);
  zombie.Object().SetActive(true);
  const ZombieHealth* const first = zombie.HEALTH.get();
  // The shield takes 69 of the 80 and the hat the other 11, which leaves 168 of 248 points, a
  // factor of about 0.68.
  zombie.HEALTH->ReduceHp(80.0f);  // the shield is gone, the hat worn down
  ASSERT_LT(zombie.HEALTH->GetFactorOfHp(), 1.0f);

  // The same order as the first release: Init, then the items, then the health. Resetting before
  // the items are taken off would count the old hat and shield again.
  zombie.Init({5.0f, 1.0f}, false);
  zombie.ITEM_SYSTEM->SetItem(HAT::NO_HAT);
  zombie.ITEM_SYSTEM->SetItem(ZWEAPON::NO_WEAPON);
  zombie.ITEM_SYSTEM->SetItem(SHIELD::NO_SHIELD);
  zombie.ResetHealth(3, 2);

  const ZombieHealth& health = *zombie.HEALTH;
  EXPECT_EQ(&health, first);  // reused, not made anew
  EXPECT_EQ(health.ZOMBIE, &zombie);
  EXPECT_EQ(health.iHP, 138.0f);
  EXPECT_EQ(health.iItemHat_Hp, 0.0f);
  EXPECT_EQ(health.iItemShield_Hp, 0.0f);
  EXPECT_EQ(health.iOriginalHp, 138.0f);
  EXPECT_EQ(health.iCurrentTotalHeath, 138.0f);
  EXPECT_EQ(health.GetDamage(), 10.0f);
  // The reset also drops the link to the last damage number, so a new blow cannot continue one
  // from the previous life.
  EXPECT_EQ(health._textBlood, nullptr);
}

// The flash is at full strength in the moment of the hit and has to be back to 0 once its time is
// over, or the parts would stay white.
TEST_F(ZombieTest, HitFlashesThePartsWhite) {
  Zombie& zombie = Release();
  SetPoints(zombie, 100.0f);
  Land(WEAPON::ak47, zombie.CenterPoint(), 1.0f, 5);
  ASSERT_FALSE(zombie.LIST_FLASH_PART.empty());
  EXPECT_EQ(zombie.LIST_FLASH_PART.front()->flash, 1.0f);
  harness->StepSeconds(Zombie::kHitFlashTime + 0.05f);
  EXPECT_EQ(zombie.LIST_FLASH_PART.front()->flash, 0.0f);
}

}  // namespace
}  // namespace holdline_test
