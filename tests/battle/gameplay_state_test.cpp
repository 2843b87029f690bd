/*
 * Drives the battle controller through its buttons, its keys, the popups and direct state changes,
 * and checks what follows for game time, the HUD, the sounds and the log. Popups and state are
 * linked both ways: opening one pauses the battle and closing the last resumes it, while a victory
 * or game over opens its own popup after a delay, which then pauses. The time scale is where most
 * of these paths meet. The wave text cases at the end call a static function and need no battle.
 */
#include <gtest/gtest.h>

#include "gameplay_fixture.h"

namespace holdline_test {
namespace {

using GAME_STATUS = MainCode_Gameplay::GAME_STATUS;
using POP_UP = TheUiManager::POP_UP;

class GameplayStateTest : public BattleFixture {
 protected:
  void SetUp() override { Build({.withPopups = true}); }
  TheUiManager& Ui() { return *TheUiManager::Instance; }
  float TimeScale() { return World().time.Scale(); }
  std::size_t LogCount() { return harness->LogLines().size(); }
};

TEST_F(GameplayStateTest, TheBattleIsPlayingOnceTheControllerHasStarted) {
  // Build has already stepped one frame, so the controller has left its initial setup by now.
  EXPECT_EQ(gameplay->eGameStatus, GAME_STATUS::playing);
  EXPECT_EQ(World().time.TargetFrameRate(), 60);
  EXPECT_TRUE(harness->Logged("TIME SCALE: 1"));
  // The boss bar waits full and hidden; the spawn slider starts empty.
  EXPECT_FALSE(gameplay->m_BossHpBar.objBarObject->ActiveSelf());
  EXPECT_FLOAT_EQ(gameplay->m_BossHpBar.imaBar->fillAmount, 1.0f);
  EXPECT_FLOAT_EQ(gameplay->m_ZombieWaveBar.m_Sldier->Value(), 0.0f);
  EXPECT_FALSE(gameplay->objLastWave->ActiveSelf());
  EXPECT_FALSE(gameplay->txtTestMode->Object().ActiveSelf());  // a release build
}

TEST_F(GameplayStateTest, TheLastWaveBannerGoesAwayAfterThreeSeconds) {
  gameplay->objLastWave->SetActive(true);
  // The two steps bracket the limit: still shown at 2.9 s, gone at 3.1 s.
  harness->StepSeconds(2.9f);
  EXPECT_TRUE(gameplay->objLastWave->ActiveSelf());
  harness->StepSeconds(0.2f);
  EXPECT_FALSE(gameplay->objLastWave->ActiveSelf());
}

TEST_F(GameplayStateTest, SettingTheCurrentStateLogsAndRaisesNothing) {
  // The log length serves as the witness: a change that went through would add a line, as the
  // resume test below shows.
  const std::size_t before = LogCount();
  gameplay->SetGameStartus(GAME_STATUS::playing);
  EXPECT_EQ(LogCount(), before);
}

TEST_F(GameplayStateTest, ResumeFromPauseEndsInPlayingAndLogsTheTimeScale) {
  gameplay->SetGameStartus(GAME_STATUS::pause);
  const std::size_t before = LogCount();
  // `resume` is a request rather than a resting state: it passes straight on to `playing` and
  // writes a single log line on the way.
  gameplay->SetGameStartus(GAME_STATUS::resume);
  EXPECT_EQ(gameplay->eGameStatus, GAME_STATUS::playing);
  ASSERT_EQ(LogCount(), before + 1);
  EXPECT_EQ(harness->LogLines().back().text, "TIME SCALE: 1");
}

// `delay` is the game time in seconds between setting the status and the opening of `popup`.
struct EndCase {
  GAME_STATUS status;
  const char* logLine;
  POP_UP popup;
  float delay;
};

const EndCase kVictory{GAME_STATUS::victory, "VICTORY", POP_UP::victory, 1.5f};
const EndCase kGameover{GAME_STATUS::gameover, "GAME OVER", POP_UP::gameover, 1.0f};

// Counts the ends the bus announces (victories and game overs alike).
class GameplayEndTest : public GameplayStateTest, public ::testing::WithParamInterface<EndCase> {
 protected:
  void SetUp() override {
    // The base goes first because Build clears the event lists; handlers subscribed before it
    // would be lost.
    GameplayStateTest::SetUp();
    TheEventManager::OnGameWin.Subscribe<&GameplayEndTest::CountEnd>(this);
    TheEventManager::OnGameover.Subscribe<&GameplayEndTest::CountEnd>(this);
  }
  void TearDown() override {
    // The bus outlives the fixture, so it must not keep a pointer to this object after the test.
    TheEventManager::OnGameWin.Unsubscribe<&GameplayEndTest::CountEnd>(this);
    TheEventManager::OnGameover.Unsubscribe<&GameplayEndTest::CountEnd>(this);
    GameplayStateTest::TearDown();
  }

