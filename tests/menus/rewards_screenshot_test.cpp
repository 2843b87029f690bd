// The reward popups over the title screen against their reviewed pictures: the reward popup
// with victory gems and with an unlock, the check-in calendar and the video gifts.

#include <string>

#include "rewards_fixture.h"
#include "support/screenshots.h"

namespace {

class RewardsScreenshot : public rewards_test::RewardsTest {
 protected:
  void Save(const std::string& name) {
    harness.StepSeconds(0.5f);
    holdline_test::RenderAndCompare(world(), "menus", name, 1920, 1080);
  }
};

TEST_F(RewardsScreenshot, RewardPopup) {
  ui().ShowPopup(POP_UP::reward);
  VictoryReward::SetReward(&Record(REWARD::victory_gem_normal));
  Save("reward_victory_gems");
  ui().ShowPopup(POP_UP::reward);
  VictoryReward::SetReward(&Record(REWARD::unlock_gun_ak47));
  Save("reward_unlock");
}

TEST_F(RewardsScreenshot, CheckInPopup) {
  player().iCurrentDay = 5;
  ui().ShowPopup(POP_UP::check_in);
  Save("check_in");
}

TEST_F(RewardsScreenshot, VideoRewardPopup) {
  VideoReward::iIndex = 2;
  ui().ShowPopup(POP_UP::video_reward);
  Save("video_reward");
}

}  // namespace
