// The level map: the page a player lands on, the state each level button shows, turning pages,
// the difficulty popup's defaults and locks, Debug mode, the check-in prompt, Start and Back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogues.h"
#include "engine/files.h"
#include "engine/screenshot.h"
#include "level_selection_fixture.h"
#include "menus/main_code_menu.h"
#include "menus/map/level_briefing.h"
#include "menus/popups/note.h"
#include "menus/popups/screenshot_key.h"

namespace {

using holdline_test::LevelSelectionTest;

std::string SaveFileBytes() {
  std::string error;
  return engine::ReadWholeFile(TheDataManager::Instance->PATH_OF_PLAYER_DATA_XML, 1 << 22, error)
      .value_or("<none>");
}
using DIFFICUFT = TheEnumManager::DIFFICUFT;

// With no stars recorded, the first level is the only one that may open. The ray marks it by
// position, so its local position is compared with that of the open button, which means the same
// place only while both are placed in the same parent space.
TEST_F(LevelSelectionTest, ANewPlayerSeesLevelOneOpenUnderTheRayAndTheRestLocked) {
  OpenMap();
  EXPECT_EQ(map().txtCountMap->text, "1/3");
  EXPECT_EQ(map().txtTotalStar->text, "0");
  EXPECT_EQ(map().iTotalLevelButton, 15);
  EXPECT_TRUE(Button(0).Unlock);
  EXPECT_EQ(FaceOf(*Button(0).buButtonLevel), "sprites/ui/map_node_open");
  EXPECT_EQ(map().tranRay->localPosition, Button(0).Object().GetTransform().localPosition);
  for (int i = 1; i < 15; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(Button(i).Unlock);
    EXPECT_EQ(FaceOf(*Button(i).buButtonLevel), "sprites/ui/map_node_locked");
    EXPECT_EQ(Button(i).txtLevel->color, ButtonLevel::kLockedLabel);
    // Labels count from one while buttons count from zero: on the first page button 14 reads "15".
    EXPECT_EQ(Button(i).txtLevel->text, std::to_string(i + 1));
  }
}

// LIST_STAR holds one entry per level, in level order. Three entries make the total 3 + 1 + 2 = 6
// and fill buttons 0 to 2; button 3 is the first without a win, so it opens and takes the ray, and
// button 4 stays locked because level 4 is not won yet.
TEST_F(LevelSelectionTest, WonLevelsShowTheirStarsAndTheNextOneIsOpen) {
  player().LIST_STAR = {3, 1, 2};
  OpenMap();
  EXPECT_EQ(FaceOf(*Button(0).buButtonLevel), "sprites/ui/map_node_star_3");
  EXPECT_EQ(FaceOf(*Button(1).buButtonLevel), "sprites/ui/map_node_star_1");
  EXPECT_EQ(FaceOf(*Button(2).buButtonLevel), "sprites/ui/map_node_star_2");
  EXPECT_TRUE(Button(3).Unlock);
  EXPECT_EQ(FaceOf(*Button(3).buButtonLevel), "sprites/ui/map_node_open");
  EXPECT_EQ(map().tranRay->localPosition, Button(3).Object().GetTransform().localPosition);
  EXPECT_FALSE(Button(4).Unlock);
  EXPECT_EQ(map().txtTotalStar->text, "6");
}

// `won` is how many levels are won, `page` counts from zero as iIndexOfMap does, and `counter` is
// the text the player reads, which counts from one.
struct PageCase {
  int won;
  int page;
  const char* counter;
};

class MapPageTest : public LevelSelectionTest, public ::testing::WithParamInterface<PageCase> {};

// A page holds 15 levels, so the expected page is won / 15, held at the last page. With 15 wins
// the next level is 16, which is page index 1, counter "2/3" and board sprite page_2.
TEST_P(MapPageTest, TheMapOpensOnThePageOfTheFirstLevelNotYetWon) {
  WinLevels(GetParam().won);
  OpenMap();
  EXPECT_EQ(map().iIndexOfMap, GetParam().page);
  EXPECT_EQ(map().txtCountMap->text, GetParam().counter);
  EXPECT_EQ(map().imaBoard->sprite.path, "sprites/map/page_" + std::to_string(GetParam().page + 1));
}

// The values sit on both sides of the page edges. After 14 wins level 15 still belongs to the
// first page, while 15 wins move on to the second. After 44 wins level 45 is next; after 45 none
// is left, and 45 / 15 = 3 would be past the end, so the map stays on page index 2.
INSTANTIATE_TEST_SUITE_P(Stars, MapPageTest,
                         ::testing::Values(PageCase{0, 0, "1/3"}, PageCase{14, 0, "1/3"},
                                           PageCase{15, 1, "2/3"}, PageCase{44, 2, "3/3"},
                                           PageCase{45, 2, "3/3"}),
                         [](const auto& info) { return "Won" + std::to_string(info.param.won); });

// From the first page, Back must land on the last one, where button 0 is level 2 * 15 + 1 = 31.
// Next then wraps to the first page, and once more gives the second, where button 0 is 15 + 1 =
// 16.
TEST_F(LevelSelectionTest, NextAndBackWrapAroundThePages) {
  OpenMap();
  Tap(*map().buMapBack);
  // A tenth of a second of game time passes after each tap, so the page turn is applied before its
  // texts are read.
  harness.StepSeconds(0.1f);
  EXPECT_EQ(map().txtCountMap->text, "3/3");
  EXPECT_EQ(Button(0).txtLevel->text, "31");
  Tap(*map().buMapNext);
  harness.StepSeconds(0.1f);
  EXPECT_EQ(map().txtCountMap->text, "1/3");
  Tap(*map().buMapNext);
  harness.StepSeconds(0.1f);
  EXPECT_EQ(map().txtCountMap->text, "2/3");
  EXPECT_EQ(Button(0).txtLevel->text, "16");
  EXPECT_EQ(map().txtPageName->text, "GRAVEYARD & FARM");
}

// With 40 levels the third page covers 31 to 45, so button 9 is level 40 and buttons 10 to 14 have
// no level behind them. Debug mode opens locked levels, and this pins that it must not open a slot
// without a level.
TEST_F(LevelSelectionTest, ButtonsPastTheLastLevelAreEmptyAndDoNothingEvenInDebugMode) {
  // Level count and mode are set before the map opens, so the page is built with them.
  data().TOTAL_LEVEL_IN_GAME = 40;
  data().eMode = TheDataManager::MODE::Debug;
  // 39 wins make level 40 the next one, and 39 / 15 = 2 brings the map up on the third page
  // without any page turning.
  WinLevels(39);
  OpenMap();
  ASSERT_EQ(map().txtCountMap->text, "3/3");
  EXPECT_EQ(Button(9).txtLevel->text, "40");
  for (int i = 10; i < 15; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Button(i).txtLevel->text, "");
    EXPECT_FALSE(Button(i).Unlock);
    Tap(*Button(i).buButtonLevel);
    EXPECT_FALSE(DifficultyPopupShowing());
  }
}

