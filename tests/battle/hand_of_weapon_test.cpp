// Touch input, fire cadence, magazine and owned-ammunition bookkeeping of a held gun.

#include <gtest/gtest.h>

#include "soldier_fixture.h"

namespace holdline_test {
namespace {

using WEAPON = TheEnumManager::WEAPON;

class HandOfWeaponTest : public SoldierFixture {};

// The touch's x in world units and whether a tap there should act on the gun. The left edge itself
// belongs to the field: -6.0 fires, -6.01 does not.
struct AimCase {
  float x;
  bool fires;
};

TEST_F(HandOfWeaponTest, OnlyTouchesFromTheLeftEdgeOfTheFieldOnAimAndFire) {
  // Each case plays in a battle of its own, so the body tears the old one down by hand. Googletest
  // calls TearDown once more after the last case, so it has to stand being run twice.
  for (const AimCase c : {AimCase{-6.0f, true}, AimCase{-6.01f, false}, AimCase{4.0f, true}}) {
    SCOPED_TRACE(c.x);
    Build({{WEAPON::m16}});
    const float restingAngle = Gun(0).GetTransform().Rotation();
    Tap({c.x, 3.0f});
    EXPECT_EQ(Gun(0).Shots(), c.fires ? 1 : 0);
    // Either trace of aiming counts, the touch flag or a changed rotation, because the flag alone
    // may have dropped again once the tap is released.
    EXPECT_EQ(Gun(0).bTouchingInput || Gun(0).GetTransform().Rotation() != restingAngle, c.fires);
    TearDown();
  }
}

TEST_F(HandOfWeaponTest, AimingTiltsTheGunTowardTheTouch) {
  Build({{WEAPON::m16}});
  const engine::Vector2 gun = Gun(0).GetPos();
  // The angle comes back in degrees, zero along positive x and positive upward, so an offset of
  // (3, 3) gives 45 and (3, -3) gives -45.
  EXPECT_NEAR(HandOfWeapon::GetRoatateZ(gun, gun + engine::Vector2{3.0f, 0.0f}), 0.0f, 1e-3f);
  EXPECT_NEAR(HandOfWeapon::GetRoatateZ(gun, gun + engine::Vector2{3.0f, 3.0f}), 45.0f, 1e-3f);
  EXPECT_NEAR(HandOfWeapon::GetRoatateZ(gun, gun + engine::Vector2{3.0f, -3.0f}), -45.0f, 1e-3f);
  harness->PressAtWorld(gun + engine::Vector2{4.0f, 4.0f});
  // The grip swings a little with the arm, so the aim is taken from where it is now.
  EXPECT_NEAR(Gun(0).GetTransform().Rotation(), 45.0f, 2.5f);
}

// With a cadence of 0.2 s a held touch waits out the cooldown and then the countdown, while
// fresh taps only wait out the cooldown.
TEST_F(HandOfWeaponTest, AHeldTouchFiresHalfAsOftenAsRepeatedTaps) {
  Build({{WEAPON::m16, 1000, 1000, 0.2f}});
  // 150 frames are 2.5 seconds. A held shot takes 12 frames of cooldown and 12 of countdown, so
  // about six fit and the five asked for leave room for the first countdown.
  Hold(kField, 150);
  harness->ReleaseAtWorld(kField);
  const auto& held = Gun(0).shotFrames;
  ASSERT_GE(held.size(), 5u);
  for (std::size_t i = 1; i < held.size(); ++i) {
    EXPECT_GE(held[i] - held[i - 1], 24);
    EXPECT_LE(held[i] - held[i - 1], 26);
  }

  // Half a second outlasts cooldown and countdown together (0.4 s), so the taps start with a gun
  // ready to fire. The name held refers to the vector cleared next, so its entries must not be
  // read after this.
  harness->StepSeconds(0.5f);
  Gun(0).shotFrames.clear();
  for (int i = 0; i < 60; ++i)
    Tap();  // 2 seconds of taps, one press every other frame
  const auto& tapped = Gun(0).shotFrames;
  // 60 taps fill 120 frames, and at the widest gap of 14 frames that still gives at least eight
  // shots.
  ASSERT_GE(tapped.size(), 8u);
  // A tap takes two frames, so a press lands on the cooldown's end or one frame after it.
  for (std::size_t i = 1; i < tapped.size(); ++i) {
    EXPECT_GE(tapped[i] - tapped[i - 1], 12);
    EXPECT_LE(tapped[i] - tapped[i - 1], 14);
  }
}

TEST_F(HandOfWeaponTest, AFullMagazineReloadsForTwoSecondsWithoutSpendingOwnedBullets) {
  // 25 bullets owned, 10 to a magazine, 0.1 s between shots. Each shot lowers both the magazine
  // and the owned count, so ten shots leave 0 loaded and 15 owned, and the reload must not take
  // from those 15 again.
  Build({{WEAPON::m16, 25, 10, 0.1f}});
  ProbeGun& gun = Gun(0);
  EXPECT_EQ(gun.iAmmoInMagazine, 10);
  EXPECT_EQ(gun.inits, 1);
  const WeaponShell& magazine = gameplay->m_WeaponShell;
  Tap();
  EXPECT_EQ(magazine.txtRounds->text, "9") << "the rounds left, as a number";
  while (gun.Shots() < 10)
    Tap();
  EXPECT_EQ(gun.iAmmoInMagazine, 0);
  EXPECT_EQ(magazine.txtRounds->text, "0");
  EXPECT_EQ(Data(0).DATA().iCurrentAmmo, 15);
  EXPECT_TRUE(gun.bLOADING_MAGAZINE());

  // Reading the sounds here drops those of the shots, so the later count covers the reload alone.
  NewSounds();
  Hold(kField, 60);  // a touch held during the reload does nothing
  EXPECT_TRUE(magazine.imaReloadRing->Object().ActiveSelf()) << "the ring fills as it reloads";
  // 60 frames are one second of the two, so the ring should stand near one half; the wide limits
  // allow for the frames already spent in the last tap.
  const float halfway = magazine.imaReloadRing->fillAmount;
  EXPECT_GT(halfway, 0.3f);
  EXPECT_LT(halfway, 0.7f);
  // Another 54 frames bring the hold to 1.9 seconds, just short of the reload's end.
  Hold(kField, 54);
  EXPECT_GT(magazine.imaReloadRing->fillAmount, halfway);
  EXPECT_EQ(gun.Shots(), 10);
  EXPECT_TRUE(gun.bLOADING_MAGAZINE());
  // The touch must be let go before the reload ends, or the gun would fire again and the magazine
  // would not be found at 10.
  harness->ReleaseAtWorld(kField);
  harness->StepSeconds(0.2f);
  EXPECT_FALSE(gun.bLOADING_MAGAZINE());
  EXPECT_EQ(gun.iAmmoInMagazine, 10);
  EXPECT_EQ(Data(0).DATA().iCurrentAmmo, 15);
  const auto sounds = NewSounds();
  EXPECT_GE(CountSounds(sounds, "sfx_reload"), 6);  // every 0.3 s of the reload
  EXPECT_EQ(CountSounds(sounds, "ui_cannot"), 1);   // the reload's end
  EXPECT_FLOAT_EQ(gameplay->m_WeaponShell.imaBar->fillAmount, 1.0f);
  EXPECT_EQ(magazine.txtRounds->text, "10");
  EXPECT_FALSE(magazine.imaReloadRing->Object().ActiveSelf());
}

TEST_F(HandOfWeaponTest, AReloadLoadsNoMoreThanTheOwnedBulletsAndNothingFromNone) {
  Build({{WEAPON::m16, 25, 10, 0.1f}});
  ProbeGun& gun = Gun(0);
  Tap();
  // The owned count is set directly, below the magazine's size. The reload replaces the 9 rounds
  // left with the 3 owned rather than adding to them, which makes the factor 3 / 10.
  Data(0).DATA().iCurrentAmmo = 3;
  TheEventManager::PostEvent_OnResetMagazinBullet();
  harness->StepSeconds(2.1f);
  EXPECT_EQ(gun.iAmmoInMagazine, 3);
  EXPECT_NEAR(gun.GetFactorBullet(), 0.3f, 1e-6f);

  // One of the three rounds is fired, leaving two loaded, before the owned count is emptied.
  Tap();
  Data(0).DATA().iCurrentAmmo = 0;
  TheEventManager::PostEvent_OnResetMagazinBullet();
  harness->StepSeconds(2.1f);
  EXPECT_EQ(gun.iAmmoInMagazine, 2);  // unchanged: nothing to load
}

TEST_F(HandOfWeaponTest, AReloadRequestWithAFullMagazineOnlyRefuses) {
  Build({{WEAPON::m16, 25, 10, 0.1f}});
  NewSounds();
  TheEventManager::PostEvent_OnResetMagazinBullet();
  harness->StepFrames(1);
  EXPECT_FALSE(Gun(0).bLOADING_MAGAZINE());
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"ui_cannot"});
}

