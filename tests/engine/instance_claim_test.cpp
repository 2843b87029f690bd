// A singleton behaviour's claim on its Instance pointer: the first of a scene holds it, only the
// holder lets go, and a destroyed holder never stays the instance; the run-long rule keeps the
// first manager across scene changes and removes later copies.

#include <gtest/gtest.h>

#include "engine/run_instance.h"
#include "engine/world.h"
#include "support/harness.h"

namespace {

class SceneSingleton : public engine::Behaviour {
 public:
  static inline SceneSingleton* Instance = nullptr;
  void Awake() override { instanceClaim_.Claim(); }
  void OnDestroy() override { instanceClaim_.Release(); }

 private:
  engine::InstanceClaim<SceneSingleton> instanceClaim_{Instance, *this};
};

// Claims but has no OnDestroy of its own.
class ForgetfulSingleton : public engine::Behaviour {
 public:
  static inline ForgetfulSingleton* Instance = nullptr;
  void Awake() override { instanceClaim_.Claim(); }

 private:
  engine::InstanceClaim<ForgetfulSingleton> instanceClaim_{Instance, *this};
};

class RunManager : public engine::Behaviour {
 public:
  static inline RunManager* Instance = nullptr;
  void Awake() override { instanceClaim_.ClaimForTheRun(); }
  void OnDestroy() override { instanceClaim_.Release(); }

 private:
  engine::InstanceClaim<RunManager> instanceClaim_{Instance, *this};
};

class InstanceClaimTest : public ::testing::Test {
 protected:
  template <class T>
  T& Spawn(const char* name) {
    return world.CreateObject(name).AddComponent<T>();
  }
  holdline_test::Harness harness;
  engine::World& world = harness.World();
};

TEST_F(InstanceClaimTest, TheFirstHoldsAndOnlyTheHolderLetsGo) {
  SceneSingleton& first = Spawn<SceneSingleton>("first");
  SceneSingleton& second = Spawn<SceneSingleton>("second");
  EXPECT_EQ(SceneSingleton::Instance, &first);

  world.Destroy(second.Object());
  harness.StepFrames(1);
  EXPECT_EQ(SceneSingleton::Instance, &first) << "a copy that never held it took it away";

  world.Destroy(first.Object());
  harness.StepFrames(1);
  EXPECT_EQ(SceneSingleton::Instance, nullptr);
}

TEST_F(InstanceClaimTest, AHolderThatForgetsToReleaseStillLetsGoWhenDeleted) {
  Spawn<ForgetfulSingleton>("forgetful");
  ASSERT_NE(ForgetfulSingleton::Instance, nullptr);
  world.Destroy(ForgetfulSingleton::Instance->Object());
  harness.StepFrames(1);
  EXPECT_EQ(ForgetfulSingleton::Instance, nullptr);
}

TEST_F(InstanceClaimTest, TheRunManagerSurvivesSceneChangesAndCopiesRemoveThemselves) {
  world.RegisterScene(
      "Menu", [](engine::World& w) { w.CreateObject("manager").AddComponent<RunManager>(); });
  world.LoadScene("Menu");
  harness.StepFrames(1);
  RunManager* first = RunManager::Instance;
  ASSERT_NE(first, nullptr);

  world.LoadScene("Menu");  // the scene brings a second manager
  harness.StepFrames(2);
  EXPECT_EQ(RunManager::Instance, first);
  int managers = 0;
  for (auto* root : world.Roots())
    if (root->Object().GetComponent<RunManager>()) ++managers;
  EXPECT_EQ(managers, 1);
}

}  // namespace
