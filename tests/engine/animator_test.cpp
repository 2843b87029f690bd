/*
 * Covers keyframe sampling, animator playback and the parsing of animation JSON. The sampling
 * tests call free functions on hand-made keys. The fixture tests build a small tree of scene
 * objects, load a controller from the test assets, drive it with Play, Advance or whole world
 * steps, and read the outcome back from the transforms, the sprite renderer and the log. The
 * parser tests need no scene: they pass literal JSON and compare the error text or the parsed
 * clip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"

namespace engine {
namespace {

TEST(AnimationKeys, InterpolateLinearlyAndHoldOutsideTheKeys) {
  // The first key sits at 0.5, not 0, so there is a stretch before it to test. At 0.75, halfway
  // from 0.5 to 1.0, {0, 0, 0} and {10, -4, 2} blend to {5, -2, 1}. At 1.5, halfway through the
  // second span, y goes from -4 to -2 and z from 2 to 1 while x stays 10.
  const std::vector<Keyframe> keys = {{0.5f, {0, 0, 0}}, {1.0f, {10, -4, 2}}, {2.0f, {10, 0, 0}}};
  struct Case {
    float time;
    Vector3 expected;
  } cases[] = {
      {0.0f, {0, 0, 0}},    // before the first key
      {0.5f, {0, 0, 0}},    // on a key
      {0.75f, {5, -2, 1}},  // halfway
      {1.5f, {10, -2, 1}},  // second span
      {2.0f, {10, 0, 0}},   // last key
      {9.0f, {10, 0, 0}},   // after the last key
  };
  for (const Case& c : cases) {
    Vector3 value = SampleKeys(keys, c.time);
    EXPECT_NEAR(value.x, c.expected.x, 1e-5) << "at " << c.time;
    EXPECT_NEAR(value.y, c.expected.y, 1e-5) << "at " << c.time;
    EXPECT_NEAR(value.z, c.expected.z, 1e-5) << "at " << c.time;
  }
  EXPECT_EQ(SampleKeys({{0.3f, {7, 0, 0}}}, 0.1f).x, 7) << "a single key is a constant";
}

// Sprites step instead of blending: a key holds from its own time, inclusive, up to the next one,
// so 0.19 still shows "a" and 0.2 already shows "b". Before the first key the first sprite is
// used.
TEST(AnimationKeys, SpriteFramesSwitchAtTheirTime) {
  const std::vector<SpriteKey> keys = {{0.1f, Sprite("a")}, {0.2f, Sprite("b")}};
  EXPECT_EQ(SampleSprite(keys, 0.0f).path, "a");
  EXPECT_EQ(SampleSprite(keys, 0.19f).path, "a");
  EXPECT_EQ(SampleSprite(keys, 0.2f).path, "b");
  EXPECT_EQ(SampleSprite(keys, 5.0f).path, "b");
}

// A fighter built from parts, animated by the test controller in assets/animations/engine_test.
class AnimatorFixture : public ::testing::Test {
 protected:
  AnimatorFixture() : world(WorldOptions{HOLDLINE_TEST_ASSETS, {}, 1}) {
    world.log.SetEcho(false);
    // The test of unknown names searches the captured log, so capture has to be on before any
    // animator call.
    world.log.SetCapture(true);
    fighter = &world.CreateObject("fighter");
    body = &world.CreateObject("body", fighter);
    arm = &world.CreateObject("arm", body);
    // A depth other than zero lets a test tell a clip that leaves z alone from one that writes 0
    // to it.
    body->GetTransform().localPosition = {0, 0, 0.25f};
    bodySprite = &body->AddComponent<SpriteRenderer>(Sprite("sprites/engine_test/idle"));
    controller = LoadAnimatorController(world.resources, "animations/engine_test/fighter");
    animator = &fighter->AddComponent<Animator>(controller);
  }

  Vector3 BodyPosition() const { return body->GetTransform().localPosition; }
  float ArmRotation() const { return arm->GetTransform().localRotation; }

  World world;
  // These point at objects the world handed out by reference. The fixture never deletes them, and
  // they are usable only while the world lives.
  SceneObject* fighter;
  SceneObject* body;
  SceneObject* arm;
  SpriteRenderer* bodySprite;
  std::shared_ptr<const AnimatorController> controller;
  Animator* animator;
};

// Nothing is played or advanced here, so the values seen are those the animator has straight after
// it is added.
TEST_F(AnimatorFixture, StartsInTheDefaultStateWithDefaultParameters) {
  EXPECT_EQ(animator->CurrentState(), "idle");
  EXPECT_EQ(animator->GetInteger("AnimationState"), 3);
  EXPECT_FALSE(animator->GetBool("isShooting"));
}

TEST_F(AnimatorFixture, PlayPosesNamedPartsAtTheNormalisedTime) {
  // Play writes the pose at once; no Advance is needed before reading the transforms. Its second
  // argument is a share of the clip, not seconds.
  animator->Play("idle", 0.5f);
  EXPECT_NEAR(BodyPosition().y, 0.5f, 1e-5);
  EXPECT_FLOAT_EQ(BodyPosition().z, 0.25f) << "[x, y] keys leave the depth alone";
  EXPECT_NEAR(ArmRotation(), 45.0f, 1e-4);

  animator->Play(0, 0.5f);  // by index: "strike"
  EXPECT_EQ(animator->CurrentState(), "strike");
  EXPECT_NEAR(BodyPosition().x, 0.5f, 1e-5);
  EXPECT_NEAR(BodyPosition().z, -0.5f, 1e-5) << "[x, y, z] keys set the depth";
  // The strike clip also scales the fighter, the object that carries the animator, and not just
  // its named parts. The x scale runs from 1 to 2, so half way it is 1.5.
  EXPECT_NEAR(fighter->GetTransform().localScale.x, 1.5f, 1e-5);
  EXPECT_NEAR(fighter->GetTransform().localScale.y, 0.75f, 1e-5);
  EXPECT_EQ(bodySprite->sprite.path, "sprites/engine_test/strike_b");
}

TEST_F(AnimatorFixture, SpeedsScaleTheClipTime) {
  struct Case {
    const char* state;
    float animatorSpeed;
    float seconds;
    float expectedNormalized;
  } cases[] = {
      {"idle", 1.0f, 0.25f, 0.25f}, {"idle", 2.0f, 0.25f, 0.5f},
      {"walk", 1.0f, 0.25f, 0.5f},   // the state's own speed is 2
      {"walk", 0.5f, 0.25f, 0.25f},  // both multiply
      {"idle", 0.0f, 0.25f, 0.0f},   // speed 0 holds the pose (a frozen zombie)
  };
  for (const Case& c : cases) {
    // Advance also follows transitions. The parameter must agree with the state being played, or
    // the animator would move to another state and the time measured would not be that of this
    // case.
    animator->SetInteger("AnimationState", std::string(c.state) == "walk" ? 2 : 3);  // stay
    animator->SetSpeed(c.animatorSpeed);
    // The cases share one animator, so each must start from 0 or it would carry on from the time
    // the previous case reached.
    animator->Play(c.state, 0.0f);
    animator->Advance(c.seconds);
    EXPECT_NEAR(animator->NormalizedTime(), c.expectedNormalized, 1e-5)
        << c.state << " at speed " << c.animatorSpeed;
    // At the times tried, the body's y equals the normalised time in both clips, so this proves
    // that the pose followed the clock.
    EXPECT_NEAR(BodyPosition().y, c.expectedNormalized, 1e-5) << c.state;
  }
}

TEST_F(AnimatorFixture, LoopingClipWrapsAround) {
  animator->Play("idle", 0.0f);
  // 1.25 seconds of a one-second clip is one full cycle and a quarter of the next, hence y = 0.25.
  animator->Advance(1.25f);
  EXPECT_EQ(animator->CurrentState(), "idle");
  EXPECT_NEAR(BodyPosition().y, 0.25f, 1e-5);
  EXPECT_FALSE(animator->IsFinished());
}

TEST_F(AnimatorFixture, ClipThatDoesNotLoopHoldsItsLastPoseAndSaysSoOnce) {
  // The fixture's own controller leaves strike when it ends. This one has a single state and no
  // transitions, so the animator has to stay there and the held pose can be observed.
  auto strikeOnly = std::make_shared<AnimatorController>(ParseAnimatorController(
      R"({ "states": [{ "name": "strike", "clip": "animations/engine_test/strike" }] })", "test",
      [&](const std::string& path) { return LoadAnimationClip(world.resources, path); }));
  Animator& single = world.CreateObject("single", body).AddComponent<Animator>(strikeOnly);
  std::vector<std::string> events;
  // Both listeners write to the same list, so the comparisons check the order of the calls as well
  // as their number.
  single.AddEventListener([&](const std::string& name) { events.push_back("event " + name); });
  single.AddFinishedListener([&](const std::string& state) { events.push_back("end " + state); });

  single.Play("strike", 0.0f);
  // The hit event lies at 0.25 s and the clip ends at 0.5 s. The running totals are 0.2 (nothing
  // yet), 0.4 (past the hit), 0.6 (past the end) and then far beyond, where neither call may come
  // again.
  single.Advance(0.2f);
  EXPECT_TRUE(events.empty());
  single.Advance(0.2f);
  EXPECT_EQ(events, (std::vector<std::string>{"event hit"}));
  single.Advance(0.2f);
  single.Advance(5.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"event hit", "end strike"}));
  EXPECT_TRUE(single.IsFinished());
  EXPECT_FLOAT_EQ(single.NormalizedTime(), 1.0f);
  EXPECT_FLOAT_EQ(single.GetTransform().localScale.x, 2.0f) << "the last pose holds";

  single.Play("strike", 0.0f);  // playing it again restarts it
  EXPECT_FALSE(single.IsFinished());
  EXPECT_FLOAT_EQ(single.GetTransform().localScale.x, 1.0f);
}

TEST_F(AnimatorFixture, AtEndTransitionLeavesAFinishedState) {
  animator->Play("strike", 0.0f);
  animator->Advance(0.3f);
  EXPECT_EQ(animator->CurrentState(), "strike");
  animator->Advance(0.3f);
  EXPECT_EQ(animator->CurrentState(), "idle");
  // The new state begins at 0: no part of the advance that finished strike is carried over into
  // idle.
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);
}

TEST_F(AnimatorFixture, LoopingEventsComeOnceACycle) {
  int hits = 0;
  animator->AddEventListener([&](const std::string&) { ++hits; });
  animator->SetBool("isShooting", true);  // stay in aim
  animator->Play("aim", 0.0f);            // the strike clip, looped
  animator->Advance(0.3f);
  // A single long advance must report each cycle it spans, not just the last: one hit from the
  // first call plus two from this one makes three.
  animator->Advance(1.0f);  // two more cycles pass 0.25 at 0.75 and 1.25
  EXPECT_EQ(hits, 3);
}

// One parameter change. The int carries both kinds of value; the test asks the controller which
// setter applies.
struct ParameterStep {
  const char* name;
  int value;  // bools as 0 / 1
};

// The state is compared only after the last step, so earlier steps serve to bring the animator
// into the situation described.
struct SelectionCase {
  const char* description;
  std::vector<ParameterStep> steps;  // each set, then one short advance
  const char* expectedState;
};

TEST_F(AnimatorFixture, ParametersSelectStates) {
  // Shooting leads to aim only while standing: with AnimationState at 1 the same bool leaves the
  // animator in idle. Walking wins from aim too, even though isShooting is still set.
  const SelectionCase cases[] = {
      {"walking", {{"AnimationState", 2}}, "walk"},
      {"walking, then standing", {{"AnimationState", 2}, {"AnimationState", 3}}, "idle"},
      {"shooting while standing", {{"isShooting", 1}}, "aim"},
      {"shooting while recoiling", {{"AnimationState", 1}, {"isShooting", 1}}, "idle"},
      {"shooting stops", {{"isShooting", 1}, {"isShooting", 0}}, "idle"},
      {"any state walks", {{"isShooting", 1}, {"AnimationState", 2}}, "walk"},
  };
  for (const SelectionCase& c : cases) {
    // Deactivating and reactivating restores the default state and parameters, which keeps one
    // case from leaking into the next.
    fighter->SetActive(false);  // starts over on the way back
    fighter->SetActive(true);
    for (const ParameterStep& step : c.steps) {
      // The setter has to match the declared kind, since SetInteger on a bool parameter only
      // warns. The result of FindParameter is used directly as an index, so names in the table
      // must exist in the controller.
      if (controller->parameters[controller->FindParameter(step.name)].isBool) {
        animator->SetBool(step.name, step.value != 0);
      } else {
        animator->SetInteger(step.name, step.value);
      }
      // Each intermediate value needs its own advance to take effect. Without it, "walking, then
      // standing" would show the animator only the final 3 and idle would never be left.
      animator->Advance(0.01f);
    }
    EXPECT_EQ(animator->CurrentState(), c.expectedState) << c.description;
  }
}

TEST_F(AnimatorFixture, TransitionFromAnyStateDoesNotRestartTheStateItLeadsTo) {
  animator->SetInteger("AnimationState", 2);
  // An advance of zero lets the transition to walk happen before any clip time is counted. The
  // next two add 0.25 * 2 and 0.1 * 2, giving 0.7. The condition stays true all along, so a
  // transition that fired again would throw that time away.
  animator->Advance(0.0f);
  animator->Advance(0.25f);
  animator->Advance(0.1f);
  EXPECT_EQ(animator->CurrentState(), "walk");
  EXPECT_NEAR(animator->NormalizedTime(), 0.7f, 1e-5);
}

TEST_F(AnimatorFixture, ComingBackActiveStartsOver) {
  animator->SetInteger("AnimationState", 2);
  animator->Advance(0.3f);
  fighter->SetActive(false);
  fighter->SetActive(true);
  // No Play or Advance follows the reactivation: state, parameters and the pose itself are all
  // reset by becoming active.
  EXPECT_EQ(animator->CurrentState(), "idle");
  EXPECT_EQ(animator->GetInteger("AnimationState"), 3);
  EXPECT_FLOAT_EQ(BodyPosition().y, 0.0f);
}

TEST_F(AnimatorFixture, UnknownStatesAndParametersWarnAndChangeNothing) {
  // Idle at 0.5 is a position that a restart would visibly lose, so it shows whether any of the
  // calls below disturbed playback.
  animator->Play("idle", 0.5f);
  animator->Play("dance", 0.0f);
  animator->Play(7, 0.0f);
  animator->SetInteger("isShooting", 1);  // a bool, not an integer
  animator->SetBool("nothing", true);
  EXPECT_EQ(animator->CurrentState(), "idle");
  EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-5);
  EXPECT_FALSE(animator->GetBool("isShooting"));
  // Reading an unknown integer gives 0.
  EXPECT_EQ(animator->GetInteger("nothing"), 0);
  EXPECT_TRUE(world.log.Contains("no state dance", true));
  EXPECT_TRUE(world.log.Contains("no integer parameter isShooting", true));
}

TEST_F(AnimatorFixture, RunsOnScaledTimeSoAPauseHoldsThePose) {
  animator->Play("idle", 0.0f);
  world.time.SetScale(0.0f);
  for (int i = 0; i < 30; ++i)
    world.Step();
  EXPECT_FLOAT_EQ(BodyPosition().y, 0.0f);
  world.time.SetScale(1.0f);
  for (int i = 0; i < 30; ++i)
    world.Step();
  // Thirty steps move the one-second clip by half, so a step is 1/60 s. The tolerance is wider
  // than elsewhere because thirty small additions gather rounding error.
  EXPECT_NEAR(BodyPosition().y, 0.5f, 1e-3);
}

TEST(AnimationData, FaultsNameTheFileAndTheField) {
  // Acts as a loader whose file is absent, throwing the same error type the parsers use.
  auto noClips = [](const std::string& path) -> std::shared_ptr<const AnimationClip> {
    throw AnimationDataError(path + ": file not found");
  };
  // Accepts any path, so that the controller cases can fail only on the field they are about.
  auto anyClip = [](const std::string&) {
    return std::make_shared<const AnimationClip>(AnimationClip{"c", 1.0f, false, {}, {}});
  };
  struct Case {
    const char* json;
    const char* expected;
    bool controller;
  } cases[] = {
      {"[1]", "clip.json: (file): must be an object", false},
      {"{", "clip.json: (file): not valid JSON", false},
      {R"({})", "clip.json: tracks: missing", false},
      {R"({"tracks": [{"part": "a", "property": "colour", "keys": [[0, 1]]}]})",
       "clip.json: tracks[0].property: unknown property \"colour\"", false},
      {R"({"tracks": [{"part": "a", "property": "rotation", "keys": []}]})",
       "clip.json: tracks[0].keys: needs at least one key", false},
      {R"({"tracks": [{"part": "a", "property": "rotation", "keys": [[1, 0], [0, 5]]}]})",
       "clip.json: tracks[0].keys[1]: times must rise from 0", false},
      {R"({"tracks": [{"part": "a", "property": "scale", "keys": [[0, [1, 1, 1]]]}]})",
       "clip.json: tracks[0].keys[0][1]: must be [x, y]", false},
      {R"({"tracks": [{"part": "a", "property": "position", "keys": [[0, [1, 1, 1]], [1, [0, 0]]]}]})",
       "clip.json: tracks[0].keys: either every position key has z or none", false},
      {R"({"tracks": [{"property": "rotation", "keys": [[0, 0]]}]})",
       "clip.json: tracks[0].part: missing", false},
      {R"({"tracks": [], "events": [{"time": 0.1}]})", "clip.json: events[0].name: missing", false},
      {R"({"states": []})", "clip.json: states: needs at least one state", true},
      {R"({"states": [{"name": "a", "clip": "x"}, {"name": "a", "clip": "x"}]})",
       "clip.json: states[1].name: used twice", true},
      {R"({"states": [{"name": "a", "clip": "x"}], "default": "b"})",
       "clip.json: default: unknown state b", true},
      {R"({"states": [{"name": "a", "clip": "x"}], "transitions": [{"from": "any", "to": "a"}]})",
       "clip.json: transitions[0]: needs conditions", true},
      {R"({"states": [{"name": "a", "clip": "x"}],
           "transitions": [{"from": "any", "to": "a", "when": [{"parameter": "p", "equals": 1}]}]})",
       "clip.json: transitions[0].when[0].parameter: unknown parameter p", true},
      {R"({"parameters": {"b": false}, "states": [{"name": "a", "clip": "x"}],
           "transitions": [{"from": "any", "to": "a", "when": [{"parameter": "b", "less": 1}]}]})",
       "clip.json: transitions[0].when[0].less: a bool parameter", true},
      {R"({"parameters": {"n": 1.5}, "states": [{"name": "a", "clip": "x"}]})",
       "clip.json: parameters.n: must be an integer or true/false", true},
  };
  // "clip.json" is only the name to be quoted in messages; the text parsed comes from the table.
  // Paths count from 0, so in [[1, 0], [0, 5]] it is keys[1] that is blamed, its time 0 coming
  // after 1.
  for (const Case& c : cases) {
    try {
      if (c.controller) {
        ParseAnimatorController(c.json, "clip.json", anyClip);
      } else {
        ParseAnimationClip(c.json, "clip.json");
      }
      // Reached only when the parser did not throw. ADD_FAILURE records the failure and lets the
      // remaining cases run.
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const AnimationDataError& error) {
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
          << error.what() << "\nexpected: " << c.expected;
    }
  }
  // The JSON itself is valid here, so the error has to come from the loader and pass out through
  // the parser.
  EXPECT_THROW(ParseAnimatorController(R"({"states": [{"name": "a", "clip": "x"}]})", "c", noClips),
               AnimationDataError);
}

TEST(AnimationData, LengthDefaultsToTheLastKeyOrEvent) {
  AnimationClip clip = ParseAnimationClip(
      R"({"tracks": [{"part": "", "property": "rotation", "keys": [[0, 0], [0.4, 1]]}],
          "events": [{"time": 0.6, "name": "e"}]})",
      "c");
  // With no length given, the later of the last key (0.4) and the last event (0.6) decides.
  EXPECT_FLOAT_EQ(clip.length, 0.6f);
  EXPECT_FALSE(clip.loop);
}

}  // namespace
}  // namespace engine
