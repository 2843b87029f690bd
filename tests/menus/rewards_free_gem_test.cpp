// The free-gem button: it shows what it pays, asks for the free-gem video, and is only there
// while a video is ready.

#include "menus/rewards/free_gem.h"
#include "rewards_fixture.h"

namespace {

class FreeGemTest : public rewards_test::RewardsTest {
 protected:
  FreeGem& Build() {
    engine::SceneObject& canvas = world().CreateObject("TestCanvas");
    canvas.AddComponent<engine::Canvas>(0);
    FreeGem& button = BuildFreeGem(world(), canvas, {});
    harness.StepFrames(1);
    return button;
  }
};

TEST_F(FreeGemTest, ShowsItsGemsAndAsksForTheFreeGemVideo) {
  FreeGem& button = Build();
  ASSERT_TRUE(button.Object().ActiveSelf());
  EXPECT_EQ(button.txtValue->text, "+" + std::to_string(Record(REWARD::ads_free_gem).iValue));
  harness.TapButton(*button.buThis);
  EXPECT_EQ(network.rewardedShows, 1);
  EXPECT_EQ(ads->eRewaredVideo, REWARED_VIDEO::free_gem);
}

TEST_F(FreeGemTest, HidesItselfWhileNoVideoIsReady) {
  network.ready = false;
  FreeGem& button = Build();
  EXPECT_FALSE(button.Object().ActiveSelf());
  network.ready = true;
  button.Object().SetActive(true);
  EXPECT_TRUE(button.Object().ActiveSelf());
}

}  // namespace
