// The victory popup: stars recorded and revealed in real time while the battle stands still,
// the victory gems handed to the reward popup, and where Continue and Rate lead.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "menus/results/rate.h"
#include "menus/results/victory.h"
#include "result_popups_fixture.h"

namespace {

using DIFFICUFT = TheEnumManager::DIFFICUFT;
using REWARD = TheEnumManager::REWARD;
using holdline_test::ResultPopupsTest;

// The length of one harness step as these tests count it. Frame counts are turned into seconds
// with it, so it has to match the step that StepFrames takes.
constexpr float kFrame = 1.0f / 60.0f;

class VictoryTest : public ResultPopupsTest {
 protected:
  Victory& victory() { return PopupOf<Victory>(POP_UP::victory); }

  // Opens the victory popup the way a won battle does: the open popup stops game time.
  void Win(DIFFICUFT difficulty, int level = 0) {
    // Difficulty and level have to be in place before ShowPopup, because the popup works out its
    // stars and the level label while it opens: the record test reads both with no frame stepped
    // in between.
    player().CURRENT_DIFFICUFT = difficulty;
    player().iCurrentLevel = level;
    // Cleared before the opening, not after it, so that the opening sounds themselves can be
    // checked.
    ForgetSounds();
    ui().ShowPopup(POP_UP::victory);
    world().time.SetScale(0.0f);
  }

  int StarsShown() {
    int shown = 0;
    // Counts the stars by their own active flag. An unrevealed star is an inactive object, so this
    // number grows by one with each star that lands.
    for (engine::Image* star : victory().LIST_STAR)
      if (star->Object().ActiveSelf()) ++shown;
    return shown;
  }

  // The tint is what tells a live Continue button from an inert one: it turns white when the gems
  // are offered.
  bool ContinueIsWhite() {
    return victory().buContinue->Object().GetComponent<engine::Image>()->color ==
           engine::Color::White();
  }

