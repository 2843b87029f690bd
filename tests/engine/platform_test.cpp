/*
 * Checks the engine's services around the game world: camera mapping, stored preferences, random
 * numbers, text resources and the choice of data folder. The camera and random tests work on
 * values alone. The others use real files in the harness's data folder, and the preference tests
 * open a second store on the same file to see what truly reached the disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/camera.h"
#include "engine/data_dir.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "support/file_size_limit.h"
#include "support/harness.h"

namespace {

// --- Camera ---

struct ScreenCase {
  // The window size, and the picture expected inside it, both in screen pixels.
  int width, height;
  engine::Rect viewport;
};

class LetterboxTest : public ::testing::TestWithParam<ScreenCase> {};

// The picture is the largest 16:9 rectangle that fits. At 2000 by 1000 the height limits it: 1000
// * 16 / 9 = 1777.78 wide, leaving bars of 111.11. At 1600 by 1200 the width does: 900 high, with
// bars of 150.
TEST_P(LetterboxTest, ViewportIsTheCentred16By9PictureAndScreenToWorldGoesThroughIt) {
  const ScreenCase& c = GetParam();
  engine::Camera camera;
  camera.SetScreenSize(c.width, c.height);
  engine::Rect v = camera.Viewport();
  EXPECT_NEAR(v.x, c.viewport.x, 0.01f);
  EXPECT_NEAR(v.y, c.viewport.y, 0.01f);
  EXPECT_NEAR(v.w, c.viewport.w, 0.01f);
  EXPECT_NEAR(v.h, c.viewport.h, 0.01f);

  // The corners of the picture are the corners of the view, wherever the bars are.
  engine::Vector2 topLeft = camera.ScreenToWorld({v.x, v.y});
  engine::Vector2 bottomRight = camera.ScreenToWorld({v.x + v.w, v.y + v.h});
  // The view is 10 units high and 10 * 16 / 9 = 17.78 wide, centred on the camera. Screen y grows
  // downwards and world y upwards, so the top edge is +5.
  EXPECT_NEAR(topLeft.x, -8.8889f, 1e-3f);
  EXPECT_NEAR(topLeft.y, 5.0f, 1e-3f);
  EXPECT_NEAR(bottomRight.x, 8.8889f, 1e-3f);
  EXPECT_NEAR(bottomRight.y, -5.0f, 1e-3f);
  engine::Vector2 canvasCorner = camera.ScreenToCanvas({v.x, v.y});
  // The canvas is 1920 by 1080 with its origin in the middle and y upwards, whatever the window's
  // size.
  EXPECT_NEAR(canvasCorner.x, -960.0f, 0.01f);
  EXPECT_NEAR(canvasCorner.y, 540.0f, 0.01f);

  // Setting the same picture by fractions of the window changes nothing.
  camera.SetNormalizedViewport(camera.NormalizedViewport());
  EXPECT_NEAR(camera.Viewport().y, c.viewport.y, 0.01f);
  EXPECT_NEAR(camera.Viewport().w, c.viewport.w, 0.01f);

  engine::Vector2 screen = camera.WorldToScreen({3.0f, -2.0f});
  engine::Vector2 world = camera.ScreenToWorld(screen);
  EXPECT_NEAR(world.x, 3.0f, 1e-4f);
  EXPECT_NEAR(world.y, -2.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Screens, LetterboxTest,
                         ::testing::Values(ScreenCase{1920, 1080, {0, 0, 1920, 1080}},  // 16:9
                                           ScreenCase{
                                               2000, 1000, {111.11f, 0, 1777.78f, 1000}},  // 2:1
                                           ScreenCase{1600, 1200, {0, 150, 1600, 900}}));  // 4:3

TEST(CameraTest, ShakenCameraShiftsTheWorldUnderTheScreen) {
  engine::Camera camera;
  camera.SetScreenSize(1920, 1080);
  // 1080 pixels over a view 10 units high.
  EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 108.0f);
  camera.position = {0.5f, 0.0f, 0.0f};
  // The middle of the screen shows the point the camera stands on, so moving the camera by 0.5
  // moves the result by 0.5.
  engine::Vector2 centre = camera.ScreenToWorld({960.0f, 540.0f});
  EXPECT_FLOAT_EQ(centre.x, 0.5f);
}

// --- Preferences ---

class PreferencesTest : public ::testing::Test {
 protected:
  static std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  holdline_test::Harness harness;  // for a fresh folder
  // Built from harness, which must therefore be declared first.
  std::filesystem::path file = harness.DataDir() / "prefs.txt";
  engine::Log log;
};

TEST_F(PreferencesTest, ValuesSurviveAReload) {
  {
    engine::Preferences prefs(file);
    prefs.SetString("Music", "off");
    // In the file a tab ends the key and a newline ends the entry, so these characters survive
    // only if they are escaped, and the backslash as well.
    prefs.SetString("odd key\t", "line\nbreak \\ and tab\t");
    prefs.SetInt("firsttime", 1);
    prefs.SetInt("negative", -42);
  }
  engine::Preferences reloaded(file);
  EXPECT_EQ(reloaded.GetString("Music"), "off");
  EXPECT_EQ(reloaded.GetString("odd key\t"), "line\nbreak \\ and tab\t");
  EXPECT_EQ(reloaded.GetInt("firsttime"), 1);
  EXPECT_EQ(reloaded.GetInt("negative"), -42);
  EXPECT_FALSE(reloaded.HasKey("Sound"));
  EXPECT_EQ(reloaded.GetString("Sound", "on"), "on");
  // The key exists but its type is wrong, so the caller's fallback is returned.
  EXPECT_EQ(reloaded.GetInt("Music", 7), 7);  // a string is not an integer
}

TEST_F(PreferencesTest, DeleteAllEmptiesTheStoreOnDisk) {
  engine::Preferences prefs(file);
  prefs.SetString("Music", "off");
  prefs.SetInt("firsttime", 1);
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("Music"));
  // The first store is still alive here, so DeleteAll must have written the file itself and not
  // left that to the destructor.
  engine::Preferences reloaded(file);
  EXPECT_FALSE(reloaded.HasKey("Music"));
  EXPECT_FALSE(reloaded.HasKey("firsttime"));
}

TEST_F(PreferencesTest, WhatTheFileHoldsIsNotWrittenAgain) {
  engine::Preferences prefs(file, &log);
  prefs.SetInt("battle_speed", 2);
  // Set back an hour so that a rewrite shows clearly, even where file times are coarse.
  const auto written = std::filesystem::last_write_time(file) - std::chrono::hours(1);
  std::filesystem::last_write_time(file, written);
  prefs.SetInt("battle_speed", 2);
  // Having nothing to write counts as success.
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(std::filesystem::last_write_time(file), written) << "the same text: untouched";
  prefs.SetInt("battle_speed", 1);
  EXPECT_NE(std::filesystem::last_write_time(file), written);
  std::filesystem::remove(file);
  // Unchanged values are not enough to skip the write: the file must also still be there.
  EXPECT_TRUE(prefs.Save());
  EXPECT_TRUE(std::filesystem::exists(file)) << "a file gone is written again";
}

TEST_F(PreferencesTest, FailedWriteLeavesTheOldFileIntact) {
  engine::Preferences prefs(file, &log);
  // The failure below is expected, so it is kept off standard error and captured for the check on
  // the message.
  log.SetEcho(false);
  log.SetCapture(true);
  prefs.SetString("Music", "off");
  std::string before = ReadFile(file);

  // The disk is full: the write stops before touching the real file.
  {
    FileSizeLimit full(16);
    // SetString gives no result to check here, so the failure is read from the log and from the
    // explicit Save.
    prefs.SetString("Music", std::string(1000, 'n'));
    EXPECT_FALSE(prefs.Save());
  }
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_TRUE(log.Contains("PREFERENCES: could not write", true));
  EXPECT_EQ(engine::Preferences(file).GetString("Music"), "off");
}

TEST_F(PreferencesTest, DamagedLinesAreSkipped) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // store reads it. An entry is a type letter, a space, the key, a tab and the value.
  std::ofstream(file) << "s Music\toff\ngarbage\ni firsttime\tnot-a-number\ni level\t3\n";
  engine::Preferences prefs(file);
  EXPECT_EQ(prefs.GetString("Music"), "off");
  EXPECT_FALSE(prefs.HasKey("firsttime"));
  EXPECT_EQ(prefs.GetInt("level"), 3);
}

// --- Random ---

TEST(RandomTest, IntegerRangeExcludesTheUpperBound) {
  engine::Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i)
    seen.insert(random.Range(-1, 3));
  // With four possible values, 2000 draws are practically certain to hit each one, so a missing
  // value means a wrong range.
  EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2}));
  // An empty or reversed range gives the lower bound.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
  EXPECT_EQ(engine::Random::UnitFromBits(0u), 0.0f);
  EXPECT_EQ(engine::Random::UnitFromBits(0xFFFFFFFFu), 1.0f);
  engine::Random random(7);
  // Both start outside the range on the far side, so the first draw replaces them.
  float lowest = 10.0f, highest = -10.0f;
  for (int i = 0; i < 5000; ++i) {
    float f = random.Range(2.0f, 4.0f);
    lowest = std::min(lowest, f);
    highest = std::max(highest, f);
  }
  EXPECT_GE(lowest, 2.0f);
  EXPECT_LE(highest, 4.0f);
  // A margin of 0.01 is 0.5% of the range, so about 25 of the 5000 draws should land in it at each
  // end.
  EXPECT_LT(lowest, 2.01f);
  EXPECT_GT(highest, 3.99f);
}

TEST(RandomTest, SameSeedSameSequenceAndPointsStayInside) {
  engine::Random a(42), b(42);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    EXPECT_LE(a.InsideUnitCircle().Magnitude(), 1.0f);
    EXPECT_LE(a.InsideUnitSphere().Magnitude(), 1.0f);
    // b has to draw the same points as a, or the two generators would have used up different
    // amounts of the sequence and the next integers would differ.
    b.InsideUnitCircle();
    b.InsideUnitSphere();
  }
}

// --- Resources and data folder ---

TEST(ResourcesTest, TextIsFoundWithJsonThenTxt) {
  holdline_test::Harness harness;
  auto root = harness.DataDir() / "assets";
  std::filesystem::create_directories(root / "Levels/Configs");
  // The two files of this name differ in content, so the text returned shows which extension was
  // tried first.
  std::ofstream(root / "Levels/Configs/Level_3.json") << "{\"json\":1}";
  std::ofstream(root / "Levels/Configs/Level_3.txt") << "text";
  std::ofstream(root / "Levels/Configs/Notes.txt") << "notes";
  engine::Resources resources(root);
  EXPECT_EQ(resources.LoadText("Levels/Configs/Level_3"), "{\"json\":1}");
  EXPECT_EQ(resources.LoadText("Levels/Configs/Notes"), "notes");
  // A missing resource is nullopt, which keeps it apart from an empty file.
  EXPECT_EQ(resources.LoadText("Levels/Configs/Level_9"), std::nullopt);
  EXPECT_TRUE(resources.Exists("Levels/Configs/Notes", ".txt"));
  EXPECT_FALSE(resources.Exists("Levels/Configs"));  // a folder is no resource
}

TEST(DataDirTest, CommandLineBeatsEnvironment) {
  holdline_test::Harness harness;
  auto fromFlag = harness.DataDir() / "flag";
  auto fromEnv = harness.DataDir() / "env";
  ::setenv("HOLDLINE_DATA_DIR", fromEnv.c_str(), 1);
  // The variable is set at this point too, so this shows that the argument wins.
  EXPECT_EQ(engine::ResolveDataDirectory(fromFlag.string()), fromFlag);
  EXPECT_EQ(engine::ResolveDataDirectory(), fromEnv);
  // The test only named this path, so the folder was created by the call that resolved it.
  EXPECT_TRUE(std::filesystem::is_directory(fromEnv));
  ::unsetenv("HOLDLINE_DATA_DIR");
}

}  // namespace