 public:
  void CountEnd() { ++raised; }
  int raised = 0;
};

TEST_P(GameplayEndTest, TheResultPopupOpensAfterItsDelayOfGameTimeAndStopsTime) {
  const EndCase& end = GetParam();

  gameplay->SetGameStartus(end.status);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(harness->Logged(end.logLine));
  // The checks stand 0.1 s either side of the delay: 1.4 s and 1.6 s for a victory, 0.9 s and 1.1
  // s for a game over.
  harness->StepSeconds(end.delay - 0.1f);
  EXPECT_FALSE(Ui().isShowing(end.popup));
  // Time has to keep running while the popup is awaited, as the delay is counted in game time.
  EXPECT_EQ(TimeScale(), 1.0f);
  harness->StepSeconds(0.2f);
  EXPECT_TRUE(Ui().isShowing(end.popup));
  EXPECT_EQ(TimeScale(), 0.0f);
  // The result popup leaves the battle paused.
  EXPECT_EQ(gameplay->eGameStatus, GAME_STATUS::pause);
}

INSTANTIATE_TEST_SUITE_P(Results, GameplayEndTest, ::testing::Values(kVictory, kGameover),
                         [](const ::testing::TestParamInfo<EndCase>& info) {
                           // The status name becomes the end of the test's name, so it must hold
                           // only characters that gtest accepts there.
                           return std::string(ToString(info.param.status));
                         });

// The other end arriving later (a zombie bullet after the last kill, a kill after the wall fell)
// changes nothing: one event, the first result's popup only.
TEST_P(GameplayEndTest, TheFirstResultStaysTheBattlesResult) {
  const EndCase& end = GetParam();
  const EndCase& other = end.status == GAME_STATUS::victory ? kGameover : kVictory;

  gameplay->SetGameStartus(end.status);
  // Half a second is shorter than both delays, so the other end arrives while the first popup is
  // still pending.
  harness->StepSeconds(0.5f);
  gameplay->SetGameStartus(other.status);
  EXPECT_EQ(gameplay->eGameStatus, end.status);
  // That makes 2.5 s since the first result, beyond both the 1.0 s and the 1.5 s delay.
  harness->StepSeconds(2.0f);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(Ui().isShowing(end.popup));
  EXPECT_FALSE(Ui().isShowing(other.popup));
  EXPECT_FALSE(harness->Logged(other.logLine));
}

// The ×2 button: game time runs twice as fast while the battle plays, every pause still stops
// it, real time stays real, and the choice is kept for the next battle.
TEST_F(GameplayStateTest, FastForwardDoublesGameTimeWhilePlayingAndIsRemembered) {
  harness->TapButton(*gameplay->buFastForward);
  EXPECT_FLOAT_EQ(TimeScale(), 2.0f);
  // The fallback of 1 is what a missing key would give, so reading 2 proves that the choice was
  // stored.
  EXPECT_EQ(World().preferences.GetInt(MainCode_Gameplay::kSpeedKey, 1), 2);
  // Both clocks are sampled together, since the same step must add 2 s to one and 1 s to the
  // other.
  const float gameBefore = World().time.Now(), realBefore = World().time.RealNow();
  harness->StepSeconds(1.0f);
  EXPECT_NEAR(World().time.Now() - gameBefore, 2.0f, 0.05f);
  EXPECT_NEAR(World().time.RealNow() - realBefore, 1.0f, 0.05f);

  Ui().ShowPopup(POP_UP::pause);
  EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
  Ui().HidePopup(POP_UP::pause);
  EXPECT_FLOAT_EQ(TimeScale(), 2.0f) << "the resume keeps the fast-forward";

  harness->TapButton(*gameplay->buFastForward);
  EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
  EXPECT_EQ(World().preferences.GetInt(MainCode_Gameplay::kSpeedKey, 1), 1);
}

TEST_F(GameplayStateTest, ThePauseButtonPausesOnlyWhilePlaying) {
  // Drops the sounds made during setup, so the list compared below holds the click alone.
  NewSounds();
  harness->TapButton(*gameplay->buPause);
  EXPECT_TRUE(Ui().isShowing(POP_UP::pause));
  EXPECT_EQ(gameplay->eGameStatus, GAME_STATUS::pause);
  EXPECT_EQ(TimeScale(), 0.0f);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"ui_click_next"});