  // Runs the whole reveal, then takes the reward popup away as a player receiving it would.
  void FinishRevealAndTakeReward() {
    // Long enough for the slowest reveal: the third nightmare star lands at 2.5 s and the reward
    // popup follows 1.2 s later, at 3.7 s.
    harness.StepSeconds(4.0f);
    // A failed ASSERT leaves this helper but not the test that called it, so the caller's own
    // checks still run and may fail as well.
    ASSERT_TRUE(ContinueIsWhite());
    ui().HidePopup(POP_UP::reward);
  }
};

// --- Stars recorded ----------------------------------------------------------------------------

struct RecordCase {
  const char* name;
  TheDataManager::MODE mode;
  DIFFICUFT difficulty;
  std::vector<int> starsBefore;  // the player's record, index = level
  int level;
  int expectedStars;  // shown by the popup
  // The whole record is compared, so a change to another level's entry or a wrongly grown list
  // fails too.
  std::vector<int> starsAfter;
};

// Makes a failing case print its name instead of its raw bytes.
void PrintTo(const RecordCase& c, std::ostream* os) {
  *os << c.name;
}

class VictoryRecordTest : public VictoryTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(VictoryRecordTest, RecordsOnlyBetterResultsAndOnlyInRelease) {
  const RecordCase& c = GetParam();
  data().eMode = c.mode;
  // Replaced before Win, since the result is written during the opening.
  player().LIST_STAR = c.starsBefore;
  Win(c.difficulty, c.level);
  EXPECT_EQ(victory().Stars(), c.expectedStars);
  // No time has passed since the popup opened, so the record must already be written before the
  // first star is revealed. Closing the popup early therefore can't cost the player stars.
  EXPECT_EQ(player().LIST_STAR, c.starsAfter);
  // Levels are stored from 0 and shown from 1: index 2 reads "LEVEL 3".
  EXPECT_EQ(victory().txtLevel->text, "LEVEL " + std::to_string(c.level + 1));
  harness.StepSeconds(4.0f);
  EXPECT_EQ(StarsShown(), c.expectedStars);
}

// Easy gives 1 star, normal 2 and nightmare 3. A nightmare win on level 1 with {2, 1} recorded
// raises that entry to {2, 3}, while a normal win over a recorded 3 still shows 2 and leaves the
// 3. With an empty record, a win on level 0 adds the entry in Release and leaves the list empty in
// Debug.
INSTANTIATE_TEST_SUITE_P(
    Results, VictoryRecordTest,
    ::testing::Values(
        RecordCase{
            "FirstWinOnNormal", TheDataManager::MODE::Release, DIFFICUFT::normal, {}, 0, 2, {2}},
        RecordCase{"NormalKeepsARecordedThree",
                   TheDataManager::MODE::Release,
                   DIFFICUFT::normal,
                   {3, 3, 3},
                   2,
                   2,
                   {3, 3, 3}},
        RecordCase{"NightmareBeatsAnEasyWin",
                   TheDataManager::MODE::Release,
                   DIFFICUFT::nightmare,
                   {2, 1},
                   1,
                   3,
                   {2, 3}},
        RecordCase{"DebugShowsButRecordsNothing",
                   TheDataManager::MODE::Debug,
                   DIFFICUFT::nightmare,
                   {1, 1},
                   1,
                   3,
                   {1, 1}},
        RecordCase{"DebugLeavesANewLevelUnrecorded",
                   TheDataManager::MODE::Debug,
                   DIFFICUFT::easy,
                   {},
                   0,
                   1,
                   {}}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

// --- Star reveal in real time ------------------------------------------------------------------

struct RevealCase {
  DIFFICUFT difficulty;
  REWARD reward;
  // Expected one-shots after the opening ones, each with the second of real time it sounds at.
  std::vector<std::pair<float, std::string>> timeline;
};

void PrintTo(const RevealCase& c, std::ostream* os) {
  *os << ToString(c.difficulty);
}

// Sounds serve as the clock of the reveal here: each one is stamped with the frame it was first
// heard in and paired with what the popup showed at the end of that frame.
class VictoryRevealTest : public VictoryTest, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(VictoryRevealTest, StarsLandOneByOneWithTheirShotsWhileGameTimeStands) {
  const RevealCase& c = GetParam();
  Win(c.difficulty);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"ui_wood_board", "ui_victory"}));
  // The music has to be silent during the reveal; the first accepted Continue starts it again.
  EXPECT_FALSE(MusicPlaying());
  ForgetSounds();

  // Step frame by frame, noting when each sound is heard and what the popup shows then.
  std::vector<std::pair<float, std::string>> heard;
  std::vector<int> starsAtSound;
  bool rewardOpenedWithLastSound = false;
  int frames = 0;
  // The last event is due at 3.7 s on nightmare. Running on to 4.5 s lets a surplus sound turn up
  // and break the count below.
  while (frames * kFrame < 4.5f) {
    harness.StepFrames(1);
    ++frames;
    const std::vector<std::string> now = Sounds();
    // Sounds() returns everything since the last ForgetSounds, so the entries from heard.size()
    // onward are the ones new in this frame. Two sounds in one frame get the same time.
    for (std::size_t i = heard.size(); i < now.size(); ++i) {
      heard.emplace_back(frames * kFrame, now[i]);
      starsAtSound.push_back(StarsShown());
      // Overwritten at each sound, so after the loop it tells about the last one.
      rewardOpenedWithLastSound = Showing(POP_UP::reward);
    }
    // Continue is inert until the gems are offered.
    if (!Showing(POP_UP::reward)) {
      EXPECT_FALSE(ContinueIsWhite()) << "at " << frames * kFrame;
    }
  }

