// The result popups and the rating dialog over the title screen against their reviewed pictures.

#include <gtest/gtest.h>

#include <string>

#include "menus/results/rate.h"
#include "menus/results/victory.h"
#include "result_popups_fixture.h"
#include "support/screenshots.h"

namespace {

using holdline_test::ResultPopupsTest;

class ResultScreenshotTest : public ResultPopupsTest {
 protected:
  engine::Picture Render(const std::string& name) {
    return holdline_test::RenderAndCompare(world(), "result_popups", name, 1920, 1080);
  }

  // The window pixel under a popup's widget (the picture fills the 16:9 window exactly).
  engine::Color At(const engine::Picture& picture, const engine::SceneObject& widget) {
    const engine::Vector2 screen = world().camera.CanvasToScreen(engine::CanvasCenterOf(widget));
    return picture.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }
};

TEST_F(ResultScreenshotTest, VictoryRevealsGoldStarsAndThenOffersTheGems) {
  player().CURRENT_DIFFICUFT = TheEnumManager::DIFFICUFT::nightmare;
  player().iCurrentLevel = 7;
  ui().ShowPopup(POP_UP::victory);
  world().time.SetScale(0.0f);
  harness.StepSeconds(2.7f);
  const engine::Picture stars = Render("victory_stars");
  auto& victory = *ui().PopupObject(POP_UP::victory).GetComponent<Victory>();
  // The middle star is drawn gold, over its empty socket.
  const engine::Color middle = At(stars, victory.LIST_STAR[1]->Object());
  EXPECT_GT(middle.r, 0.8f);
  EXPECT_GT(middle.g, 0.6f);
  EXPECT_LT(middle.b, middle.r - 0.25f);

  harness.StepSeconds(1.5f);
  Render("victory_reward");
}

TEST_F(ResultScreenshotTest, GameoverPauseAndRate) {
  for (POP_UP popup : {POP_UP::gameover, POP_UP::pause}) {
    Open(popup);
    Render(std::string(ToString(popup)));
    ui().HidePopup(popup);
  }
  Open(POP_UP::rate);
  Render("rate");
  // The longest question of the rating dialog.
  harness.TapButton(*ui().PopupObject(POP_UP::rate).GetComponent<Rate>()->buNot);
  Render("rate_feedback");
}

}  // namespace
