// The popup manager and the scene change, on the real Menu scene.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/the_data_manager.h"
#include "core/the_event_manager.h"
#include "game/holdline_game.h"
#include "menus/main_code_menu.h"
#include "menus/popups/loading.h"
#include "menus/popups/setting.h"
#include "menus/popups/the_ui_manager.h"
#include "menus/results/victory_reward.h"
#include "menus/rewards/check_in.h"
#include "menus/rewards/video_reward.h"
#include "support/harness.h"

namespace {

using POP_UP = TheUiManager::POP_UP;
using SCENE = TheUiManager::SCENE;

// Records the popup and scene events while it lives.
struct EventRecorder {
  // Both lists keep the order of the events and hold repeats, so tests can compare whole
  // sequences.
  std::vector<POP_UP> shown, hidden;
  int newScenes = 0;

  EventRecorder() {
    TheEventManager::OnShowPopup.Subscribe<&EventRecorder::OnShow>(this);
    TheEventManager::OnHidePopup.Subscribe<&EventRecorder::OnHide>(this);
    TheEventManager::OnStartNewScene.Subscribe<&EventRecorder::OnNewScene>(this);
  }
  // Each subscription is undone with the same handler and object, because the events are static
  // and outlive the recorder.
  ~EventRecorder() {
    TheEventManager::OnShowPopup.Unsubscribe<&EventRecorder::OnShow>(this);
    TheEventManager::OnHidePopup.Unsubscribe<&EventRecorder::OnHide>(this);
    TheEventManager::OnStartNewScene.Unsubscribe<&EventRecorder::OnNewScene>(this);
  }
  void OnShow(POP_UP popup) { shown.push_back(popup); }
  void OnHide(POP_UP popup) { hidden.push_back(popup); }
  void OnNewScene() { ++newScenes; }
};

// Starts the full game on its title scene. Most tests call the manager directly, step the
// harness's clock and look at the popup objects, the scene's root objects or the recorded events.
class UiManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartHoldline(world());
    // Stand-ins for the screens other issues build, so scene changes have somewhere to go.
    for (const char* name : {"LevelSelection", "Gameplay"}) {
      // The scene holds a single object with the scene's own name, so finding that object by name
      // proves that the scene was loaded.
      world().RegisterScene(name, [name](engine::World& w) { w.CreateObject(name); });
    }
    harness.StepFrames(2);
    ASSERT_NE(TheUiManager::Instance, nullptr);
  }

  engine::World& world() { return harness.World(); }
  TheUiManager& ui() { return *TheUiManager::Instance; }
  // Reads the popup object itself, so it also sees the loading popup, which isShowing leaves out.
  bool Active(POP_UP popup) { return ui().PopupObject(popup).ActiveInHierarchy(); }
  float OverlayAlpha() { return Loading::Instance->imaLoading->color.a; }

  holdline_test::Harness harness;
};

TEST_F(UiManagerTest, RegistryHoldsTheTwelvePopupsInOrderWithTheirComponents) {
  // An assertion and not an expectation, because the loop below indexes the list up to 11.
  ASSERT_EQ(ui().iTotalPopup, 12);
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(static_cast<int>(ui().LIST_POP_UP[i].ePopup), i);
  EXPECT_NE(ui().PopupObject(POP_UP::setting).GetComponent<Setting>(), nullptr);
  EXPECT_NE(ui().PopupObject(POP_UP::loading).GetComponent<Loading>(), nullptr);
  EXPECT_NE(ui().PopupObject(POP_UP::reward).GetComponent<VictoryReward>(), nullptr);
  EXPECT_NE(ui().PopupObject(POP_UP::check_in).GetComponent<CheckIn>(), nullptr);
  for (int i = 0; i < 12; ++i)
    EXPECT_FALSE(Active(static_cast<POP_UP>(i)));
}

