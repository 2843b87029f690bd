// Support items in battle: the press that spends a use, choosing the target, the throw and the
// flight that lands on the target.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/arms/item_of_support.h"
#include "battle/arms/the_support_manager.h"
#include "battle/fx/effect_templates.h"
#include "battle/fx/the_object_pooling_manager.h"
#include "battle/fx/the_sprite_manager.h"
#include "services/analytics_recording_sink.h"
#include "services/the_analytics_manager.h"
#include "soldier_fixture.h"

namespace holdline_test {
namespace {

using SUPPORT = TheEnumManager::SUPPORT;
using INPUT_TYPE = MainCode_Gameplay::INPUT_TYPE;
using engine::Vector2;

// The time is game time at the moment of landing, so the throw test can subtract the time of the
// release from it.
struct Landing {
  SUPPORT support;
  Vector2 point;
  float time;
};

// Listens to OnSupportCompleted like a zombie would.
struct LandingRecorder {
  // Handle reads the clock through this pointer, so it must be set before a support can land;
  // BuildWithSupports does that.
  engine::World* world = nullptr;
  std::vector<Landing> landings;
  void Handle(SUPPORT support, Vector2 point) {
    landings.push_back({support, point, world->time.Now()});
  }
};

// A test names only the counts it cares about, and the others keep one use each.
struct SupportUses {
  int grenade = 1, freeze = 1, poison = 1, big_bomb = 1;
};

// Adds the supports to the soldier's battle with its probe guns, so a test can tell a touch that
// chose a target from one that fired.
class SupportTest : public SoldierFixture {
 protected:
  // The throw test calls this after each of its cases and the framework calls it once more, so
  // every step must also work when there is nothing left to undo.
  void TearDown() override {
    TheEventManager::OnSupportCompleted.Unsubscribe<&LandingRecorder::Handle>(&recorder);
    SoldierFixture::TearDown();
    TheEventManager::OnSupportCompleted.Clear();
  }

  // The order matters: Build makes the world and the catalogue, the supports go into that
  // catalogue, and the support manager comes last because its buttons show the catalogue's
  // numbers.
  void BuildWithSupports(SupportUses uses = {}) {
    // Without this, a test that builds several battles would still see the reports of the earlier
    // ones.
    analyticsEvents.clear();
    Build({{WEAPON::m16}});
    engine::World& world = World();
    RegisterSupportItemTemplates(world);
    RegisterEffectTemplates(world);
    {
      engine::World::BuildScope scope(world);
      for (auto [kind, left] : {std::pair{SUPPORT::grenade, uses.grenade},
                                {SUPPORT::freeze, uses.freeze},
                                {SUPPORT::poison, uses.poison},
                                {SUPPORT::big_bomb, uses.big_bomb}}) {
        SupportData support;
        support.ORIGINAL_DATA._support = kind;
        support.ORIGINAL_DATA.iCurrentValue = left;
        support.sprIcon = "sprites/icons/icon_" + std::string(ToString(kind));
        catalogue->LIST_SUPPORT.push_back(support);
      }
      CreateObjectPoolingManagerObject(world);
      CreateSpriteManagerObject(world);
      auto& analytics =
          world.CreateObject("TheAnalyticsManager").AddComponent<TheAnalyticsManager>();
      // The sink records into the fixture's own list, which outlives the world, as TearDown
      // destroys the harness before the members go.
      analytics.SetSink(std::make_unique<RecordingSink>(analyticsEvents));
      manager = CreateSupportManagerObject(world, *gameplay->PANEL_SUPPORT)
                    .GetComponent<TheSupportManager>();
    }
    // Drops the landings of an earlier case and points to the new world. It subscribes only now
    // because Build clears OnSupportCompleted.
    recorder = {&world, {}};
    TheEventManager::OnSupportCompleted.Subscribe<&LandingRecorder::Handle>(&recorder);
    harness->StepFrames(1);
    harness->TapButton(*gameplay->buCallSupport);  // the support panel in view
  }

