// Pictures of the level map for a person to look at (build/test-output/map), each checked at a
// few named places: the page's board, the open, won and locked level buttons, and the difficulty
// popup's choices.

#include <gtest/gtest.h>

#include <string>

#include "level_selection_fixture.h"
#include "support/screenshots.h"

namespace {

using holdline_test::ColorNear;
using holdline_test::LevelSelectionTest;
using holdline_test::RenderAndKeep;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The colour at a canvas point (reference pixels, origin at the centre, y up) of a 1920x1080
// picture.
engine::Color AtCanvas(const engine::Picture& picture, engine::Vector2 point) {
  return picture.At(static_cast<int>(point.x + kWidth / 2.0f),
                    static_cast<int>(kHeight / 2.0f - point.y));
}

// Where a node's face is plain colour: left of its number, above its stars and lock.
engine::Vector2 FaceOfNode(ButtonLevel& button) {
  const engine::Vector2 at = engine::CanvasCenterOf(button.Object());
  return {at.x - 35.0f, at.y + 12.0f};
}

const engine::Color kOpenOrange{0.71f, 0.36f, 0.15f, 1.0f};
const engine::Color kWonGreen{0.36f, 0.41f, 0.2f, 1.0f};
const engine::Color kLockedGrey{0.46f, 0.48f, 0.51f, 1.0f};

class LevelMapScreenshot : public LevelSelectionTest {
 protected:
  engine::Picture Keep(const std::string& name) {
    harness.StepSeconds(0.5f);
    return RenderAndKeep(world(), "map", name, kWidth, kHeight);
  }
};

TEST_F(LevelMapScreenshot, EachPageShowsItsThemeAndItsLevels) {
  WinLevels(3, 2);
  OpenMap();
  const engine::Picture first = Keep("page_1");
  EXPECT_TRUE(ColorNear(AtCanvas(first, FaceOfNode(Button(0))), kWonGreen, 0.12f));
  EXPECT_TRUE(ColorNear(AtCanvas(first, FaceOfNode(Button(3))), kOpenOrange, 0.12f));
  EXPECT_TRUE(ColorNear(AtCanvas(first, FaceOfNode(Button(4))), kLockedGrey, 0.12f));

  // The sky over each page is its theme's: dusk over the city, night over the graveyard, and
  // the base's grey-green.
  const engine::Vector2 sky{-600.0f, 330.0f};
  const engine::Color citySky = AtCanvas(first, sky);
  Tap(*map().buMapNext);
  const engine::Picture second = Keep("page_2");
  Tap(*map().buMapNext);
  const engine::Picture third = Keep("page_3");
  EXPECT_FALSE(ColorNear(AtCanvas(second, sky), citySky, 0.05f));
  EXPECT_FALSE(ColorNear(AtCanvas(third, sky), AtCanvas(second, sky), 0.05f));
  EXPECT_TRUE(ColorNear(AtCanvas(third, FaceOfNode(Button(0))), kLockedGrey, 0.12f));
}

TEST_F(LevelMapScreenshot, TheDifficultyPopupShowsTheOpenChoicesAndTheLockedOnes) {
  player().LIST_STAR = {1};
  OpenMap();
  Tap(*Button(0).buButtonLevel);
  const engine::Picture picture = Keep("difficulty_popup");
  // Just under the label, where the face is plain colour.
  auto faceOf = [&](const engine::Button& button) {
    const engine::Vector2 at = engine::CanvasCenterOf(button.Object());
    return AtCanvas(picture, {at.x, at.y - 32.0f});
  };
  EXPECT_TRUE(ColorNear(faceOf(*popup().buEasy), {0.38f, 0.62f, 0.2f, 1.0f}, 0.1f));
  EXPECT_TRUE(ColorNear(faceOf(*popup().buNormal), {0.68f, 0.3f, 0.11f, 1.0f}, 0.1f));
  EXPECT_TRUE(ColorNear(faceOf(*popup().buNightmare), {0.39f, 0.41f, 0.44f, 1.0f}, 0.1f));
}

}  // namespace