// Pause, victory and game over belong to a battle: elsewhere ShowPopup neither activates them nor
// posts an event, while other popups open as usual.
TEST_F(UiManagerTest, BattlePopupsAreRefusedOutsideTheBattle) {
  EventRecorder events;
  for (POP_UP popup : {POP_UP::pause, POP_UP::victory, POP_UP::gameover}) {
    ui().ShowPopup(popup);
    EXPECT_FALSE(Active(popup));
  }
  EXPECT_TRUE(events.shown.empty());

  ui().ShowPopup(POP_UP::setting);
  EXPECT_TRUE(Active(POP_UP::setting));
  EXPECT_EQ(events.shown, std::vector<POP_UP>{POP_UP::setting});

  // Setting the field is enough to lift the refusal, since the manager goes by CURRENT_SCENE and
  // not by the scene the world is running.
  ui().CURRENT_SCENE = SCENE::Gameplay;
  ui().ShowPopup(POP_UP::victory);
  EXPECT_TRUE(Active(POP_UP::victory));
}

TEST_F(UiManagerTest, ShownLastIsDrawnOnTopAndShowingAgainPostsAgain) {
  EventRecorder events;
  ui().ShowPopup(POP_UP::note);
  ui().ShowPopup(POP_UP::setting);
  const auto& note = ui().PopupObject(POP_UP::note).GetTransform();
  const auto& setting = ui().PopupObject(POP_UP::setting).GetTransform();
  // A later sibling is drawn over an earlier one, so showing a popup has to move it behind the
  // others in the child order.
  EXPECT_GT(setting.GetSiblingIndex(), note.GetSiblingIndex());
  ui().ShowPopup(POP_UP::setting);
  // One event for the note and two for the settings: a popup that is already open is announced
  // again.
  EXPECT_EQ(events.shown.size(), 3u);
}

TEST_F(UiManagerTest, HidingPostsEvenWhenNotShowingButNeverForTheLoadingPopup) {
  EventRecorder events;
  // The shop was never opened, yet hiding it posts. The loading popup posts neither when shown nor
  // when hidden.
  ui().HidePopup(POP_UP::shop);
  ui().ShowPopup(POP_UP::loading);
  ui().HidePopup(POP_UP::loading);
  EXPECT_EQ(events.hidden, std::vector<POP_UP>{POP_UP::shop});
  EXPECT_TRUE(events.shown.empty());
}

TEST_F(UiManagerTest, HideAllKeepsTheLoadingPopupAndIsSilent) {
  ui().ShowPopup(POP_UP::loading);
  ui().ShowPopup(POP_UP::setting);
  ui().ShowPopup(POP_UP::shop);
  // Created after the popups were opened, so it records only what HideAll does.
  EventRecorder events;
  ui().HideAll();
  EXPECT_FALSE(Active(POP_UP::setting));
  EXPECT_FALSE(Active(POP_UP::shop));
  EXPECT_TRUE(Active(POP_UP::loading));
  EXPECT_TRUE(events.hidden.empty());
}

TEST_F(UiManagerTest, IsShowingIgnoresTheLoadingPopupAndSeesPopupsClosedByThemselves) {
  ui().ShowPopup(POP_UP::loading);
  EXPECT_FALSE(ui().isShowing());
  ui().ShowPopup(POP_UP::about_us);
  EXPECT_TRUE(ui().isShowing());
  EXPECT_TRUE(ui().isShowing(POP_UP::about_us));
  // Switched off without HidePopup, as a popup that closes itself would be. isShowing must
  // therefore look at the objects and not at a remembered state.
  ui().PopupObject(POP_UP::about_us).SetActive(false);
  EXPECT_FALSE(ui().isShowing());
}

TEST_F(UiManagerTest, DelayedPopupWaitsOnGameTime) {
  ui().ShowPopup(POP_UP::note, 1.0f);
  // At scale 0 the two seconds add nothing to the delay. Afterwards 0.9 s is still short of the
  // one second asked for, and 0.9 + 0.2 = 1.1 s is past it.
  world().time.SetScale(0.0f);
  harness.StepSeconds(2.0f);
  EXPECT_FALSE(Active(POP_UP::note));
  world().time.SetScale(1.0f);
  harness.StepSeconds(0.9f);
  EXPECT_FALSE(Active(POP_UP::note));
  harness.StepSeconds(0.2f);
  EXPECT_TRUE(Active(POP_UP::note));
}