TEST_F(HandOfWeaponTest, ARepeatedReloadRequestStartsTheTwoSecondsOver) {
  Build({{WEAPON::m16, 25, 10, 0.1f}});
  // One round has to be gone first, because a full magazine refuses the request.
  Tap();
  TheEventManager::PostEvent_OnResetMagazinBullet();
  harness->StepSeconds(1.5f);
  TheEventManager::PostEvent_OnResetMagazinBullet();
  // Now 3.3 seconds after the first request but 1.8 after the second, so a gun still loading
  // proves that the timer began again. The next 0.3 seconds carry it past two.
  harness->StepSeconds(1.8f);
  EXPECT_TRUE(Gun(0).bLOADING_MAGAZINE());
  harness->StepSeconds(0.3f);
  EXPECT_FALSE(Gun(0).bLOADING_MAGAZINE());
  EXPECT_EQ(Gun(0).iAmmoInMagazine, 10);
}

TEST_F(HandOfWeaponTest, AGunSwitchedOutMidReloadFinishesTheRestWhenTakenBack) {
  Build({{WEAPON::m16}, {WEAPON::ak47, 100, 2, 0.1f}});
  Choose(WEAPON::ak47);
  while (Gun(1).Shots() < 2)
    Tap();
  ASSERT_TRUE(Gun(1).bLOADING_MAGAZINE());
  // Half of the two seconds pass in hand. After the switch back, 0.8 more makes 1.8, still
  // loading, and the last 0.3 completes it; a reload started afresh would still be running then.
  harness->StepSeconds(1.0f);
  Choose(WEAPON::m16);
  harness->StepSeconds(5.0f);  // out of hand the reload stands still
  EXPECT_TRUE(Gun(1).bLOADING_MAGAZINE());
  Choose(WEAPON::ak47);
  harness->StepSeconds(0.8f);
  EXPECT_TRUE(Gun(1).bLOADING_MAGAZINE());
  harness->StepSeconds(0.3f);
  EXPECT_FALSE(Gun(1).bLOADING_MAGAZINE());
  EXPECT_EQ(Gun(1).iAmmoInMagazine, 2);
  EXPECT_EQ(Gun(1).inits, 1);  // Init runs on the first activation only
}