TEST_F(LevelSelectionTest, ALockedLevelAnswersWithTheCannotSound) {
  OpenMap();
  // The list of played sounds is compared as a whole below, so anything played while the map
  // opened has to be cleared first.
  harness.Audio().ClearPlayed();
  Tap(*Button(4).buButtonLevel);
  EXPECT_FALSE(DifficultyPopupShowing());
  EXPECT_EQ(harness.PlayedSounds(), std::vector<std::string>{"ui_cannot"});
  EXPECT_TRUE(harness.Logged("LOCKED!"));
  // A refused tap must not select the level: index 4 is never stored and the player stays on level
  // index 0.
  EXPECT_EQ(player().iCurrentLevel, 0);
}

// `stars` is what the tapped level has earned; 0 stands for a level that was played but not won.
// The remaining fields are what the popup must then show.
struct DifficultyCase {
  int stars;
  DIFFICUFT chosen;
  const char* normalFace;
  const char* nightmareFace;
  const char* starsSprite;
};

class DifficultyDefaultTest : public LevelSelectionTest,
                              public ::testing::WithParamInterface<DifficultyCase> {};

TEST_P(DifficultyDefaultTest, ThePopupOpensOnTheHardestDifficultyTheStarsHaveOpened) {
  const DifficultyCase& c = GetParam();
  // One to three stars are tested on level 1. The zero case needs an open level without a win, so
  // level 1 gets one star to open level 2, and the list becomes {1, 0} with level index 1 tapped.
  player().LIST_STAR = {c.stars > 0 ? c.stars : 1};
  if (c.stars == 0) player().LIST_STAR.push_back(0);  // level 2 played, not won
  const int level = c.stars > 0 ? 0 : 1;
  OpenMap();
  Tap(*Button(level).buButtonLevel);
  ASSERT_TRUE(DifficultyPopupShowing());
  EXPECT_EQ(player().iCurrentLevel, level);
  EXPECT_EQ(popup().txtLevel->text, "LEVEL " + std::to_string(level + 1));
  // No difficulty has been tapped yet: opening the popup has already written the default into the
  // player's data.
  EXPECT_EQ(player().CURRENT_DIFFICUFT, c.chosen);
  EXPECT_EQ(FaceOf(*popup().buNormal), c.normalFace);
  EXPECT_EQ(FaceOf(*popup().buNightmare), c.nightmareFace);
  EXPECT_EQ(popup().imaStarOfLevel->sprite.path, c.starsSprite);
  const engine::Button* chosen = c.chosen == DIFFICUFT::easy     ? popup().buEasy
                                 : c.chosen == DIFFICUFT::normal ? popup().buNormal
                                                                 : popup().buNightmare;
  // The marker shows the choice by standing on its button, so the stored difficulty and the marker
  // have to agree.
  EXPECT_EQ(popup().m_tranOfButtonChoose->localPosition,
            chosen->Object().GetTransform().localPosition);
}