TEST_F(UiManagerTest, SceneChangeFadesSwapsTheSceneAndAnnouncesIt) {
  EventRecorder events;
  // Starts from a paused game, to show that LoadScene puts the time scale back to 1 at once.
  world().time.SetScale(0.0f);
  ui().LoadScene(SCENE::LevelSelection);
  EXPECT_TRUE(ui().bLoadingScene);
  // The manager's scene changes on the request, well before the world's scene is swapped;
  // bLoadingScene marks the time between.
  EXPECT_EQ(ui().CURRENT_SCENE, SCENE::LevelSelection);
  EXPECT_TRUE(Active(POP_UP::loading));
  EXPECT_EQ(world().time.Scale(), 1.0f);

  harness.StepSeconds(0.4f);
  // At 0.4 s the old scene still runs under a darkening overlay, and by 0.7 s the swap is done, so
  // it falls between these two checks.
  EXPECT_EQ(world().Find("LevelSelection"), nullptr);
  EXPECT_GT(OverlayAlpha(), 0.2f);
  harness.StepSeconds(0.3f);
  EXPECT_NE(world().Find("LevelSelection"), nullptr);
  EXPECT_EQ(world().Find("MainCode_Menu"), nullptr);
  EXPECT_FALSE(ui().bLoadingScene);
  EXPECT_EQ(events.newScenes, 1);
  // The loading popup was shown along the way, but without an event.
  EXPECT_TRUE(events.shown.empty());

  // The overlay clears over one second and stays up, transparent.
  harness.StepSeconds(1.2f);
  EXPECT_TRUE(Active(POP_UP::loading));
  EXPECT_FALSE(Loading::Instance->bAllowAnimation);
  EXPECT_LT(OverlayAlpha(), 0.05f);
  // The overlay's object is still active here, so isShowing has to leave it out or a popup would
  // seem open after every scene change.
  EXPECT_FALSE(ui().isShowing());
  // The manager must outlive the scene it was created in.
  EXPECT_NE(TheUiManager::Instance, nullptr);
}

TEST_F(UiManagerTest, OnlyTheFirstOfTwoSceneRequestsInAFrameIsCarriedOut) {
  ui().LoadScene(SCENE::LevelSelection);
  // The second request comes while the first is still loading and is dropped, not queued: a second
  // later Gameplay has still not been built.
  ui().LoadScene(SCENE::Gameplay);
  EXPECT_EQ(ui().CURRENT_SCENE, SCENE::LevelSelection);
  harness.StepSeconds(1.0f);
  EXPECT_NE(world().Find("LevelSelection"), nullptr);
  EXPECT_EQ(world().Find("Gameplay"), nullptr);
}

TEST_F(UiManagerTest, ADelayedPopupAskedForBeforeASceneChangeIsDropped) {
  ui().ShowPopup(POP_UP::setting, 1.0f);
  ui().LoadScene(SCENE::LevelSelection);
  // Three seconds cover both the change and the popup's one-second delay, so the popup had time to
  // appear if the request had survived.
  harness.StepSeconds(3.0f);
  EXPECT_FALSE(Active(POP_UP::setting));
}

// A build that has the title but not the star upgrades.
class UiManagerWithoutUpgradesTest : public UiManagerTest {
 protected:
  // Replaces the base SetUp without calling it, so Menu is the only scene registered here and a
  // request for Upgrade has nowhere to go.
  void SetUp() override {
    world().RegisterScene("Menu", BuildMenuScene);
    world().LoadScene("Menu");
    harness.StepFrames(2);
  }
};