TEST_F(HandOfWeaponTest, NothingFiresReloadsOrWalksWhileTheBattleIsNotPlaying) {
  // With a magazine of one, a single tap both fires and starts the reload that the pause then has
  // to freeze.
  Build({{WEAPON::m16, 25, 1, 0.1f}});
  Tap();
  ASSERT_TRUE(Gun(0).bLOADING_MAGAZINE());
  gameplay->SetGameStartus(MainCode_Gameplay::GAME_STATUS::pause);
  harness->StepSeconds(3.0f);
  EXPECT_TRUE(Gun(0).bLOADING_MAGAZINE());
  const float y = soldier->_tranOfSoldier->Position().y;
  Hold({2.0f, 1.0f}, 150);
  EXPECT_EQ(soldier->_tranOfSoldier->Position().y, y);
  EXPECT_EQ(Gun(0).Shots(), 1);
}

TEST_F(HandOfWeaponTest, TheGunNeitherAimsNorFiresInSupportModeOrDuringAThrow) {
  Build({{WEAPON::m16}});
  gameplay->eInputType = MainCode_Gameplay::INPUT_TYPE::using_support;
  Tap();
  EXPECT_EQ(Gun(0).Shots(), 0);
  gameplay->eInputType = MainCode_Gameplay::INPUT_TYPE::shooting;
  // The throw hides the gun object and shows the throwing hand in its place; within a quarter of a
  // second the two are swapped back and the gun answers taps again.
  soldier->PlayerAnimationThrow(TheEnumManager::SUPPORT::grenade);
  EXPECT_FALSE(Gun(0).Object().ActiveSelf());
  EXPECT_TRUE(soldier->objHandToThrow->ActiveSelf());
  harness->StepSeconds(0.25f);
  EXPECT_TRUE(Gun(0).Object().ActiveSelf());
  EXPECT_FALSE(soldier->objHandToThrow->ActiveSelf());
  Tap();
  EXPECT_EQ(Gun(0).Shots(), 1);
}

}  // namespace
}  // namespace holdline_test