  // The stars, then two knocks of the board: the victory popup's and the reward popup's.
  ASSERT_EQ(heard.size(), c.timeline.size() + 2);
  // An ASSERT on the count comes first because these loops index into heard.
  for (std::size_t i = 0; i < c.timeline.size(); ++i) {
    EXPECT_EQ(heard[i].second, c.timeline[i].second);
    // One and a half frames, 25 ms, allows for a sound falling on the frame before or after its
    // nominal time.
    EXPECT_NEAR(heard[i].first, c.timeline[i].first, 1.5f * kFrame) << heard[i].second;
    // A shot must be heard in the frame its star appears: with the first sound one star shows,
    // with the second two.
    EXPECT_EQ(starsAtSound[i], static_cast<int>(i) + 1);
  }
  // They come 1.2 s after the last star, with the reward popup.
  for (std::size_t i = c.timeline.size(); i < heard.size(); ++i) {
    EXPECT_EQ(heard[i].second, "ui_wood_board");
    // For easy this is 1.5 + 1.2 = 2.7 s, for nightmare 2.5 + 1.2 = 3.7 s.
    EXPECT_NEAR(heard[i].first, c.timeline.back().first + 1.2f, 1.5f * kFrame);
  }
  EXPECT_TRUE(rewardOpenedWithLastSound);
  EXPECT_TRUE(ContinueIsWhite());
  ASSERT_NE(victory().Reward(), nullptr);
  EXPECT_EQ(victory().Reward()->eReward, c.reward);
  // Nothing in the reveal or in opening the reward popup may start the battle's time again.
  EXPECT_EQ(world().time.Scale(), 0.0f);
  // The ray turns per frame, even with game time stopped.
  EXPECT_NEAR(victory().m_tranOfRay->localRotation, -0.2f * static_cast<float>(frames), 1e-2f);
}

// The first star lands at 1.5 s and each further one half a second later, with its own gun sound.
// A harder difficulty extends the same sequence and also picks another reward.
INSTANTIATE_TEST_SUITE_P(
    Difficulties, VictoryRevealTest,
    ::testing::Values(
        RevealCase{DIFFICUFT::easy, REWARD::victory_gem_easy, {{1.5f, "sfx_gun_ak"}}},
        RevealCase{DIFFICUFT::normal,
                   REWARD::victory_gem_normal,
                   {{1.5f, "sfx_gun_ak"}, {2.0f, "sfx_gun_ar15"}}},
        RevealCase{DIFFICUFT::nightmare,
                   REWARD::victory_gem_nightmate,
                   {{1.5f, "sfx_gun_ak"}, {2.0f, "sfx_gun_ar15"}, {2.5f, "sfx_gun_shotgun"}}}),
    [](const ::testing::TestParamInfo<RevealCase>& info) {
      return std::string(ToString(info.param.difficulty));
    });

// --- Buttons -----------------------------------------------------------------------------------

TEST_F(VictoryTest, ContinueDoesNothingWhileTheStarsAreRevealed) {
  Win(DIFFICUFT::nightmare);
  // One second in, no star has landed yet, since the first is due at 1.5 s.
  harness.StepSeconds(1.0f);
  ForgetSounds();
  harness.TapButton(*victory().buContinue);
  // Not even a click is heard: the tap is dropped entirely, not answered and then refused.
  EXPECT_TRUE(Sounds().empty());
  EXPECT_FALSE(ui().bLoadingScene);
  EXPECT_FALSE(MusicPlaying());
}

struct RateCase {
  int level;  // 0-based index of the level won
  bool asksForRating;
};

void PrintTo(const RateCase& c, std::ostream* os) {
  *os << "level " << c.level + 1;
}

class VictoryRatePromptTest : public VictoryTest, public ::testing::WithParamInterface<RateCase> {};