TEST_F(UiManagerWithoutUpgradesTest, AnUnknownSceneIsRefusedWithOneErrorAndNothingChanges) {
  // Counted first, because starting the scene may already have logged lines of its own.
  const auto before = harness.LogLines().size();
  ui().LoadScene(SCENE::Upgrade);
  EXPECT_FALSE(ui().bLoadingScene);
  // The refusal has to come before any state changes; otherwise the manager would name a scene
  // that is not running, or stay in its loading state.
  EXPECT_EQ(ui().CURRENT_SCENE, SCENE::Menu);
  ASSERT_EQ(harness.LogLines().size(), before + 1);
  EXPECT_EQ(harness.LogLines().back().level, engine::LogLevel::Error);
  harness.StepSeconds(1.0f);
  EXPECT_NE(world().Find("MainCode_Menu"), nullptr);
}

// The subject's spaces and the line break in the body are expected in the link exactly as written,
// and LoadLink likewise passes a space through.
TEST_F(UiManagerTest, BugReportMailIsComposedWithoutEscaping) {
  ui().ReportEmail();
  ASSERT_FALSE(world().links.Opened().empty());
  const InfoGame& info = TheDataManager::Instance->GAME_INFO;
  EXPECT_EQ(world().links.Opened().back(), "mailto:" + info.strEmailReport +
                                               "?subject=" + info.NAME_GAME +
                                               ": Bug Report&body=Hi Halvex, \n ...");
  ui().LoadLink("https://holdline.example/a b");
  EXPECT_EQ(world().links.Opened().back(), "https://holdline.example/a b");
}

// A screen size, the part of it the camera should fill as fractions from 0 to 1, and whether bars
// remain that need the black camera.
struct ViewportCase {
  int width, height;
  engine::Rect expected;
  bool blackCamera;
};

void PrintTo(const ViewportCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height;
}

// Takes the started game from UiManagerTest and a screen size from the parameter interface.
class ViewportTest : public UiManagerTest, public ::testing::WithParamInterface<ViewportCase> {};

TEST_P(ViewportTest, CameraIsFittedTo16By9WithOneBlackCameraBehindTheBars) {
  const ViewportCase& c = GetParam();
  world().camera.SetScreenSize(c.width, c.height);
  ui().SetCameraForPopupCanvas(world().camera);
  // The second call is deliberate: fitting again must reuse the black camera and not add another,
  // which the count below checks.
  ui().SetCameraForPopupCanvas(world().camera);
  const engine::Rect got = world().camera.NormalizedViewport();
  EXPECT_NEAR(got.x, c.expected.x, 1e-4f);
  EXPECT_NEAR(got.y, c.expected.y, 1e-4f);
  EXPECT_NEAR(got.w, c.expected.w, 1e-4f);
  EXPECT_NEAR(got.h, c.expected.h, 1e-4f);
  EXPECT_EQ(ui().m_CanvasOfPopup->sortingOrder, 200);
  int blackCameras = 0;
  for (engine::Transform* root : world().Roots())
    if (root->Object().Name() == "BlackCamera") ++blackCameras;
  EXPECT_EQ(blackCameras, c.blackCamera ? 1 : 0);
}

