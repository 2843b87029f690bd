/*
 * Pins down the order in which a world calls its behaviours, from Awake to OnDestroy. A Recorder
 * appends each call it receives to a journal shared by the fixture; a test changes objects or
 * steps frames, then takes the journal and compares it with the exact sequence expected. Checks
 * made before a step show what happens at once inside a call such as SetActive, and those after it
 * show what waits for the frame. The remaining tests use Authored to see which field values a
 * template's component has when it awakes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"
#include "support/harness.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes every lifecycle call into a shared journal as "name.Call".
class Recorder : public engine::Behaviour {
 public:
  // The journal is held by reference and must outlive the recorder, since OnDestroy may write to
  // it as late as the world's teardown.
  Recorder(std::vector<std::string>& journal, std::string name)
      : journal_(journal), name_(std::move(name)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* call) { journal_.push_back(name_ + "." + call); }
  std::vector<std::string>& journal_;
  std::string name_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // Empties the journal as it returns it, so each expectation covers just the calls made since the
  // previous Take.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  holdline_test::Harness harness;
  // Bound to the harness's world, so it has to be declared after harness: members are initialised
  // in declaration order.
  engine::World& world = harness.World();
};

TEST_F(LifecycleTest, ComponentOnActiveObjectAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
  auto& object = world.CreateObject("a");
  object.AddComponent<Recorder>(journal, "a");
  // No frame has been stepped yet, so both calls came from within AddComponent.
  EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));

  harness.StepFrames(1);
  EXPECT_THAT(Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
  harness.StepFrames(1);
  EXPECT_THAT(Take(), ElementsAre("a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivationAndTogglesEnableAfterwards) {
  auto& object = world.CreateObject("a");
  object.SetActive(false);
  object.AddComponent<Recorder>(journal, "a");
  harness.StepFrames(1);
  EXPECT_THAT(Take(), IsEmpty());

  object.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnEnable"));
  object.SetActive(true);  // no change, no call
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(LifecycleTest, ActivityPropagatesThroughTheHierarchy) {
  auto& parent = world.CreateObject("parent");
  auto& child = world.CreateObject("child", &parent);
  auto& grandchild = world.CreateObject("grandchild", &child);
  parent.SetActive(false);
  child.AddComponent<Recorder>(journal, "child");
  grandchild.AddComponent<Recorder>(journal, "grandchild");

  // The child's own flag stays true while the parent is off; ActiveInHierarchy combines it with
  // the ancestors' flags.
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_THAT(Take(), IsEmpty());

  parent.SetActive(true);
  // The walk goes from parent to child, and an object gets both its calls before its descendants
  // get theirs.
  EXPECT_THAT(Take(), ElementsAre("child.Awake", "child.OnEnable", "grandchild.Awake",
                                  "grandchild.OnEnable"));

  child.SetActive(false);
  EXPECT_THAT(Take(), ElementsAre("child.OnDisable", "grandchild.OnDisable"));

  // Turning the parent off and on again leaves the switched-off child alone.
  parent.SetActive(false);
  parent.SetActive(true);
  // The child's own flag has been off since the step above, so the parent's changes alter nothing
  // below it and no call is due.
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_FALSE(grandchild.ActiveInHierarchy());
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDisables) {
  auto& shelf = world.CreateObject("shelf");
  shelf.SetActive(false);
  auto& item = world.CreateObject("item");
  item.AddComponent<Recorder>(journal, "item");
  // Drops the Awake and OnEnable of the setup so that the next check sees the reparenting alone.
  Take();

  item.GetTransform().SetParent(&shelf.GetTransform());
  // SetParent itself delivers the call, without a frame. The item's own flag is untouched, which
  // is why moving it back to the root enables it again.
  EXPECT_THAT(Take(), ElementsAre("item.OnDisable"));
  item.GetTransform().SetParent(nullptr);
  EXPECT_THAT(Take(), ElementsAre("item.OnEnable"));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButIsNotEnabledOrUpdated) {
  auto& object = world.CreateObject("a");
  object.SetActive(false);
  auto& recorder = object.AddComponent<Recorder>(journal, "a");
  recorder.SetEnabled(false);
  object.SetActive(true);
  harness.StepFrames(1);
  // Awake depends on the object being active, while OnEnable, Start and the updates also need the
  // behaviour to be enabled.
  EXPECT_THAT(Take(), ElementsAre("a.Awake"));

  recorder.SetEnabled(true);
  harness.StepFrames(1);
  EXPECT_THAT(Take(), ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

// Enables another behaviour from inside its Update.
class Enabler : public engine::Behaviour {
 public:
  explicit Enabler(engine::SceneObject& target) : target_(target) {}
  // Runs every frame, but after the first the target is already active and the call does nothing,
  // so the second frame adds no further OnEnable.
  void Update() override { target_.SetActive(true); }

 private:
  engine::SceneObject& target_;
};

TEST_F(LifecycleTest, BehaviourEnabledDuringUpdateStartsInTheNextFrame) {
  auto& late = world.CreateObject("late");
  late.SetActive(false);
  late.AddComponent<Recorder>(journal, "late");
  world.CreateObject("enabler").AddComponent<Enabler>(late);

  harness.StepFrames(1);
  // Awake and OnEnable come at once from SetActive, but the newcomer gets neither Start nor
  // LateUpdate in the frame that enabled it.
  EXPECT_THAT(Take(), ElementsAre("late.Awake", "late.OnEnable"));
  harness.StepFrames(1);
  EXPECT_THAT(Take(), ElementsAre("late.Start", "late.Update", "late.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameWithDisableThenDestroy) {
  auto& parent = world.CreateObject("parent");
  auto& child = world.CreateObject("child", &parent);
  parent.AddComponent<Recorder>(journal, "parent");
  child.AddComponent<Recorder>(journal, "child").SetEnabled(false);
  harness.StepFrames(1);
  Take();

  world.Destroy(parent);
  world.Destroy(child);  // already going with its parent: harmless
  // Destroy only marks the object: it can still be found, and the mark already covers the child.
  EXPECT_EQ(world.Find("parent"), &parent);
  EXPECT_TRUE(child.IsDestroyed());

  harness.StepFrames(1);
  // The disabled child had no OnEnable, so it gets no OnDisable, only OnDestroy.
  EXPECT_THAT(Take(), ElementsAre("parent.Update", "parent.LateUpdate", "parent.OnDisable",
                                  "parent.OnDestroy", "child.OnDestroy"));
  EXPECT_EQ(world.Find("parent"), nullptr);
  EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, NeverActivatedObjectIsDestroyedWithoutCallbacks) {
  auto& object = world.CreateObject("a");
  object.SetActive(false);
  object.AddComponent<Recorder>(journal, "a");
  world.Destroy(object);
  harness.StepFrames(1);
  // OnDestroy is paired with Awake: a behaviour that never awoke has nothing to undo and hears
  // nothing.
  EXPECT_THAT(Take(), IsEmpty());
}

// Remembers the authored field as Awake saw it.
class Authored : public engine::Behaviour {
 public:
  void Awake() override { speedSeenInAwake = speed; }
  float speed = 0.0f;
  // Starts at -1, which is neither the default speed of 0 nor a value the tests author, so a
  // failure tells an Awake that never ran from one that ran too early.
  float speedSeenInAwake = -1.0f;
};

TEST_F(LifecycleTest, TemplateFieldsAreSetBeforeAwake) {
  auto templ = world.RegisterTemplate(
      "Runner", [](engine::World& w, engine::SceneObject* parent) -> engine::SceneObject& {
        auto& root = w.CreateObject("Runner", parent);
        auto& legs = w.CreateObject("Legs", &root);
        // The speed is set after AddComponent returns. On a plain active object Awake would
        // already have run and seen 0, so Instantiate has to hold it back until the builder is
        // done.
        legs.AddComponent<Authored>().speed = 2.5f;
        return root;
      });
  auto& runner = world.Instantiate(world.GetTemplate("Runner"), {3.0f, 1.0f, 1.0f}, 90.0f);

  EXPECT_TRUE(templ == world.GetTemplate("Runner"));
  // An unknown name yields a handle that is not valid, which callers can test for.
  EXPECT_FALSE(world.GetTemplate("Walker").Valid());
  auto* legs = runner.GetTransform().Find("Legs");
  ASSERT_NE(legs, nullptr);
  EXPECT_EQ(legs->Object().GetComponent<Authored>()->speedSeenInAwake, 2.5f);
  EXPECT_EQ(runner.GetTransform().Position(), (engine::Vector3{3.0f, 1.0f, 1.0f}));
  EXPECT_FLOAT_EQ(runner.GetTransform().Rotation(), 90.0f);
}

TEST_F(LifecycleTest, TemplateBuiltInactiveAwakesWhenFirstActivated) {
  world.RegisterTemplate("Pooled",
                         [](engine::World& w, engine::SceneObject* parent) -> engine::SceneObject& {
                           auto& root = w.CreateObject("Pooled", parent);
                           root.AddComponent<Authored>().speed = 1.0f;
                           // Switched off while Awake is still held back, so finishing the
                           // template must not awaken it; the first SetActive(true) does.
                           root.SetActive(false);
                           return root;
                         });
  auto& pooled = world.Instantiate(world.GetTemplate("Pooled"));
  auto* authored = pooled.GetComponent<Authored>();
  EXPECT_FALSE(authored->HasAwoken());
  pooled.SetActive(true);
  EXPECT_TRUE(authored->HasAwoken());
}

TEST_F(LifecycleTest, WorldTeardownDeliversOnDestroy) {
  // Declared outside the block because the inner world writes its last entries while the block is
  // closing.
  std::vector<std::string> outlived;
  {
    holdline_test::Harness other;
    other.World().CreateObject("manager").AddComponent<Recorder>(outlived, "manager");
  }
  // No frame was stepped, so there is no Start; teardown still disables before it destroys.
  EXPECT_THAT(outlived, ElementsAre("manager.Awake", "manager.OnEnable", "manager.OnDisable",
                                    "manager.OnDestroy"));
}

}  // namespace