  TheSupportManager::SupportUI::Unit& Unit(SUPPORT support) {
    return *manager->SUPPORT_UI.GetSupportUI(support);
  }
  // Reads the stored number, not the label, so tests can check the two separately.
  int UsesLeft(SUPPORT support) { return Unit(support).DATA->DATA().iCurrentValue; }
  void Press(SUPPORT support) { harness->TapButton(*Unit(support).buUse); }
  INPUT_TYPE Input() const { return gameplay->eInputType; }
  Vector2 Marker() const {
    const engine::Vector3 p = manager->m_tranOfPointOfSupport->Position();
    return {p.x, p.y};
  }
  float MarkerScale() const { return manager->m_tranOfPointOfSupport->localScale.x; }
  // The thrown item of that support now in flight, or null.
  ItemOfSupport* Flying(SUPPORT support) {
    // A pooled item counts as flying while its object is active. The first active one is returned,
    // so two items of the same support in flight would not be told apart.
    auto* pool =
        TheObjectPoolingManager::Instance->GetObjectPooling(TheSupportManager::PoolOfItem(support));
    for (engine::SceneObject* item : pool->LIST_POOL)
      if (item->ActiveSelf()) return item->GetComponent<ItemOfSupport>();
    return nullptr;
  }
  // Keeps the order of the reports and skips events with other parameters. A used_support value
  // that is not a string would make std::get throw.
  std::vector<std::string> SupportsReported() const {
    std::vector<std::string> names;
    for (const RecordedEvent& event : analyticsEvents)
      if (event.parameter == "used_support") names.push_back(std::get<std::string>(event.value));
    return names;
  }