// The width used when the screen is too wide: 1000 high allows 1777.8 across, and of 2000 that is
// about 0.889, leaving a bar of about 0.056 on each side.
const float kWide = (1000.0f * 16.0f / 9.0f) / 2000.0f;
// The height used when the screen is too tall: 1024 * 9 / 16 = 576, and of 768 that is 0.75, so
// the picture starts at 0.125. The factor 0.0625 is 1/16.
const float kTall = (1024.0f * 9.0f * 0.0625f) / 768.0f;
INSTANTIATE_TEST_SUITE_P(
    Screens, ViewportTest,
    ::testing::Values(ViewportCase{1920, 1080, {0.0f, 0.0f, 1.0f, 1.0f}, false},
                      ViewportCase{2000, 1000, {(1.0f - kWide) * 0.5f, 0.0f, kWide, 1.0f}, true},
                      ViewportCase{1024, 768, {0.0f, (1.0f - kTall) * 0.5f, 1.0f, kTall}, true}),
    [](const ::testing::TestParamInfo<ViewportCase>& info) {
      // Names each case by its size, such as 1920x1080. GoogleTest allows only letters, digits and
      // underscores here, and the names must be unique.
      return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

class MenuTest : public UiManagerTest {
 protected:
  // Looked up on each call and dereferenced unchecked, so it may only be used while the Menu scene
  // is loaded.
  MainCode_Menu& menu() { return *world().Find("MainCode_Menu")->GetComponent<MainCode_Menu>(); }
};

TEST_F(MenuTest, LogoAppearsOnTheFrameTheBarFills) {
  // Two frames have run; run up to just before 5 s have been counted.
  while (menu().fCountTime + world().time.Delta() < 5.0f - 1e-4f) {
    // The loop stops one frame before the count would reach 5 s; the 1e-4 absorbs rounding in the
    // summed frame times. On each frame until then the logo is hidden and the bar shows the count
    // over five, such as 0.5 at 2.5 s.
    harness.StepFrames(1);
    EXPECT_FALSE(menu().objLogoGame->ActiveSelf());
    EXPECT_FLOAT_EQ(menu().imaLoadingRender->fillAmount, menu().fCountTime / 5.0f);
  }
  while (!menu().objLogoGame->ActiveSelf())
    harness.StepFrames(1);
  EXPECT_GE(menu().fCountTime, 5.0f);
  // Allows two frames at 60 per second past the mark, so a logo that came noticeably late would
  // fail.
  EXPECT_LT(menu().fCountTime, 5.0f + 2.0f / 60.0f);
  EXPECT_FLOAT_EQ(menu().imaLoadingRender->fillAmount, menu().fCountTime / 5.0f);
  EXPECT_FALSE(menu().objLoadingPopup->ActiveSelf());
}

TEST_F(MenuTest, MusicPlaysAndAFreshDataFolderGetsASaveFile) {
  EXPECT_TRUE(world().GetAudio().IsMusicPlaying());
  // Nothing in the test saves, so the file must come from the start of the game itself.
  EXPECT_TRUE(std::filesystem::exists(harness.DataDir() / "PlayerData.xml"));
}

TEST_F(MenuTest, PlayClicksAndLeadsToTheLevelMap) {
  // Runs past the five seconds of the loading bar, after which the loading popup is gone and Play
  // can be tapped.
  harness.StepSeconds(5.1f);
  harness.TapButton(*menu().buPlay);
  EXPECT_EQ(harness.PlayedSounds().back(), "ui_click_next");
  EXPECT_EQ(ui().CURRENT_SCENE, SCENE::LevelSelection);
  harness.StepSeconds(1.0f);
  EXPECT_NE(world().Find("LevelSelection"), nullptr);
}

}  // namespace

namespace {

// Builds its own harness instead of using the fixture, because the start options have to be passed
// to StartHoldline.
TEST(DevelopmentStartTest, SetsThePlayerAndGoesToTheAskedForScene) {
  holdline_test::Harness harness;
  HoldlineStart start;
  start.scene = "LevelSelection";
  start.level = 5;
  start.difficulty = TheEnumManager::DIFFICUFT::normal;
  start.debugMode = true;
  StartHoldline(harness.World(), start);
  // Registered after StartHoldline but before any frame runs, which is early enough because the
  // jump to the scene happens during the frames.
  harness.World().RegisterScene("LevelSelection",
                                [](engine::World& w) { w.CreateObject("LevelSelection"); });
  harness.StepFrames(4);
  const TheDataManager& data = *TheDataManager::Instance;
  // The option counts levels from 1 and the player data from 0, so level 5 is stored as 4.
  EXPECT_EQ(data.THE_DATA_PLAYER.iCurrentLevel, 4);
  EXPECT_EQ(data.THE_DATA_PLAYER.CURRENT_DIFFICUFT, TheEnumManager::DIFFICUFT::normal);
  EXPECT_EQ(data.eMode, TheDataManager::MODE::Debug);
  EXPECT_EQ(harness.World().ActiveSceneName(), "LevelSelection");
  EXPECT_EQ(TheUiManager::Instance->CURRENT_SCENE, TheUiManager::SCENE::LevelSelection);
  // The helper object is gone once the jump has been made.
  EXPECT_EQ(harness.World().Find("DevelopmentStart"), nullptr);
}

}  // namespace