  Ui().HidePopup(POP_UP::pause);
  // The tap comes before the 1.0 s delay of the game-over popup is up, so the state is still
  // `gameover` and not yet the pause that this popup brings.
  gameplay->SetGameStartus(GAME_STATUS::gameover);
  NewSounds();
  harness->TapButton(*gameplay->buPause);
  EXPECT_FALSE(Ui().isShowing(POP_UP::pause));
  EXPECT_EQ(gameplay->eGameStatus, GAME_STATUS::gameover);
  EXPECT_TRUE(NewSounds().empty());
}

TEST_F(GameplayStateTest, WithTwoPopupsOpenOnlyClosingTheLastResumes) {
  Ui().ShowPopup(POP_UP::pause);
  Ui().ShowPopup(POP_UP::setting);
  EXPECT_EQ(gameplay->eGameStatus, GAME_STATUS::pause);
  // One popup is still open, so neither the state nor the time scale may change yet.
  Ui().HidePopup(POP_UP::setting);
  EXPECT_EQ(gameplay->eGameStatus, GAME_STATUS::pause);
  EXPECT_EQ(TimeScale(), 0.0f);
  Ui().HidePopup(POP_UP::pause);
  EXPECT_EQ(gameplay->eGameStatus, GAME_STATUS::playing);
  EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(GameplayStateTest, TheLoadingPopupNeitherPausesNorResumes) {
  Ui().ShowPopup(POP_UP::loading);
  EXPECT_EQ(gameplay->eGameStatus, GAME_STATUS::playing);
  EXPECT_EQ(TimeScale(), 1.0f);
  Ui().HidePopup(POP_UP::loading);

  // Closing the loading popup must not count as closing the last one: the pause popup beneath it
  // still holds the battle.
  Ui().ShowPopup(POP_UP::pause);
  Ui().ShowPopup(POP_UP::loading);
  Ui().HidePopup(POP_UP::loading);
  EXPECT_EQ(gameplay->eGameStatus, GAME_STATUS::pause);
  EXPECT_EQ(TimeScale(), 0.0f);
}

TEST_F(GameplayStateTest, TheSpaceKeyFreezesAndThawsTimeWithoutTouchingTheState) {
  // A scale other than 1 shows that the thaw restores the saved value: 0.5 goes into fTimeScale,
  // time stops at 0, and the second press brings 0.5 back.
  World().time.SetScale(0.5f);
  auto pressSpace = [&] { harness->PressKey(engine::Key::Space); };
  pressSpace();
  EXPECT_EQ(TimeScale(), 0.0f);
  EXPECT_EQ(gameplay->fTimeScale, 0.5f);
  EXPECT_EQ(gameplay->eGameStatus, GAME_STATUS::playing);
  EXPECT_TRUE(gameplay->objFrozen->ActiveSelf()) << "the freeze shows that it is on";
  pressSpace();
  EXPECT_EQ(TimeScale(), 0.5f);
  EXPECT_FALSE(gameplay->objFrozen->ActiveSelf());
}

// The switch's face shows the panel a tap brings, not a count.
TEST_F(GameplayStateTest, TheSupportButtonSwitchesPanelsAndItsFace) {
  auto label = [&] {
    // The static cast is unchecked, so the button's target graphic has to be an Image.
    return static_cast<engine::Image*>(gameplay->buCallSupport->targetGraphic)->sprite.path;
  };
  EXPECT_EQ(label(), MainCode_Gameplay::kShowSupportsFace);
  NewSounds();
  harness->TapButton(*gameplay->buCallSupport);
  // The two panels exclude each other, so each tap is checked on both.
  EXPECT_TRUE(gameplay->PANEL_SUPPORT->ActiveSelf());
  EXPECT_FALSE(gameplay->PANEL_WEAPON->ActiveSelf());
  EXPECT_EQ(label(), MainCode_Gameplay::kShowGunsFace);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"ui_click_next"});
  harness->TapButton(*gameplay->buCallSupport);
  EXPECT_FALSE(gameplay->PANEL_SUPPORT->ActiveSelf());
  EXPECT_TRUE(gameplay->PANEL_WEAPON->ActiveSelf());
  EXPECT_EQ(label(), MainCode_Gameplay::kShowSupportsFace);
}