// The first Continue either asks for a rating or leaves for the level selection, never both. The
// full-screen ad belongs to leaving, so a level that asks shows none until the second Continue.
TEST_P(VictoryRatePromptTest, EveryFourthLevelAsksForARatingOnTheFirstContinue) {
  const RateCase& c = GetParam();
  Win(DIFFICUFT::easy, c.level);
  FinishRevealAndTakeReward();
  ForgetSounds();
  harness.TapButton(*victory().buContinue);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_click_next"});
  EXPECT_TRUE(MusicPlaying());
  EXPECT_EQ(Showing(POP_UP::rate), c.asksForRating);
  // Loading starts exactly when the prompt does not come up.
  EXPECT_EQ(ui().bLoadingScene, !c.asksForRating);
  EXPECT_EQ(FullScreenAds(), c.asksForRating ? 0 : 1);
  if (c.asksForRating) {
    // Closing the prompt doesn't leave the victory popup by itself. The second Continue has to,
    // without asking again.
    ui().HidePopup(POP_UP::rate);
    harness.TapButton(*victory().buContinue);
    EXPECT_FALSE(Showing(POP_UP::rate));
    // Counted over both taps, so the ad came once, with the second.
    EXPECT_EQ(FullScreenAds(), 1);
  }
  EXPECT_TRUE(WentTo("LevelSelection"));
  EXPECT_FALSE(Showing(POP_UP::victory));
}

// The prompt comes when the one-based level number divides by four: indices 3, 7 and 11 are levels
// 4, 8 and 12. Index 4 is level 5 and goes straight on.
INSTANTIATE_TEST_SUITE_P(Levels, VictoryRatePromptTest,
                         ::testing::Values(RateCase{0, false}, RateCase{1, false},
                                           RateCase{2, false}, RateCase{3, true},
                                           RateCase{4, false}, RateCase{7, true},
                                           RateCase{11, true}),
                         [](const ::testing::TestParamInfo<RateCase>& info) {
                           return "Level" + std::to_string(info.param.level + 1);
                         });

TEST_F(VictoryTest, TheRatePromptIsOfferedAgainAtTheNextOpening) {
  Win(DIFFICUFT::easy, 3);
  FinishRevealAndTakeReward();
  harness.TapButton(*victory().buContinue);
  ASSERT_TRUE(Showing(POP_UP::rate));
  ui().HidePopup(POP_UP::rate);
  // The victory popup itself must be closed and opened again, because the prompt is offered once
  // per opening. If that memory outlasted the popup, the Continue further down would start loading
  // instead.
  ui().HidePopup(POP_UP::victory);

  Win(DIFFICUFT::easy, 3);
  FinishRevealAndTakeReward();
  harness.TapButton(*victory().buContinue);
  EXPECT_TRUE(Showing(POP_UP::rate));
  EXPECT_FALSE(ui().bLoadingScene);
}

TEST_F(VictoryTest, RateOpensTheStorePage) {
  Win(DIFFICUFT::easy);
  // A single frame is enough: unlike Continue, the Rate button answers while the stars are still
  // being revealed.
  harness.StepFrames(1);
  ForgetSounds();
  harness.TapButton(*victory().buRate);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_click_next"});
  // Guards back(), which has no meaning on an empty list.
  ASSERT_FALSE(world().links.Opened().empty());
  EXPECT_EQ(world().links.Opened().back(), data().GAME_INFO.strLinkLike());
}

TEST_F(VictoryTest, ClosingSavesThePlayerAndStopsTheReveal) {
  Win(DIFFICUFT::nightmare);
  // Lands between the first star at 1.5 s and the second at 2.0 s, so two stars and the gem offer
  // are still pending when the popup closes.
  harness.StepSeconds(1.6f);
  ASSERT_EQ(StarsShown(), 1);
  // The count is taken first so that a save logged earlier can't pass for the one made by closing.
  const auto logged = harness.LogLines().size();
  ui().HidePopup(POP_UP::victory);
  ASSERT_GT(harness.LogLines().size(), logged);
  EXPECT_EQ(harness.LogLines().back().text, "SERIALZER: SAVE DONE!!!!");

  ForgetSounds();
  // Runs past every moment the rest of the reveal was due, the last being 3.7 s after opening.
  harness.StepSeconds(4.0f);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_FALSE(Showing(POP_UP::reward));
}

}  // namespace