// Normal opens at one star and nightmare at two. The third star changes only the star picture, so
// the rows for 2 and 3 stars expect the same choice and the same button faces.
INSTANTIATE_TEST_SUITE_P(
    Stars, DifficultyDefaultTest,
    ::testing::Values(DifficultyCase{0, DIFFICUFT::easy, "sprites/ui/button_normal_locked",
                                     "sprites/ui/button_nightmare_locked", "sprites/map/stars_0"},
                      DifficultyCase{1, DIFFICUFT::normal, "sprites/ui/button_normal",
                                     "sprites/ui/button_nightmare_locked", "sprites/map/stars_1"},
                      DifficultyCase{2, DIFFICUFT::nightmare, "sprites/ui/button_normal",
                                     "sprites/ui/button_nightmare", "sprites/map/stars_2"},
                      DifficultyCase{3, DIFFICUFT::nightmare, "sprites/ui/button_normal",
                                     "sprites/ui/button_nightmare", "sprites/map/stars_3"}),
    [](const auto& info) { return "Stars" + std::to_string(info.param.stars); });

// One star makes normal the default and leaves nightmare locked. Refusing nightmare must not
// disturb that choice, and after the note is closed the popup must still accept easy.
TEST_F(LevelSelectionTest, ALockedDifficultySaysWhyAndKeepsTheChoice) {
  player().LIST_STAR = {1};
  OpenMap();
  Tap(*Button(0).buButtonLevel);
  ASSERT_EQ(player().CURRENT_DIFFICUFT, DIFFICUFT::normal);
  harness.Audio().ClearPlayed();
  Tap(*popup().buNightmare);
  EXPECT_EQ(player().CURRENT_DIFFICUFT, DIFFICUFT::normal);
  EXPECT_EQ(harness.PlayedSounds(), std::vector<std::string>{"ui_cannot"});
  EXPECT_TRUE(ui().isShowing(POP_UP::note));
  EXPECT_EQ(Note::Instance->txtContent->text, "You don't have enough stars to unlock it!");
  Tap(*Note::Instance->buDone);
  EXPECT_FALSE(ui().isShowing(POP_UP::note));
  Tap(*popup().buEasy);
  EXPECT_EQ(player().CURRENT_DIFFICUFT, DIFFICUFT::easy);
}