TEST_F(GameplayStateTest, TheResetGunButtonAsksForAReloadSilently) {
  int requests = 0;
  // The bus binds a member function to an object, hence this small listener that counts through a
  // pointer.
  struct Counter {
    int* count;
    void Count() { ++*count; }
  } counter{&requests};
  TheEventManager::OnResetMagazinBullet.Subscribe<&Counter::Count>(&counter);
  NewSounds();
  harness->TapButton(*gameplay->buResetGun);
  EXPECT_EQ(requests, 1);
  EXPECT_TRUE(NewSounds().empty());
  // The counter lives on this test's stack and must leave the process-wide list before it goes.
  TheEventManager::OnResetMagazinBullet.Unsubscribe<&Counter::Count>(&counter);
}

TEST_F(GameplayStateTest, HudIndicatorsClampTheirFill) {
  // Values beyond either end are held at the nearest one: 1.7 fills the bar to 1 and -0.2 empties
  // it to 0.
  gameplay->m_WeaponShell.ShowBar(1.7f);
  EXPECT_FLOAT_EQ(gameplay->m_WeaponShell.imaBar->fillAmount, 1.0f);
  gameplay->m_BossHpBar.ShowBar(-0.2f);
  EXPECT_FLOAT_EQ(gameplay->m_BossHpBar.imaBar->fillAmount, 0.0f);
  gameplay->ShowHpBar(0.25f, "75/300");
  EXPECT_FLOAT_EQ(gameplay->imaHpBar->fillAmount, 0.25f);
  EXPECT_EQ(gameplay->txtHp->text, "75/300");
}

// `wave` is a zero-based index, with -1 standing for the time before the first wave.
struct WaveTextCase {
  int wave;
  int total;
  const char* text;
};

class WaveTextTest : public ::testing::TestWithParam<WaveTextCase> {};

TEST_P(WaveTextTest, CountsWavesFromOne) {
  EXPECT_EQ(MainCode_Gameplay::WaveText(GetParam().wave, GetParam().total), GetParam().text);
}

// The text shows the index plus one: -1 gives 0/5 and the last index, 4, gives 5/5.
INSTANTIATE_TEST_SUITE_P(FiveWaves, WaveTextTest,
                         ::testing::Values(WaveTextCase{-1, 5, "WAVE: 0/5"},
                                           WaveTextCase{0, 5, "WAVE: 1/5"},
                                           WaveTextCase{3, 5, "WAVE: 4/5"},
                                           WaveTextCase{4, 5, "WAVE: 5/5"}));

}  // namespace
}  // namespace holdline_test
