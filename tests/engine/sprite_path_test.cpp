#include <gtest/gtest.h>

#include <string>

#include "engine/sprite.h"

namespace engine {
namespace {

// What keeps a sprite's file tells by the count of changes whether the path still holds: every
// way of setting another path counts, setting the same one does not.
TEST(SpritePathTest, CountsTheTimesItChangesButNotTheSamePathSetAgain) {
  Sprite sprite("sprites/a");
  EXPECT_EQ(sprite.path.Changes(), 0u);
  sprite.path = "sprites/b";
  EXPECT_EQ(sprite.path.Changes(), 1u);
  sprite.path = std::string("sprites/b");
  EXPECT_EQ(sprite.path.Changes(), 1u) << "the same path again";
  sprite.path = SpritePath("sprites/c");
  EXPECT_EQ(sprite.path.Changes(), 2u);
  sprite = Sprite("sprites/d");
  EXPECT_EQ(sprite.path.Changes(), 3u) << "a whole sprite set";
  sprite = Sprite("sprites/d", Vector2{4.0f, 2.0f});
  EXPECT_EQ(sprite.path.Changes(), 3u) << "only the pivot changed";
  EXPECT_EQ(sprite.path, "sprites/d");
}

}  // namespace
}  // namespace engine
