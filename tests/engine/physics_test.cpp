/*
 * Checks the two services of the physics world: finding the collider under a point, and telling
 * behaviours when a trigger is entered. Tests place boxes and circles in a harness world, then
 * either query a point directly or step frames so that contacts are worked out. Toucher journals
 * each entry as "self<-other", which shows who was told, in what order and how often.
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

class PhysicsTest : public ::testing::Test {
 protected:
  // The size is the full width and height, centred on the position: {4, 4} at the origin covers -2
  // to 2 on both axes.
  engine::SceneObject& Box(std::string name, engine::Vector3 at, engine::Vector2 size) {
    auto& o = world.CreateObject(std::move(name));
    o.GetTransform().localPosition = at;
    o.AddComponent<engine::BoxCollider>(size);
    return o;
  }
  holdline_test::Harness harness;
  engine::World& world = harness.World();
};

TEST_F(PhysicsTest, PointTestReturnsTheNearestColliderUnderThePoint) {
  // The smaller z is the nearer: front at -1 wins over back at 5 where they overlap, although back
  // was created first.
  auto& back = Box("back", {0, 0, 5}, {4, 4});
  auto& front = Box("front", {0.5f, 0, -1}, {2, 2});
  front.SetTag("isTutorial");
  auto& ring = world.CreateObject("ring");
  ring.GetTransform().localPosition = {5, 0, 0};
  ring.AddComponent<engine::CircleCollider>(1.0f);

  EXPECT_EQ(&world.physics.PointTest({0.0f, 0.0f})->Object(), &front);
  EXPECT_EQ(world.physics.PointTest({0.0f, 0.0f})->Tag(), "isTutorial");
  // Front covers x from -0.5 to 1.5, so this point misses it and falls through to back.
  EXPECT_EQ(&world.physics.PointTest({-1.8f, 1.8f})->Object(), &back);
  EXPECT_EQ(&world.physics.PointTest({5.7f, 0.0f})->Object(), &ring);
  // The point is 0.8 off the centre on both axes, a distance of about 1.13, which is beyond the
  // radius of 1.
  EXPECT_EQ(world.physics.PointTest({5.8f, 0.8f}), nullptr);  // inside the box round it only
  EXPECT_EQ(world.physics.PointTest({20.0f, 0.0f}), nullptr);

  front.SetActive(false);
  // No frame is needed: an inactive object or a disabled collider drops out of queries at once.
  EXPECT_EQ(&world.physics.PointTest({0.0f, 0.0f})->Object(), &back);
  back.GetComponent<engine::BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(world.physics.PointTest({0.0f, 0.0f}), nullptr);
}

TEST_F(PhysicsTest, ScaleAndOffsetPlaceTheShape) {
  auto& o = Box("scaled", {0, 0, 0}, {1, 1});
  o.GetTransform().localScale = {4, 2};
  o.GetComponent<engine::BoxCollider>()->offset = {1, 0};
  // The offset is scaled too: 1 times 4 puts the centre at x = 4. The box is then 4 by 2, covering
  // x from 2 to 6 and y from -1 to 1.
  EXPECT_NE(world.physics.PointTest({5.9f, 0.9f}), nullptr);
  EXPECT_EQ(world.physics.PointTest({1.9f, 0.0f}), nullptr);
}

// Remembers whom it touched.
class Toucher : public engine::Behaviour {
 public:
  explicit Toucher(std::vector<std::string>& journal) : journal_(journal) {}
  void OnTriggerEnter(engine::Collider& other) override {
    journal_.push_back(Object().Name() + "<-" + other.Object().Name());
  }

 private:
  std::vector<std::string>& journal_;
};

// Walks left at a fixed speed.
class Walker : public engine::Behaviour {
 public:
  float speed = 6.0f;
  void Update() override { GetTransform().localPosition.x -= speed * GetWorld().time.Delta(); }
};

TEST_F(PhysicsTest, TriggerEnterFiresOnceForBothWhenAMovingColliderArrives) {
  std::vector<std::string> journal;
  auto& area = Box("area", {0, 0, 0}, {2, 10});
  area.GetComponent<engine::BoxCollider>()->isTrigger = true;
  area.AddComponent<Toucher>(journal);
  // A second collider on the area's own object never touches it.
  area.AddComponent<engine::BoxCollider>(engine::Vector2{2, 10});

  auto& zombie = world.CreateObject("zombie");
  zombie.GetTransform().localPosition = {5, 0, 0};
  zombie.AddComponent<engine::CircleCollider>(0.5f);
  zombie.AddComponent<Toucher>(journal);
  auto& walker = zombie.AddComponent<Walker>();

  harness.StepFrames(20);  // 0.1 units a frame: at x = 3, not there yet
  EXPECT_THAT(journal, IsEmpty());
  // The area reaches to x = 1 and the circle's radius is 0.5, so they meet near x = 1.5, about 35
  // frames after the start.
  harness.StepFrames(20);  // at x = 1, inside for the last few frames
  walker.speed = 0.0f;
  harness.StepFrames(5);
  // One entry for each side, and none repeated in the frames spent inside.
  EXPECT_THAT(journal, ElementsAre("area<-zombie", "zombie<-area"));

  // Leaving and coming back is a new entry.
  zombie.GetTransform().localPosition.x = 5.0f;
  harness.StepFrames(1);
  zombie.GetTransform().localPosition.x = 0.0f;
  harness.StepFrames(3);
  // The new entry adds one line for each side to the two already there.
  EXPECT_EQ(journal.size(), 4u);

  // So is being switched off inside the area and on again.
  zombie.SetActive(false);
  harness.StepFrames(1);
  zombie.SetActive(true);
  harness.StepFrames(3);
  EXPECT_EQ(journal.size(), 6u);
}

TEST_F(PhysicsTest, TwoOverlappingTriggersMakeOneContact) {
  std::vector<std::string> journal;
  auto& a = Box("a", {0, 0, 0}, {2, 2});
  auto& b = Box("b", {1, 0, 0}, {2, 2});
  a.GetComponent<engine::BoxCollider>()->isTrigger = true;
  b.GetComponent<engine::BoxCollider>()->isTrigger = true;
  a.AddComponent<Toucher>(journal);
  b.AddComponent<Toucher>(journal);
  harness.StepFrames(2);
  // With both colliders being triggers, the pair could be reported once from each side's view;
  // each must still hear of it just once.
  EXPECT_THAT(journal, ElementsAre("a<-b", "b<-a"));
}

TEST_F(PhysicsTest, DestroyedColliderLeavesNoContactBehind) {
  std::vector<std::string> journal;
  auto& area = Box("area", {0, 0, 0}, {2, 2});
  area.GetComponent<engine::BoxCollider>()->isTrigger = true;
  area.AddComponent<Toucher>(journal);
  auto& bullet = Box("bullet", {0, 0, 0}, {0.2f, 0.2f});
  harness.StepFrames(1);
  world.Destroy(bullet);
  harness.StepFrames(1);
  // Same place and size as the destroyed bullet, so a contact left over from that one could hide
  // this new entry.
  Box("bullet2", {0, 0, 0}, {0.2f, 0.2f});
  harness.StepFrames(1);
  EXPECT_THAT(journal, ElementsAre("area<-bullet", "area<-bullet2"));
  // The area and the second bullet remain; the first has left the collider list.
  EXPECT_EQ(world.physics.Colliders().size(), 2u);
}

}  // namespace
