#pragma once

// A battle world with just the effect side: sounds, the effect templates, the camera with its
// shake, the pools and the impact resolver.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/fx/effect_camera.h"
#include "battle/fx/effect_templates.h"
#include "battle/fx/the_effect_manager.h"
#include "battle/fx/the_object_pooling_manager.h"
#include "engine/world.h"
#include "services/the_sound_manager.h"
#include "support/harness.h"

class EffectsWorld : public testing::Test {
 protected:
  using POOLING_OBJECT = TheEnumManager::POOLING_OBJECT;

  void SetUp() override {
    CreateSoundManagerObject(World());
    RegisterEffectTemplates(World());
    {
      // As the battle scene's builder makes them: in one build.
      engine::World::BuildScope scene(World());
      CreateEffectCameraObject(World());
      CreateObjectPoolingManagerObject(World());
      CreateEffectManagerObject(World());
    }
    harness->StepFrames(1);
  }

  void TearDown() override {
    harness.reset();
    // The battle singletons die with their scene.
    EXPECT_EQ(TheObjectPoolingManager::Instance, nullptr);
    EXPECT_EQ(TheEffectManager::Instance, nullptr);
    EXPECT_EQ(EffectCamera::Instance, nullptr);
  }

  engine::World& World() { return harness->World(); }

  TheObjectPoolingManager::PoolingObject& Pool(POOLING_OBJECT kind) {
    auto* pool = TheObjectPoolingManager::Instance->GetObjectPooling(kind);
    EXPECT_NE(pool, nullptr) << ToString(kind);
    return *pool;
  }

  std::vector<engine::SceneObject*> ActiveOf(POOLING_OBJECT kind) {
    std::vector<engine::SceneObject*> active;
    for (engine::SceneObject* object : Pool(kind).LIST_POOL)
      if (object->ActiveSelf()) active.push_back(object);
    return active;
  }

  std::vector<std::string> Played() { return harness->Audio().OneShotNames(); }

  // Objects of the world with that name, alive and active.
  int CountActiveNamed(const std::string& name) {
    int count = 0;
    for (engine::Transform* root : World().Roots())
      if (root->Object().Name() == name && root->Object().ActiveSelf() &&
          !root->Object().IsDestroyed())
        ++count;
    return count;
  }

  std::unique_ptr<holdline_test::Harness> harness = std::make_unique<holdline_test::Harness>();
};