// No level is won here, so both level 8 and its nightmare difficulty would normally be refused.
// The missing note shows that the star check was passed over, not just that the choice was stored.
TEST_F(LevelSelectionTest, DebugModeOpensLockedLevelsAndDifficulties) {
  data().eMode = TheDataManager::MODE::Debug;
  OpenMap();
  Tap(*Button(7).buButtonLevel);
  ASSERT_TRUE(DifficultyPopupShowing());
  EXPECT_EQ(player().iCurrentLevel, 7);
  Tap(*popup().buNightmare);
  EXPECT_EQ(player().CURRENT_DIFFICUFT, DIFFICUFT::nightmare);
  EXPECT_FALSE(ui().isShowing(POP_UP::note));
}

TEST_F(LevelSelectionTest, ThePopupPreviewsTheLevelAndSaysWhatWaitsInIt) {
  WinLevels(4);
  OpenMap();
  Tap(*Button(4).buButtonLevel);
  // Level files are numbered from one, so button index 4 belongs to Level_5.
  const LevelData level = LoadLevelData(world().resources, "Levels/Configs/Level_5");
  EXPECT_EQ(popup().sprBackgroundLevel->sprite.path, level.sprBackground);
  EXPECT_FALSE(popup().sprFrameBackground->Object().ActiveSelf()) << "no frame is authored";
  // The expected text comes from the same LevelBriefing function the table test further down
  // checks word by word. This line therefore tests that the popup gives it the right level and
  // zombies, and the next one that the level really exercises the boss part.
  EXPECT_EQ(popup().txtBriefing->text, LevelBriefing(level, LoadZombies(world().resources)));
  EXPECT_NE(popup().txtBriefing->text.find("BOSS: "), std::string::npos) << "level 5 has a boss";
}

TEST_F(LevelSelectionTest, TheCheckInIsOfferedHalfASecondAfterEntryWhenDue) {
  player().iCheckInDay = kToday.day - 1;
  // The scene is loaded directly and stepped just until the map's instance exists, so that the
  // delay can be timed from entry. The two steps then bracket half a second: nothing at 0.4, the
  // popup at 0.6.
  ui().LoadScene(SCENE::LevelSelection);
  ASSERT_TRUE(harness.StepUntil([] { return MainCode_LevelSelection::Instance != nullptr; }, 2.0f));
  harness.StepSeconds(0.4f);
  EXPECT_FALSE(ui().isShowing(POP_UP::check_in));
  harness.StepSeconds(0.2f);
  EXPECT_TRUE(ui().isShowing(POP_UP::check_in));
}

TEST_F(LevelSelectionTest, NoCheckInIsOfferedWhenTodaysIsTaken) {
  OpenMap();
  EXPECT_FALSE(ui().isShowing(POP_UP::check_in));
}

TEST_F(LevelSelectionTest, StartLeadsToTheArmory) {
  world().RegisterScene("Weapon", [](engine::World& w) { w.CreateObject("ArmoryStandIn"); });
  OpenMap();
  Tap(*Button(0).buButtonLevel);
  Tap(*popup().buStart);
  EXPECT_TRUE(harness.Logged("START"));
  harness.StepSeconds(1.0f);
  EXPECT_NE(world().Find("ArmoryStandIn"), nullptr);
  EXPECT_EQ(ui().CURRENT_SCENE, SCENE::Weapon);
}

TEST_F(LevelSelectionTest, TheScreenButtonsOpenTheirPopups) {
  OpenMap();
  const std::vector<std::pair<engine::Button*, POP_UP>> cases = {
      {map().buShop, POP_UP::shop},
      {map().buVideoReward, POP_UP::video_reward},
      {map().buSetting, POP_UP::setting}};
  for (const auto& [button, shown] : cases) {
    SCOPED_TRACE(ToString(shown));
    Tap(*button);
    EXPECT_TRUE(ui().isShowing(shown));
    // Each popup is hidden again before the next button is tapped, so one case cannot cover the
    // next one's button.
    ui().HidePopup(shown);
  }
  Tap(*map().buBugReport);
  ASSERT_FALSE(world().links.Opened().empty());
  // rfind with position 0 can match only at the very start, so this is a prefix test: the link
  // must begin with "mailto:".
  EXPECT_EQ(world().links.Opened().back().rfind("mailto:", 0), 0u);
}

