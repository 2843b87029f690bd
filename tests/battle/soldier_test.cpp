// The soldier's gun set, the out-of-ammunition switch, walking and the HUD's gun buttons.

#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/widgets.h"
#include "soldier_fixture.h"

namespace holdline_test {
namespace {

using WEAPON = TheEnumManager::WEAPON;

// Button slots are found by child index under PANEL_WEAPON, so slot 0 belongs to the first
// equipped gun. Each test calls Build itself, and Build returns only after the first gun button
// has made its choice.
class SoldierTest : public SoldierFixture {
 protected:
  ButtonChooseWeapon& Button(int slot) {
    return *gameplay->PANEL_WEAPON->GetTransform()
                .GetChild(slot)
                .Object()
                .GetComponent<ButtonChooseWeapon>();
  }
  float SoldierY() { return soldier->_tranOfSoldier->Position().y; }
};

// InHand is compared by address: the equipped list holds pointers into LIST_WEAPON, so &Data(0) is
// the very entry the soldier was given, not an equal copy.
TEST_F(SoldierTest, TheFirstEquippedGunIsInHandAndOnlyItsObjectIsActive) {
  Build({{WEAPON::m16}, {WEAPON::ak47}});
  ASSERT_EQ(soldier->WEAPON_MANAGER.LIST_WEAPON.size(), 2u);
  EXPECT_EQ(InHand(), &Data(0));
  EXPECT_EQ(soldier->WEAPON_MANAGER.CURRENT_WEAPON, &Gun(0));
  EXPECT_TRUE(Gun(0).Object().ActiveSelf());
  EXPECT_FALSE(Gun(1).Object().ActiveSelf());
  EXPECT_EQ(Gun(0).GetTransform().localPosition, Soldier::kHandGunPosition);
  EXPECT_FLOAT_EQ(Gun(0).fTimeloadOfBullet, Data(0).fTimeloadOrBullet);
  // 10 is the first entry of the LIST_DAMAGE that MakeEquippedGun fills in.
  EXPECT_EQ(Gun(0).iDamageOfGun, 10);
}

// The value the listener reads tells the order of the steps: 0.2 would mean the m16 was still in
// hand, 0.5 that the ak47's cadence was already copied, and 0 that the gun had changed but its
// values had not.
TEST_F(SoldierTest, ChangedWeaponListenersSeeTheNewGunBeforeItsValuesAreCopied) {
  Build({{WEAPON::m16, 100, 10, 0.2f}, {WEAPON::ak47, 100, 10, 0.5f}});
  struct Listener {
    // Stays at -1 if the event never arrives, which keeps a missing call apart from the expected
    // 0.
    float seen = -1.0f;
    void Handle(GunData*) {
      seen = Soldier::Instance->WEAPON_MANAGER.CURRENT_WEAPON->fTimeloadOfBullet;
    }
  } listener;
  TheEventManager::OnChangedWeapon.Subscribe<&Listener::Handle>(&listener);
  Choose(WEAPON::ak47);
  // The event is static and holds the address of a local, and TearDown clears the events only
  // after that local is gone.
  TheEventManager::OnChangedWeapon.Unsubscribe<&Listener::Handle>(&listener);
  EXPECT_FLOAT_EQ(listener.seen, 0.0f);  // the ak47 was never in hand before
  EXPECT_FLOAT_EQ(Gun(1).fTimeloadOfBullet, 0.5f);
}

struct DrySwitchCase {
  const char* name;
  bool shotgunRule;
  bool switchesAfterTheLastShot;
};

// Both guns own one bullet. The normal rule reports the empty gun right after its last shot, so
// the m16 is back in hand at once; the shotgun rule reports it only at the second tap.
TEST_F(SoldierTest, AGunThatRunsDrySwitchesBackToTheFirstEquippedGun) {
  for (const DrySwitchCase c :
       {DrySwitchCase{"normal", false, true}, DrySwitchCase{"shotgun", true, false}}) {
    SCOPED_TRACE(c.name);
    Build({{WEAPON::m16}, {WEAPON::shotgun, 1, 6, 0.1f, false, c.shotgunRule}});
    Choose(WEAPON::shotgun);
    Tap();
    EXPECT_EQ(Gun(1).Shots(), 1);
    EXPECT_EQ(Data(1).DATA().iCurrentAmmo, 0);
    EXPECT_EQ(InHand() == &Data(0), c.switchesAfterTheLastShot);
    harness->StepSeconds(2.2f);  // one owned bullet made a magazine of one: it reloads first
    Tap();
    EXPECT_EQ(Gun(1).Shots(), 1);  // an empty gun never fires
    EXPECT_EQ(InHand(), &Data(0));
    // Ends this case's battle before the next Build. The framework calls TearDown once more after
    // the loop, so it has to cope with a battle that is already gone.
    TearDown();
  }
}

// The first equipped gun is also the one to fall back on, so with 0 bullets the switch lands on
// the same dry gun. Three taps therefore give three posts and no shot.
TEST_F(SoldierTest, WhenTheFirstGunIsDryTooEveryAttemptSwitchesAgainAndNothingFires) {
  Build({{WEAPON::m16, 0}, {WEAPON::ak47, 0}});
  int posts = 0;
  // A local struct cannot use the test's own variables, so the count is reached through a pointer.
  struct Counter {
    int* n;
    void Handle(GunData*) { ++*n; }
  } counter{&posts};
  // Subscribed after Build, which clears this event while it sets up the battle.
  TheEventManager::OnWeaponNoBullet.Subscribe<&Counter::Handle>(&counter);
  for (int i = 0; i < 3; ++i)
    Tap();
  TheEventManager::OnWeaponNoBullet.Unsubscribe<&Counter::Handle>(&counter);
  EXPECT_EQ(posts, 3);
  EXPECT_EQ(Gun(0).Shots(), 0);
  EXPECT_EQ(InHand(), &Data(0));
}

TEST_F(SoldierTest, TheDefaultGunKeepsFiringAndSpendsNoneOfItsBullets) {
  Build({{WEAPON::shotgun, 6, 6, 0.1f, true, true}});
  EXPECT_EQ(Gun(0).iAmmoInMagazine, 6);
  // Long enough for a whole magazine, its reload and more shots after it.
  for (int i = 0; i < 120; ++i)
    Tap();
  // The magazine holds 6, so a seventh shot proves that a reload took place although the owned
  // count never moved.
  EXPECT_GT(Gun(0).Shots(), 6);
  EXPECT_EQ(Data(0).DATA().iCurrentAmmo, 6);
  EXPECT_EQ(InHand(), &Data(0));
  EXPECT_EQ(Button(0).txtAmmo->text, "");
}

// The touch stays at x 2 and only its height changes; expectedY is where he stands after that many
// held frames.
struct WalkCase {
  const char* name;
  float touchY;
  int frames;
  float expectedY;
};

// With 60 frames to the second, the 90-frame hold leaves 29 walking steps: -1.2 + 0.29 = -0.91.
// The 400-frame holds leave time for over 300 steps, more than the 230 that the whole band takes,
// so those cases end at a limit.
TEST_F(SoldierTest, AHeldTouchWalksTheSoldierWithinHisBand) {
  // The soldier stands at -1.2, the bottom of his band; 1.1 is its top.
  const WalkCase cases[] = {
      {"a hold of one second never walks", 1.0f, 60, -1.2f},
      {"a longer hold walks 0.01 a frame", 1.0f, 90, -1.2f + 0.01f * 29},
      {"he stops within 0.5 of the touch", 0.0f, 400, -0.5f},
      {"never above 1.1", 4.0f, 400, 1.1f},
      {"never below the band", -4.0f, 400, -1.2f},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The huge stock and magazine keep a reload or a switch of guns out of the longest hold.
    Build({{WEAPON::m16, 10000, 10000, 0.1f}});
    Hold({2.0f, c.touchY}, c.frames);
    // The tolerance is just over one step of 0.01.
    EXPECT_NEAR(SoldierY(), c.expectedY, 0.011f);
    harness->ReleaseAtWorld({2.0f, c.touchY});
    EXPECT_FALSE(soldier->IsMoving);
    TearDown();
  }
}

TEST_F(SoldierTest, WalkingPlaysTheWalkAndReleasingStandsStill) {
  Build({{WEAPON::m16, 10000, 10000, 0.1f}});
  Hold({2.0f, 1.0f}, 90);
  EXPECT_TRUE(soldier->IsMoving);
  EXPECT_EQ(soldier->m_Animator->GetInteger("AnimationState"), Soldier::MOVE);
  EXPECT_EQ(soldier->m_Animator->CurrentState(), "walk");
  harness->ReleaseAtWorld({2.0f, 1.0f});
  harness->StepFrames(1);
  EXPECT_EQ(soldier->m_Animator->GetInteger("AnimationState"), Soldier::IDIE);
  EXPECT_EQ(soldier->m_Animator->CurrentState(), "idle");
}

TEST_F(SoldierTest, EveryShotRestartsTheRecoil) {
  Build({{WEAPON::m16}});
  Tap();
  EXPECT_EQ(soldier->m_Animator->CurrentState(), "recoil");
  EXPECT_TRUE(Gun(0).objBeam->ActiveSelf());  // the muzzle flash
}

// The shotgun owns 0 bullets but is the default gun, so its label is blank rather than "0". The
// chosen button has scale 1 and the other 0.9.
TEST_F(SoldierTest, GunButtonsFillTheEquippedSlotsAndHideTheRest) {
  Build({{WEAPON::m16, 42}, {WEAPON::shotgun, 0, 6, 0.5f, true, true}});
  EXPECT_TRUE(Button(0).Object().ActiveSelf());
  EXPECT_TRUE(Button(1).Object().ActiveSelf());
  EXPECT_FALSE(Button(2).Object().ActiveSelf());
  EXPECT_FALSE(Button(3).Object().ActiveSelf());
  EXPECT_EQ(Button(0).txtAmmo->text, "42");
  EXPECT_EQ(Button(1).txtAmmo->text, "");
  EXPECT_EQ(Button(0).imaIcon->sprite.path, "sprites/icons/icon_m16");
  EXPECT_EQ(Button(0).GetTransform().localScale, engine::Vector2(1.0f, 1.0f));
  EXPECT_EQ(Button(1).GetTransform().localScale, engine::Vector2(0.9f, 0.9f));

  Tap();
  EXPECT_EQ(Button(0).txtAmmo->text, "41");

  // Discards the sounds played so far, so that the count below covers only the tap on the button.
  NewSounds();
  harness->TapButton(*Button(1).buChoose);
  EXPECT_EQ(InHand(), &Data(1));
  EXPECT_EQ(Gun(0).Shots(), 1);  // the tap on the HUD did not fire
  EXPECT_EQ(Button(1).GetTransform().localScale, engine::Vector2(1.0f, 1.0f));
  EXPECT_EQ(Button(0).GetTransform().localScale, engine::Vector2(0.9f, 0.9f));
  EXPECT_EQ(CountSounds(NewSounds(), "ui_click_next"), 1);
}

}  // namespace
}  // namespace holdline_test
