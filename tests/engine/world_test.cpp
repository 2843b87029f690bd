/*
 * Checks how a world keeps its objects: when destroyed objects go, what a change of scene
 * replaces, how objects and components are found, and how transforms combine. Destroying an object
 * and loading a scene are requests that a frame carries out, so those tests make the request, step
 * the harness and then look at the result. Small components write their Update and OnDestroy calls
 * to a shared journal, whose order shows what ran and when. Look-ups and transforms act at once,
 * so their tests step no frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "engine/world.h"
#include "support/harness.h"

namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Logs its calls as the object's name and the method, such as "logo.Update". The name is read at
// the time of the call, so it has to be still available in OnDestroy.
class Journaled : public engine::Behaviour {
 public:
  Journaled(std::vector<std::string>& journal) : journal_(journal) {}
  void Update() override { journal_.push_back(Object().Name() + ".Update"); }
  void OnDestroy() override { journal_.push_back(Object().Name() + ".OnDestroy"); }

 protected:
  // Held by reference and written to in OnDestroy, so the journal must outlive the component.
  std::vector<std::string>& journal_;
};

// Destroys a victim and then itself from its first Update.
class Destroyer : public Journaled {
 public:
  Destroyer(std::vector<std::string>& journal, engine::SceneObject& victim)
      : Journaled(journal), victim_(victim) {}
  // Both requests are queued, so the victim and this object stay valid to the end of the frame. As
  // the component goes together with its victim, it never runs again with a dead reference.
  void Update() override {
    Journaled::Update();
    GetWorld().Destroy(victim_);
    GetWorld().Destroy(Object());
  }

 private:
  engine::SceneObject& victim_;
};

class WorldTest : public ::testing::Test {
 protected:
  // Gives the names in the world's own order of roots, which the tests compare as it stands.
  std::vector<std::string> RootNames() const {
    std::vector<std::string> names;
    for (auto* root : world.Roots())
      names.push_back(root->Object().Name());
    return names;
  }
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  holdline_test::Harness harness;
  // Must stay below the harness: members are initialised in the order they are declared, and this
  // one calls the harness.
  engine::World& world = harness.World();
};

TEST_F(WorldTest, ObjectsDestroyedDuringUpdateFinishTheFrameAndThenGo) {
  auto& victim = world.CreateObject("victim");
  auto& destroyer = world.CreateObject("destroyer");
  destroyer.AddComponent<Destroyer>(journal, victim);
  // Added after the Destroyer although its object was made first. Updates follow the order in
  // which components were added, so the victim is already condemned when its turn comes, and it
  // must still update.
  victim.AddComponent<Journaled>(journal);
  auto& bystander = world.CreateObject("bystander");
  bystander.AddComponent<Journaled>(journal);

  harness.StepFrames(2);
  // The first five entries belong to frame one: three updates, then the two removals in the order
  // they were asked for. The last is frame two, where the bystander is alone.
  EXPECT_THAT(journal, ElementsAre("destroyer.Update", "victim.Update", "bystander.Update",
                                   "victim.OnDestroy", "destroyer.OnDestroy", "bystander.Update"));
  EXPECT_THAT(RootNames(), ElementsAre("bystander"));
}

// Destroys objects from OnDestroy, including one that is already going.
class ChainDestroyer : public Journaled {
 public:
  using Journaled::Journaled;
  // Left null on the last link of the chain, where destroying it must do nothing.
  engine::SceneObject* next = nullptr;
  void OnDestroy() override {
    Journaled::OnDestroy();
    GetWorld().Destroy(next);
    // This object is already on its way out. Asking again must not bring a second OnDestroy.
    GetWorld().Destroy(Object());
  }
};

TEST_F(WorldTest, DestroyFromOnDestroyIsCarriedOutInTheSameFrame) {
  auto& first = world.CreateObject("first");
  auto& second = world.CreateObject("second");
  auto& child = world.CreateObject("child", &second);
  // The chain runs from first to child to second, and second is the child's parent. So a parent is
  // condemned from the OnDestroy of its own child, and one frame has to follow the chain to its
  // end.
  first.AddComponent<ChainDestroyer>(journal).next = &child;
  child.AddComponent<ChainDestroyer>(journal).next = &second;
  second.AddComponent<ChainDestroyer>(journal);
  world.Destroy(first);
  harness.StepFrames(1);
  EXPECT_EQ(world.ObjectCount(), 0u);
  // Each object updates once, even first, which was condemned before the frame, and each gets
  // exactly one OnDestroy. The order is left open.
  EXPECT_THAT(journal,
              UnorderedElementsAre("first.Update", "second.Update", "child.Update",
                                   "first.OnDestroy", "child.OnDestroy", "second.OnDestroy"));
}

TEST_F(WorldTest, SceneChangeReplacesEverythingButKeptObjects) {
  world.RegisterScene("Menu", [this](engine::World& w) {
    auto& manager = w.CreateObject("manager");
    manager.KeepAcrossScenes();
    w.CreateObject("managerPart", &manager);
    w.CreateObject("logo").AddComponent<Journaled>(journal);
    auto& panel = w.CreateObject("panel");
    auto& popup = w.CreateObject("popup", &panel);
    popup.KeepAcrossScenes();  // a child is carried over as a root
  });
  world.RegisterScene("Gameplay", [](engine::World& w) { w.CreateObject("soldier"); });

  world.LoadScene("Menu");
  // The request alone changes nothing; the scene is built during the next step.
  EXPECT_EQ(world.ActiveSceneName(), "");
  harness.StepFrames(1);
  EXPECT_EQ(world.ActiveSceneName(), "Menu");
  // The popup is listed as a root while Menu is still the active scene, so it has left the panel
  // before any scene change.
  EXPECT_THAT(RootNames(), ElementsAre("manager", "logo", "panel", "popup"));

  world.LoadScene("Gameplay");
  harness.StepFrames(1);
  EXPECT_EQ(world.ActiveSceneName(), "Gameplay");
  // Kept roots stay in their order and come before those of the new scene. The popup survives
  // although the panel it was made under is gone.
  EXPECT_THAT(RootNames(), ElementsAre("manager", "popup", "soldier"));
  EXPECT_NE(world.Find("manager/managerPart"), nullptr);
  EXPECT_THAT(journal, ElementsAre("logo.Update", "logo.OnDestroy"));
}

TEST_F(WorldTest, UnknownSceneIsReportedAndNothingChanges) {
  world.CreateObject("stays");
  world.LoadScene("Nowhere");
  harness.StepFrames(1);
  EXPECT_THAT(RootNames(), ElementsAre("stays"));
  // A wrong name ends in the log instead of an exception, and the present scene stays.
  EXPECT_TRUE(harness.Logged("LoadScene: no scene named Nowhere"));
}

TEST_F(WorldTest, InstantiatingAMissingTemplateFailsNamingIt) {
  const engine::Template missing = world.GetTemplate("Levels/Level_99");
  // Asking for a missing template is allowed; the failure comes when it is instantiated. The empty
  // template still carries the name it was asked for, which the message needs, but comparison
  // ignores that name.
  EXPECT_FALSE(missing.Valid());
  EXPECT_EQ(missing, engine::Template()) << "every empty template is the same as no template";
  try {
    world.Instantiate(missing, {1.0f, 2.0f, 0.0f}, 0.0f);
    ADD_FAILURE() << "an empty template was instantiated";
  } catch (const std::logic_error& fault) {
    EXPECT_THAT(fault.what(), ::testing::HasSubstr("\"Levels/Level_99\""));
  }
  EXPECT_THROW(world.Instantiate(engine::Template()), std::logic_error);
}

TEST_F(WorldTest, FindFollowsPathsOfNames) {
  auto& hud = world.CreateObject("Hud");
  auto& bar = world.CreateObject("Bar", &hud);
  auto& fill = world.CreateObject("Fill", &bar);
  fill.SetActive(false);
  EXPECT_EQ(world.Find("Hud"), &hud);
  EXPECT_EQ(world.Find("Hud/Bar/Fill"), &fill);
  EXPECT_EQ(hud.GetTransform().Find("Bar/Fill"), &fill.GetTransform());
  // A path names each level and starts at a root: it can neither skip Bar nor begin at it.
  // Inactive objects such as Fill are found too.
  EXPECT_EQ(world.Find("Hud/Fill"), nullptr);
  EXPECT_EQ(world.Find("Bar"), nullptr);
}

TEST_F(WorldTest, ComponentSearchInChildrenSkipsInactiveUnlessAsked) {
  auto& root = world.CreateObject("root");
  auto& hidden = world.CreateObject("hidden", &root);
  auto& shown = world.CreateObject("shown", &root);
  hidden.SetActive(false);
  auto& inHidden = hidden.AddComponent<Journaled>(journal);
  auto& inShown = shown.AddComponent<Journaled>(journal);
  EXPECT_EQ(root.GetComponentInChildren<Journaled>(), &inShown);
  // With inactive objects included, the hidden child wins because it is the earlier sibling.
  EXPECT_EQ(root.GetComponentInChildren<Journaled>(true), &inHidden);
  EXPECT_THAT(root.GetComponentsInChildren<Journaled>(true), ElementsAre(&inHidden, &inShown));
  // The search upwards begins at the object itself.
  EXPECT_EQ(inShown.Object().GetComponentInParent<Journaled>(), &inShown);
}

// A look-up by class finds a component of that class or of one derived from it, and nothing
// else, whether the class is final (found by its tag), an engine family (by its mark) or any other
// base (the run-time cast).
TEST_F(WorldTest, ComponentLookUpsFollowTheClassHierarchy) {
  auto& object = world.CreateObject("object");
  auto& destroyer = object.AddComponent<Destroyer>(journal, object);  // no frame runs
  auto& image = object.AddComponent<engine::Image>();
  auto& button = object.AddComponent<engine::Button>();
  EXPECT_EQ(object.GetComponent<Destroyer>(), &destroyer);
  EXPECT_EQ(object.GetComponent<Journaled>(), &destroyer) << "a base of its own class";
  EXPECT_EQ(object.GetComponent<engine::Behaviour>(), &destroyer) << "an engine family";
  EXPECT_EQ(object.GetComponent<engine::Graphic>(), &image);
  EXPECT_EQ(object.GetComponent<engine::Image>(), &image);
  EXPECT_EQ(object.GetComponent<engine::Text>(), nullptr) << "a sibling class";
  EXPECT_EQ(object.GetComponent<engine::Selectable>(), &button);
  EXPECT_EQ(object.GetComponent<engine::ScrollView>(), nullptr);
  // Three components were added and three are counted, so the transform is not one of them.
  EXPECT_EQ(object.GetComponents<engine::Component>().size(), 3u);
  const engine::Component& asComponent = image;
  EXPECT_EQ(engine::ComponentAs<const engine::Image>(&asComponent), &image);
  EXPECT_EQ(engine::ComponentAs<const engine::Behaviour>(&asComponent), nullptr);
}

// --- Transform ---

TEST_F(WorldTest, WorldPlacementComposesDownTheHierarchy) {
  auto& parent = world.CreateObject("parent");
  auto& child = world.CreateObject("child", &parent);
  parent.GetTransform().localPosition = {2.0f, 1.0f, 5.0f};
  parent.GetTransform().localRotation = 90.0f;
  parent.GetTransform().localScale = {2.0f, 2.0f};
  child.GetTransform().localPosition = {1.0f, 0.0f, 1.0f};

  // The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by (2,
  // 1) to (2, 3). Depth is just added, 5 + 1 = 6, without scale or rotation.
  engine::Vector3 p = child.GetTransform().Position();
  EXPECT_NEAR(p.x, 2.0f, 1e-5f);
  EXPECT_NEAR(p.y, 3.0f, 1e-5f);
  EXPECT_NEAR(p.z, 6.0f, 1e-5f);
  EXPECT_FLOAT_EQ(child.GetTransform().Rotation(), 90.0f);
  EXPECT_EQ(child.GetTransform().Scale(), (engine::Vector2{2.0f, 2.0f}));

  // SetPosition takes a place in the world and has to undo the parent's move, turn and scale to
  // find the local one.
  child.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
  engine::Vector3 back = child.GetTransform().Position();
  EXPECT_NEAR(back.x, 0.0f, 1e-5f);
  EXPECT_NEAR(back.y, 0.0f, 1e-5f);

  // Moving to a new parent keeps the world place by default.
  child.GetTransform().SetPosition({4.0f, -1.0f, 0.0f});
  // Without a parent the local values are the world's, so they can be read directly. The 90
  // degrees that came from the parent are now the child's own.
  child.GetTransform().SetParent(nullptr);
  EXPECT_NEAR(child.GetTransform().localPosition.x, 4.0f, 1e-5f);
  EXPECT_NEAR(child.GetTransform().localPosition.y, -1.0f, 1e-5f);
  EXPECT_NEAR(child.GetTransform().localRotation, 90.0f, 1e-5f);
}

TEST_F(WorldTest, SiblingOrderCanBeChanged) {
  auto& parent = world.CreateObject("parent");
  auto& a = world.CreateObject("a", &parent);
  auto& b = world.CreateObject("b", &parent);
  auto& c = world.CreateObject("c", &parent);
  // From a, b, c this makes b, c, a; moving c to index 0 then gives c, b, a.
  a.GetTransform().SetAsLastSibling();
  EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 2);
  c.GetTransform().SetSiblingIndex(0);
  EXPECT_EQ(&parent.GetTransform().GetChild(0), &c.GetTransform());
  EXPECT_EQ(&parent.GetTransform().GetChild(1), &b.GetTransform());
  EXPECT_EQ(&parent.GetTransform().GetChild(2), &a.GetTransform());
}

TEST_F(WorldTest, ParentingUnderOwnDescendantIsRefused) {
  auto& parent = world.CreateObject("parent");
  auto& child = world.CreateObject("child", &parent);
  // Accepting this would make a loop in which neither object has a root above it. The call is
  // ignored and both links stay as they were.
  parent.GetTransform().SetParent(&child.GetTransform());
  EXPECT_EQ(parent.GetTransform().Parent(), nullptr);
  EXPECT_EQ(child.GetTransform().Parent(), &parent.GetTransform());
}

}  // namespace