// Three layers are stacked over the map, and each press of Back may remove just one: about_us,
// shown last, goes first, then setting, then the difficulty popup. The map itself must survive the
// third press and is left only by the fourth.
TEST_F(LevelSelectionTest, BackClosesThePopupOnTopThenTheDifficultyPopupThenGoesToTheTitle) {
  OpenMap();
  Tap(*Button(0).buButtonLevel);
  ui().ShowPopup(POP_UP::setting);
  ui().ShowPopup(POP_UP::about_us);
  PressBack();
  EXPECT_FALSE(ui().isShowing(POP_UP::about_us));
  EXPECT_TRUE(ui().isShowing(POP_UP::setting));
  PressBack();
  EXPECT_FALSE(ui().isShowing(POP_UP::setting));
  EXPECT_TRUE(DifficultyPopupShowing());
  PressBack();
  EXPECT_FALSE(DifficultyPopupShowing());
  EXPECT_NE(MainCode_LevelSelection::Instance, nullptr);
  PressBack();
  harness.StepSeconds(1.0f);
  EXPECT_EQ(MainCode_LevelSelection::Instance, nullptr);
  EXPECT_NE(world().Find("MainCode_Menu"), nullptr);
}

// On the title the back key asks "Quit Holdline?": asking again or No stays, only Yes quits.
TEST_F(LevelSelectionTest, BackOnTheTitleAsksBeforeQuitting) {
  harness.StepSeconds(6.0f);  // past the loading bar
  MainCode_Menu& title = *world().Find("MainCode_Menu")->GetComponent<MainCode_Menu>();
  const engine::SceneObject& ask = *title.objQuitConfirm;
  world().input.SetPointerCaptured(true);  // a running ad keeps the key
  PressBack();
  EXPECT_FALSE(ask.ActiveInHierarchy());
  world().input.SetPointerCaptured(false);
  PressBack();
  ASSERT_TRUE(ask.ActiveInHierarchy());
  // Every text below the dialog is searched, so the question may move within it without breaking
  // the test.
  bool asked = false;
  for (const engine::Text* text : ask.GetComponentsInChildren<engine::Text>())
    asked |= text->text == "Quit Holdline?";
  EXPECT_TRUE(asked);
  PressBack();
  EXPECT_FALSE(ask.ActiveInHierarchy()) << "asking again is No";
  // The question is asked afresh here, so that the No button is tried as well as the second key
  // press.
  PressBack();
  Tap(*title.buQuitNo);
  EXPECT_FALSE(ask.ActiveInHierarchy());
  EXPECT_FALSE(world().input.QuitRequested());
  ui().ShowPopup(POP_UP::setting);
  PressBack();
  EXPECT_FALSE(ui().isShowing(POP_UP::setting)) << "a popup on top closes first";
  // One key press must do one thing: closing the settings popup may not raise the quit question
  // too.
  EXPECT_FALSE(ask.ActiveInHierarchy());
  PressBack();
  Tap(*title.buQuitYes);
  EXPECT_TRUE(world().input.QuitRequested());
}