  TheSupportManager* manager = nullptr;
  LandingRecorder recorder;
  std::vector<RecordedEvent> analyticsEvents;
};

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(SupportTest, TheButtonsShowTheUsesLeftAndTheMarkerWaitsParked) {
  BuildWithSupports({.grenade = 3, .freeze = 0, .poison = 12, .big_bomb = 1});
  for (auto [kind, text, usable] : {std::tuple{SUPPORT::grenade, "3", true},
                                    {SUPPORT::freeze, "0", false},
                                    {SUPPORT::poison, "12", true},
                                    {SUPPORT::big_bomb, "1", true}}) {
    SCOPED_TRACE(ToString(kind));
    ASSERT_NE(Unit(kind).txtValue, nullptr);
    EXPECT_EQ(Unit(kind).txtValue->text, text);
    // Full red means the button has its normal colour; a used-up button is tinted darker.
    EXPECT_EQ(Unit(kind).buUse->targetGraphic->color.r == 1.0f, usable);
    EXPECT_TRUE(Unit(kind).buUse->Interactable());  // a used-up button stays clickable
  }
  // The marker is never hidden in these checks: while unused it is parked at (100, 100), far from
  // the field.
  EXPECT_EQ(Marker(), (Vector2{100.0f, 100.0f}));
}

TEST_F(SupportTest, APressSpendsTheUseAtOnceAndWaitsForATarget) {
  BuildWithSupports({.grenade = 1});
  Press(SUPPORT::grenade);
  EXPECT_EQ(UsesLeft(SUPPORT::grenade), 0);
  EXPECT_EQ(Unit(SUPPORT::grenade).txtValue->text, "0");
  EXPECT_LT(Unit(SUPPORT::grenade).buUse->targetGraphic->color.r, 1.0f);  // grey now
  EXPECT_EQ(Input(), INPUT_TYPE::using_support);
  // The use is reported at the press, before a target exists, just as it is spent then.
  EXPECT_EQ(SupportsReported(), std::vector<std::string>{"grenade"});

  // The button's own release throws nothing: the next touch on the field chooses the target.
  harness->StepSeconds(1.0f);
  EXPECT_FALSE(manager->bSupporting);
  EXPECT_EQ(Flying(SUPPORT::grenade), nullptr);
  EXPECT_EQ(Input(), INPUT_TYPE::using_support);
}

TEST_F(SupportTest, AButtonWithNoUseLeftDoesNothing) {
  BuildWithSupports({.grenade = 0});
  Press(SUPPORT::grenade);
  EXPECT_EQ(UsesLeft(SUPPORT::grenade), 0);
  EXPECT_EQ(Input(), INPUT_TYPE::shooting);
  EXPECT_TRUE(SupportsReported().empty());
  Tap({2.0f, 0.0f});
  // Long enough for a thrown item to have landed, so an empty list means that nothing was thrown.
  harness->StepSeconds(1.5f);
  EXPECT_TRUE(recorder.landings.empty());
  EXPECT_EQ(Gun(0).Shots(), 1);  // the touch fired the gun instead
}

// The start is where the flight begins: one fixed point for the three hand-thrown supports, and
// for the big bomb a point 9 above its target, from y -1 to y 8.
struct ThrowCase {
  SUPPORT support;
  Vector2 target;
  Vector2 start;
  bool bigBombSound;
};

// Follows one throw through its stages: the marker sits on the target at scale 1 while held, grows
// to 1.7 on release, the item appears after a first short delay, and the marker is parked after a
// second. A fresh battle is built for each support.
TEST_F(SupportTest, AReleasedTouchThrowsTheItemFromItsStartOntoTheTarget) {
  const Vector2 hand{-4.91f, 2.54f};
  for (const ThrowCase c : {ThrowCase{SUPPORT::grenade, {2.0f, -1.0f}, hand, false},
                            ThrowCase{SUPPORT::freeze, {-3.0f, -4.0f}, hand, false},
                            ThrowCase{SUPPORT::poison, {6.5f, 1.5f}, hand, false},
                            // Straight above the target, however far it is.
                            ThrowCase{SUPPORT::big_bomb, {3.0f, -1.0f}, {3.0f, 8.0f}, true}}) {
    SCOPED_TRACE(ToString(c.support));
    BuildWithSupports();
    Press(c.support);
    Hold(c.target, 10);
    ExpectNear(Marker(), c.target, 1e-3f);
    EXPECT_FLOAT_EQ(MarkerScale(), 1.0f);
    // Taken after the button press, so its click is not among the sounds checked later.
    const std::size_t soundsBefore = harness->PlayedSounds().size();

    harness->ReleaseAtWorld(c.target);
    const float released = World().time.Now();
    EXPECT_EQ(Input(), INPUT_TYPE::shooting);
    EXPECT_FLOAT_EQ(MarkerScale(), 1.7f);
    EXPECT_TRUE(manager->bSupporting);
    EXPECT_TRUE(soldier->objHandToThrow->ActiveSelf());  // the soldier's throwing hand

    // Each wait of 0.06 s is meant to pass one step of the throw: the item is in flight after the
    // first, and bSupporting falls after the second.
    harness->StepSeconds(0.06f);
    ItemOfSupport* item = Flying(c.support);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->vFrom, c.start);
    EXPECT_EQ(item->vTo, c.target);
    harness->StepSeconds(0.06f);
    EXPECT_FALSE(manager->bSupporting);
    EXPECT_EQ(Marker(), (Vector2{100.0f, 100.0f}));
    const std::vector<std::string> played = harness->PlayedSounds();
    const std::vector<std::string> sounds(played.begin() + static_cast<long>(soundsBefore),
                                          played.end());
    // Names are compared whole, so sfx_throw_big_bomb does not count as sfx_throw; the big bomb
    // plays both.
    EXPECT_EQ(CountSounds(sounds, "sfx_throw"), 1);
    EXPECT_EQ(CountSounds(sounds, "sfx_throw_big_bomb"), c.bigBombSound ? 1 : 0);

    // fSpeed is the share of the flight covered in a second, so a speed of 2 would take 0.5 s.
    const float flight = 1.0f / item->fSpeed;
    harness->StepSeconds(flight + 0.1f);
    ASSERT_EQ(recorder.landings.size(), 1u);
    const Landing& landing = recorder.landings[0];
    EXPECT_EQ(landing.support, c.support);
    ExpectNear(landing.point, c.target, 0.3f);  // the target, or a step past it on the curve
    EXPECT_GE(landing.time - released, flight);
    // The upper bound allows for both delays of the throw plus 0.05 s for the rounding to whole
    // frames.
    EXPECT_LE(landing.time - released, flight + 2 * TheSupportManager::kThrowStepDelay + 0.05f);
    EXPECT_EQ(Flying(c.support), nullptr) << "back in its pool";
    TearDown();
  }
}

TEST_F(SupportTest, ChoosingATargetNeverFiresAndShootingResumesAfterTheThrow) {
  BuildWithSupports();
  Press(SUPPORT::grenade);
  Hold({1.0f, 0.0f}, 30);
  harness->HoldAtWorld({4.0f, 2.0f});  // the marker follows the finger
  ExpectNear(Marker(), {4.0f, 2.0f}, 1e-3f);
  harness->ReleaseAtWorld({4.0f, 2.0f});
  harness->StepSeconds(0.2f);
  EXPECT_EQ(Gun(0).Shots(), 0);
  // The throw keeps the point of the release, not the one where the touch began.
  EXPECT_EQ(manager->vInputOfPlayer, (Vector2{4.0f, 2.0f}));

  EXPECT_EQ(Input(), INPUT_TYPE::shooting);
  Tap({2.0f, 0.0f});
  EXPECT_EQ(Gun(0).Shots(), 1);
}

// The uses go from 2 to 1 to 0, yet only one grenade lands. The second release still returns the
// input to shooting, although the running throw turns it away.
TEST_F(SupportTest, AReleaseDuringARunningThrowThrowsNothingAndKeepsTheUseSpent) {
  BuildWithSupports({.grenade = 2});
  Press(SUPPORT::grenade);
  Tap({2.0f, 0.0f});
  ASSERT_TRUE(manager->bSupporting);
  Press(SUPPORT::grenade);  // two frames: the throw is still running
  Tap({-2.0f, -3.0f});
  // Only four frames have passed since the first release, about 0.07 s, so the throw has not
  // finished.
  ASSERT_TRUE(manager->bSupporting);
  EXPECT_EQ(Input(), INPUT_TYPE::shooting);
  EXPECT_EQ(UsesLeft(SUPPORT::grenade), 0);

  harness->StepSeconds(1.5f);
  EXPECT_EQ(recorder.landings.size(), 1u);
  EXPECT_FALSE(manager->bSupporting);
}

// The end of a throw sets the input back to shooting whatever was pressed meanwhile, so the freeze
// loses its chance to pick a target and its use is not given back.
TEST_F(SupportTest, APressDuringARunningThrowIsUndoneWhenTheThrowEnds) {
  BuildWithSupports({.grenade = 1, .freeze = 1});
  Press(SUPPORT::grenade);
  Tap({2.0f, 0.0f});
  Press(SUPPORT::freeze);
  EXPECT_EQ(Input(), INPUT_TYPE::using_support);
  harness->StepSeconds(0.1f);
  EXPECT_EQ(Input(), INPUT_TYPE::shooting);
  EXPECT_EQ(UsesLeft(SUPPORT::freeze), 0);  // lost
  harness->StepSeconds(1.5f);
  ASSERT_EQ(recorder.landings.size(), 1u);
  EXPECT_EQ(recorder.landings[0].support, SUPPORT::grenade);
}

// The second press replaces the support waiting for a target without a refund, so both are spent
// and reported but only the poison flies.
TEST_F(SupportTest, OnlyTheSupportPressedLastIsThrownButBothUsesAreSpent) {
  BuildWithSupports({.grenade = 1, .poison = 1});
  Press(SUPPORT::grenade);
  Press(SUPPORT::poison);
  EXPECT_EQ(UsesLeft(SUPPORT::grenade), 0);
  EXPECT_EQ(UsesLeft(SUPPORT::poison), 0);
  Tap({1.0f, 1.0f});
  harness->StepSeconds(1.5f);
  ASSERT_EQ(recorder.landings.size(), 1u);
  EXPECT_EQ(recorder.landings[0].support, SUPPORT::poison);
  EXPECT_EQ(SupportsReported(), (std::vector<std::string>{"grenade", "poison"}));
}

// The spin counts frames; the flight counts game time.
TEST_F(SupportTest, AFlyingItemKeepsSpinningButStandsStillWhileTimeIsStopped) {
  BuildWithSupports();
  Press(SUPPORT::grenade);
  Tap({2.0f, 0.0f});
  // By now the delays of the throw are over and the grenade is in mid-flight, well before its
  // landing.
  harness->StepSeconds(0.3f);
  ItemOfSupport* item = Flying(SUPPORT::grenade);
  ASSERT_NE(item, nullptr);
  World().time.SetScale(0.0f);
  const engine::Vector3 position = item->GetTransform().Position();
  const float spin = item->vEuler.z;
  // Frames still run at time scale 0, so ten of them turn the item by exactly 10 * kSpinPerFrame
  // while its position must not change at all.
  harness->StepFrames(10);
  EXPECT_EQ(item->GetTransform().Position(), position);
  EXPECT_FLOAT_EQ(item->vEuler.z, spin - 10 * ItemOfSupport::kSpinPerFrame);
  World().time.SetScale(1.0f);
  // Once time runs again the same flight goes on to its end, and the pause has caused no second
  // landing.
  harness->StepSeconds(1.0f);
  EXPECT_EQ(recorder.landings.size(), 1u);
}

}  // namespace
}  // namespace holdline_test
