// Pictures of each tab of the armory for a person to look at (build/test-output/armory), each
// checked at a named place: the selected tab is lit, the others greyed.

#include <gtest/gtest.h>

#include "armory_fixture.h"
#include "support/screenshots.h"

namespace {

using holdline_test::ArmoryTest;

engine::Color AtCanvas(const engine::Picture& picture, engine::Vector2 point) {
  return picture.At(static_cast<int>(point.x + 960.0f), static_cast<int>(540.0f - point.y));
}

class ArmoryScreenshot : public ArmoryTest {};

TEST_F(ArmoryScreenshot, EachTabAsAPlayerSeesIt) {
  player().iGem = 500;
  OpenArmory();
  const char* const names[] = {"guns", "defences", "supports"};
  for (int tab = 0; tab < 3; ++tab) {
    SCOPED_TRACE(names[tab]);
    OpenTab(tab);
    harness.StepSeconds(0.3f);
    const engine::Picture picture =
        holdline_test::RenderAndKeep(world(), "armory", names[tab], 1920, 1080);
    auto faceOf = [&](int which) {
      return AtCanvas(picture,
                      engine::CanvasCenterOf(armory().LIST_PANEL_MANAGER[which].buPanel->Object()) +
                          engine::Vector2{-105.0f, 28.0f});
    };
    // The lit tab shows its own pale face; a greyed one is clearly darker.
    for (int other = 0; other < 3; ++other) {
      if (other != tab) {
        EXPECT_GT(faceOf(tab).r, faceOf(other).r + 0.15f) << "tab " << other;
      }
    }
  }
}

}  // namespace