// F12 saves the picture to screenshots/ in the data folder and says so for a second.
TEST_F(LevelSelectionTest, F12SavesAScreenshotAndSaysWhere) {
  harness.StepSeconds(6.0f);
  const std::filesystem::path folder = harness.DataDir() / "screenshots";
  harness.PressKey(engine::Key::F12);
  ASSERT_TRUE(std::filesystem::is_directory(folder));
  const auto shot = *std::filesystem::directory_iterator(folder);
  EXPECT_EQ(shot.path().extension(), ".png");
  // Decoding the file again shows that a complete picture was written, not just a file with the
  // right ending.
  EXPECT_TRUE(engine::LoadPng(shot.path()).has_value());
  const engine::Text& line = *world()
                                  .Find("TheUiManager/CanvasOfPopup/ScreenshotKey/txtSaved")
                                  ->GetComponent<engine::Text>();
  EXPECT_TRUE(line.Object().ActiveInHierarchy());
  EXPECT_EQ(line.text, "Screenshot saved: screenshots/" + shot.path().filename().string());
  // The message stays for one second; 1.2 seconds is just past its end.
  harness.StepSeconds(1.2f);
  EXPECT_FALSE(line.Object().ActiveInHierarchy());
  // Asking for the next file name while the first picture exists must give a different one, or a
  // second screenshot would overwrite the first.
  EXPECT_NE(ScreenshotFile(harness.DataDir()), shot.path())
      << "the next one gets a name of its own";
}

TEST_F(LevelSelectionTest, TheChoiceStaysInMemoryAndTheSaveFileIsLeftAlone) {
  WinLevels(3, 2);
  // The file has to hold the current progress before the map opens. Otherwise there would be
  // nothing meaningful to compare with afterwards.
  ASSERT_TRUE(data().SaveDataPlayer());
  const std::string before = SaveFileBytes();
  OpenMap();
  Tap(*Button(2).buButtonLevel);
  Tap(*popup().buNormal);
  // The popup is left through its close button, not Start. Level and difficulty stay chosen all
  // the same, but only in the player's data in memory.
  Tap(*popup().buClose);
  EXPECT_EQ(player().iCurrentLevel, 2);
  EXPECT_EQ(player().CURRENT_DIFFICUFT, DIFFICUFT::normal);
  EXPECT_EQ(SaveFileBytes(), before);
}

struct BriefingCase {
  const char* name;
  int waves;
  std::vector<TheEnumManager::ZOMBIE> kinds;
  const char* boss;
  const char* expected;
};

// The briefing is worked out from plain data, so no world or scene is needed. One wave must read
// "1 WAVE" and four "4 WAVES"; flyers and a boss each add a part after the wave count.
TEST(LevelBriefing, NamesTheWavesTheFlyersAndTheBoss) {
  std::vector<ZombieData> zombies(3);
  zombies[0].eZombie = TheEnumManager::ZOMBIE::zombie_1;
  zombies[1].eZombie = TheEnumManager::ZOMBIE::ruoi;
  zombies[1].bIsFlying = true;
  zombies[2].eZombie = TheEnumManager::ZOMBIE::boss_mug;
  zombies[2].bIsBoss = true;
  // This path is the link to the boss case below, whose level names the same template in
  // prefabBoss; the displayed "Mug Boss" comes from this record's strName.
  zombies[2].objPrefab = "templates/zombies/boss_mug";
  zombies[2].strName = "Mug Boss";
  const std::vector<BriefingCase> cases = {
      {"one wave", 1, {TheEnumManager::ZOMBIE::zombie_1}, "", "1 WAVE"},
      {"walkers", 4, {TheEnumManager::ZOMBIE::zombie_1}, "", "4 WAVES"},
      {"flyers",
       6,
       {TheEnumManager::ZOMBIE::zombie_1, TheEnumManager::ZOMBIE::ruoi},
       "",
       "6 WAVES  \xE2\x80\xA2  FLYERS"},
      {"boss",
       5,
       {TheEnumManager::ZOMBIE::zombie_1},
       "templates/zombies/boss_mug",
       "5 WAVES  \xE2\x80\xA2  BOSS: Mug Boss"},
  };
  for (const BriefingCase& c : cases) {
    SCOPED_TRACE(c.name);
    LevelData level;
    level.iTotalWave = c.waves;
    level.prefabBoss = c.boss;
    for (TheEnumManager::ZOMBIE kind : c.kinds)
      level.LIST_ZOMBIE_IN_LEVEL.push_back({kind});
    EXPECT_EQ(LevelBriefing(level, zombies), c.expected);
  }
}

}  // namespace
