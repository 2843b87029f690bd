// The daily check-in calendar: which page opens, which slot is today's, turning the pages, and
// taking today's reward through the reward popup.

#include <ostream>

#include "rewards_fixture.h"

namespace {

using rewards_test::RewardsTest;

class CheckInTest : public RewardsTest {
 protected:
  // Opens the calendar for a player whose claimable day is `day` (already advanced by today's
  // claim, as the level map leaves it).
  CheckIn& Open(int day) {
    // Set before the popup is shown, because the page and today's slot are chosen as it opens.
    player().iCurrentDay = day;
    ui().ShowPopup(POP_UP::check_in);
    harness.StepFrames(1);
    return *CheckIn::Instance;
  }
  CheckIn& popup() { return *CheckIn::Instance; }
  // The four slots are refilled when the page turns, so the same index stands for another day on
  // another page.
  CheckIn::Track& Slot(int i) { return popup().LIST_TRACK.at(static_cast<std::size_t>(i)); }
  void Tap(engine::Button* button) {
    harness.TapButton(*button);
    harness.StepFrames(1);
  }
  // Today's slot must show all four signs together: the note, the rays, an icon in full colour and
  // the larger scale. One missing sign makes this false.
  bool Highlighted(CheckIn::Track& track) {
    return track.objNote->ActiveSelf() && track.objRay->ActiveSelf() &&
           track.imaIcon->color == engine::Color::White() &&
           track.buGetReward->Object().GetTransform().localScale.x == CheckIn::kTodayScale;
  }
};

// 36 rewards in pages of four slots make nine pages.
TEST_F(CheckInTest, TheCalendarIsTheThirtySixCheckInRewardsInDayOrder) {
  CheckIn& checkIn = Open(0);
  ASSERT_EQ(checkIn.iTotalReward, 36);
  EXPECT_EQ(checkIn.iMaxPage, 9);
  EXPECT_EQ(checkIn.iTotalTrack, 4);
  // The list counts days from 0 and CheckInReward from 1, hence d + 1.
  for (int d = 0; d < 36; ++d)
    EXPECT_EQ(checkIn.LIST_REWARD[d].eReward, TheEnumManager::CheckInReward(d + 1)) << d;
}

// The day is the raw value in the player's record, so it may be -1 or lie past the last reward.
struct OpeningCase {
  int day;
  const char* counter;
  int firstDay;    // the day index of the page's first slot
  int todaysSlot;  // -1: none on this page
};

// gtest prints the parameter through this operator when a case fails.
std::ostream& operator<<(std::ostream& out, const OpeningCase& c) {
  return out << "claimable day " << c.day;
}

// CheckInTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CheckInOpening : public CheckInTest, public testing::WithParamInterface<OpeningCase> {};

TEST_P(CheckInOpening, ShowsThePageThatHoldsTheClaimableDay) {
  const OpeningCase& c = GetParam();
  CheckIn& checkIn = Open(c.day);
  EXPECT_EQ(checkIn.txtCountPage->text, c.counter);
  for (int i = 0; i < 4; ++i) {
    CheckIn::Track& track = Slot(i);
    // For day 35 the first slot is 32, so the slots hold 32 to 35 and are labelled "Day 33" to
    // "Day 36".
    const int day = c.firstDay + i;
    const RewardData& reward = checkIn.LIST_REWARD[day];
    EXPECT_EQ(track.iDay, day);
    // Addresses are compared: the slot must point into the calendar's list, not at a copy.
    EXPECT_EQ(track.m_reward, &reward);
    EXPECT_EQ(track.txtDay->text, "Day " + std::to_string(day + 1));
    EXPECT_EQ(track.txtValue->text, "+" + std::to_string(reward.iValue));
    EXPECT_EQ(track.imaIcon->sprite.path, reward.sprIcon);
    if (i == c.todaysSlot) {
      EXPECT_TRUE(Highlighted(track)) << "slot " << i;
    } else {
      EXPECT_FALSE(track.objNote->ActiveSelf()) << "slot " << i;
      EXPECT_FALSE(track.objRay->ActiveSelf()) << "slot " << i;
      EXPECT_EQ(track.imaIcon->color, CheckIn::kGrey) << "slot " << i;
      EXPECT_EQ(track.buGetReward->Object().GetTransform().localScale.x, CheckIn::kOtherDayScale);
    }
  }
}

// The page is the day modulo 36, divided by 4, and the slot is the remainder. Day 41 becomes 5,
// which is page index 1 ("2/9", starting at day 4) and slot 1. A day of -1 opens the first page
// with no slot lit.
INSTANTIATE_TEST_SUITE_P(Days, CheckInOpening,
                         testing::Values(OpeningCase{0, "1/9", 0, 0},    // first check-in
                                         OpeningCase{3, "1/9", 0, 3},    // day 4
                                         OpeningCase{4, "2/9", 4, 0},    // day 5
                                         OpeningCase{35, "9/9", 32, 3},  // the last day
                                         OpeningCase{-1, "1/9", 0, -1},  // nothing claimed
                                         // After the last day the calendar begins again.
                                         OpeningCase{36, "1/9", 0, 0},
                                         OpeningCase{41, "2/9", 4, 1}));

// Back from the first page reaches the ninth, whose first slot is 8 * 4 = 32, and Next from there
// returns to the first.
TEST_F(CheckInTest, PagesWrapAroundBothWays) {
  CheckIn& checkIn = Open(0);
  Tap(checkIn.buBackPage);
  EXPECT_EQ(checkIn.txtCountPage->text, "9/9");
  EXPECT_EQ(Slot(0).iDay, 32);
  Tap(checkIn.buNextPage);
  EXPECT_EQ(checkIn.txtCountPage->text, "1/9");
  Tap(checkIn.buNextPage);
  EXPECT_EQ(checkIn.txtCountPage->text, "2/9");
  EXPECT_EQ(Slot(0).iDay, 4);
  EXPECT_FALSE(Slot(0).objNote->ActiveSelf());  // today's slot is not on this page
}

TEST_F(CheckInTest, OnlyTodaysSlotGivesItsReward) {
  CheckIn& checkIn = Open(4);  // day 5: the second page's first slot
  Tap(Slot(1).buGetReward);
  Tap(Slot(3).buGetReward);
  EXPECT_TRUE(Showing(POP_UP::check_in));
  EXPECT_FALSE(Showing(POP_UP::reward));

  // Guards against going by position alone: the slot is the same, but its day is index 8 and not
  // the claimable 4.
  Tap(checkIn.buNextPage);  // day 9 now sits where today's slot was
  Tap(Slot(0).buGetReward);
  EXPECT_FALSE(Showing(POP_UP::reward));
  Tap(checkIn.buBackPage);

  Tap(Slot(0).buGetReward);
  EXPECT_FALSE(Showing(POP_UP::check_in));
  ASSERT_TRUE(Showing(POP_UP::reward));
  EXPECT_EQ(VictoryReward::Instance->REWARD->eReward, REWARD::check_in_d5_freeze);
  EXPECT_TRUE(harness.Logged("Get reward me!"));

  // Counted before Receive, because it is that button which adds the uses, not the tap in the
  // calendar. Index 4 of the list is day 5.
  const int freeze = Uses(TheEnumManager::SUPPORT::freeze);
  harness.TapButton(*VictoryReward::Instance->buReceive);
  EXPECT_EQ(Uses(TheEnumManager::SUPPORT::freeze), freeze + checkIn.LIST_REWARD[4].iValue);
}

TEST_F(CheckInTest, ClosingGivesNothing) {
  CheckIn& checkIn = Open(0);
  // Noted after opening, so the comparison covers the closing alone.
  const int gems = player().iGem;
  Tap(checkIn.buClose);
  EXPECT_FALSE(Showing(POP_UP::check_in));
  EXPECT_FALSE(Showing(POP_UP::reward));
  EXPECT_EQ(player().iGem, gems);
  EXPECT_EQ(Count("ui_click_back"), 1);
}

TEST_F(CheckInTest, TodaysRaysTurnEveryFrame) {
  Open(0);
  const float before = Slot(0).objRay->GetTransform().localRotation;
  harness.StepFrames(10);
  // Ten frames at -0.3 each make -3; the tolerance absorbs the rounding of repeated additions.
  EXPECT_NEAR(Slot(0).objRay->GetTransform().localRotation - before, -3.0f, 1e-3f);
}

}  // namespace
