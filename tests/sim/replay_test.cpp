// Battle recordings and replays: a battle played through the menus is recorded from its first
// frame to its outcome and replays headless to the very same end; a damaged or foreign recording
// is refused with one sentence; the newest 20 are kept. The bot's battles replay as well, since
// it taps every button with the pointer as a player does.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "battle/battle_recorder.h"
#include "battle/enemies/the_zombie_manager.h"
#include "battle/enemies/zombie.h"
#include "battle/gameplay_fixture.h"
#include "battle/main_code_gameplay.h"
#include "battle/new_game_fixture.h"
#include "battle/scene/the_level.h"
#include "core/replay_files.h"
#include "core/the_data_manager.h"
#include "engine/files.h"
#include "engine/gzip.h"
#include "game/holdline_game.h"
#include "menus/popups/the_ui_manager.h"
#include "menus/tutorial/the_tutorial_manager.h"
#include "services/the_ads_manager.h"
#include "sim/replay.h"
#include "sim/replay_viewer.h"
#include "sim/simulation.h"
#include "support/harness.h"

namespace holdline_test {
namespace {

namespace fs = std::filesystem;

class ReplayTest : public NewGameTest {
 protected:
  void SetUp() override {
    NewGameTest::SetUp();
    if (TheTutorialManager::Instance) World().Destroy(TheTutorialManager::Instance->Object());
    Player().LIST_STAR = {1};  // a player past the tutorial
  }

  void EnterLevel1AndShootTheBarrel() {
    TheUiManager::Instance->LoadScene(TheUiManagerEnums::SCENE::Gameplay);
    ASSERT_TRUE(harness->StepUntil(
        [] { return TheLevel::Instance && TheLevel::Instance->iTotalZombie > 0; }, 10.0f));
    harness->StepSeconds(1.0f);
    const engine::Vector3 barrel =
        TheLevel::Instance->GetTransform().Find("StartLevel")->Position();
    harness->TapAtWorld({barrel.x, barrel.y});
  }

  // Plays level 1 through the menus' scene change with the pointer only: the barrel, then a tap
  // on the nearest zombie every other frame, until the battle is over.
  void PlayABattle() {
    EnterLevel1AndShootTheBarrel();
    ASSERT_TRUE(harness->StepUntil(
        [&] {
          const Zombie* nearest = nullptr;
          for (UnitZombie& pool : TheZombieManager::Instance->LIST_POOL_OF_ZOMBIE)
            for (Zombie* zombie : pool.LIST)
              if (zombie->ALIVE && zombie->Object().ActiveInHierarchy() &&
                  (!nearest ||
                   zombie->_tranOfCenter->Position().x < nearest->_tranOfCenter->Position().x))
                nearest = zombie;
          if (nearest) {
            const engine::Vector3 at = nearest->_tranOfCenter->Position();
            harness->TapAtWorld({at.x, at.y});
          }
          const GAME_STATUS status = MainCode_Gameplay::Instance->eGameStatus;
          return status == GAME_STATUS::victory || status == GAME_STATUS::gameover;
        },
        400.0f));
    harness->StepFrames(2);
  }

  // The first seconds of level 1 with the pointer, then back to the map: an abandoned battle.
  void PlayTheFirstSecondsAndLeave() {
    EnterLevel1AndShootTheBarrel();
    for (int tap = 0; tap < 12; ++tap) {
      harness->TapAtWorld({2.0f + 0.4f * static_cast<float>(tap % 5), -1.0f});
      harness->StepSeconds(0.2f);
    }
    TheUiManager::Instance->LoadScene(TheUiManagerEnums::SCENE::LevelSelection);
    harness->StepSeconds(1.0f);
  }

  fs::path Folder() { return ReplayFolder(harness->DataDir()); }
  std::optional<BattleRecording> Newest() {
    const auto file = NewestReplay(harness->DataDir());
    if (!file) return std::nullopt;
    std::string error;
    return BattleRecording::Load(*file, error);
  }
};

TEST_F(ReplayTest, ABattleIsRecordedFromItsFirstFrameToItsOutcome) {
  PlayABattle();
  const std::optional<BattleRecording> recording = Newest();
  ASSERT_TRUE(recording) << "no recording was kept";
  ASSERT_TRUE(recording->outcome);
  EXPECT_TRUE(recording->throughTheMenus);
  EXPECT_EQ(recording->level, 1);
  EXPECT_EQ(recording->outcome->result,
            std::string(ToString(MainCode_Gameplay::Instance->eGameStatus)));
  EXPECT_GT(recording->outcome->kills, 0);
  EXPECT_NE(recording->playerXml.find("<LIST_STAR>"), std::string::npos);
  const auto downs = std::count_if(recording->frames.begin(), recording->frames.end(),
                                   [](const BattleRecording::Frame& f) {
                                     return (f.flags & BattleRecording::Frame::down) != 0;
                                   });
  EXPECT_GT(downs, recording->outcome->kills) << "the taps were not recorded";
  EXPECT_FALSE(recording->checks.empty());
}

// The game steps by each frame's real time, so a battle played at another frame rate is another
// battle; its replay is exact all the same, since it steps by the recorded times.
class ReplayAtFrameRate : public ReplayTest, public ::testing::WithParamInterface<int> {};

TEST_P(ReplayAtFrameRate, APlayedBattleReplaysToTheSameEnd) {
  World().time.SetFixedStep(1.0f / static_cast<float>(GetParam()));
  PlayABattle();
  const std::optional<BattleRecording> recording = Newest();
  ASSERT_TRUE(recording);
  ASSERT_NEAR(recording->frames[recording->frames.size() / 2].dt, World().time.FixedStep(), 1e-6f);
  harness.reset();
  const ReplayResult replay = ReplayBattle(*recording);
  EXPECT_FALSE(replay.divergedAt) << "strays at frame " << *replay.divergedAt << ": " << replay.seen
                                  << " vs " << replay.expected;
  EXPECT_EQ(replay.battle.zombiesKilled, recording->outcome->kills);
  EXPECT_EQ(replay.battle.shots, recording->outcome->shots);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ReplayAtFrameRate, ::testing::Values(60, 30, 144));

// Full gear on a late nightmare: the bot opens the support panel for its throws, and goes back
// to its guns by the same toggle.
TEST(BotReplay, ASimulatedBattleWithSupportsReplaysToTheSameEnd) {
  const fs::path dataDir = fs::path(HOLDLINE_TEST_OUTPUT) / "replay" / "bot";
  fs::remove_all(dataDir);
  SimulationOptions options;
  options.level = 30;
  options.difficulty = TheEnumManager::DIFFICUFT::nightmare;
  options.gear = SimulationGear::full;
  options.dataDir = dataDir.string();
  options.assetsDir = HOLDLINE_TEST_ASSETS;
  const SimulationResult played = RunSimulation(options, StartSimulatedBattle);
  ASSERT_GT(played.supportsUsed, 0) << "the bot threw nothing";

  const auto file = NewestReplay(dataDir);
  ASSERT_TRUE(file);
  EXPECT_LT(fs::file_size(*file), 300u << 10) << "four minutes of battle should stay small";
  std::string error;
  const auto recording = BattleRecording::Load(*file, error);
  ASSERT_TRUE(recording) << error;
  const ReplayResult replay = ReplayBattle(*recording);
  EXPECT_FALSE(replay.divergedAt) << "strays at frame " << *replay.divergedAt << ": " << replay.seen
                                  << " vs " << replay.expected;
  EXPECT_EQ(replay.battle.result, played.result);
  EXPECT_EQ(replay.battle.zombiesKilled, played.zombiesKilled);
  EXPECT_EQ(replay.battle.shots, played.shots);
  EXPECT_EQ(replay.battle.supportsUsed, played.supportsUsed);
  EXPECT_EQ(replay.battle.defenseLeft, played.defenseLeft);
}

// The window (here under the dummy video driver) keeps the real pointer out and reaches the end
// the headless replay reaches.
TEST_F(ReplayTest, TheWindowReplaysToTheEndTheHeadlessReplayReaches) {
  PlayTheFirstSecondsAndLeave();
  const std::optional<BattleRecording> recording = Newest();
  ASSERT_TRUE(recording);
  ASSERT_EQ(recording->outcome->result, "abandoned");
  harness.reset();
  const ReplayResult headless = ReplayBattle(*recording);
  std::ostringstream out, err;
  EXPECT_EQ(ReplayInAWindow(*recording, out, err), 0) << err.str();
  EXPECT_EQ(out.str(), headless.battle.ToJson() + "\n");
}

TEST_F(ReplayTest, TheBugReportNamesTheLastBattlesRecording) {
  PlayABattle();
  TheUiManager::Instance->ReportEmail();
  const std::string mail = World().links.Opened().back();
  const auto newest = NewestReplay(harness->DataDir());
  ASSERT_TRUE(newest);
  EXPECT_NE(mail.find("Last battle: replays/" + newest->filename().string()), std::string::npos)
      << mail;
}

TEST(BattleRecordingFile, ADamagedOrForeignRecordingIsRefusedWithOneSentence) {
  BattleRecording recording;
  recording.build = BattleRecording::ThisBuild();
  recording.difficulty = "easy";
  recording.frames = {{1.0f / 60, 0, 0.0f, 0.0f}, {1.0f / 60, 3, 10.0f, 20.0f}};
  recording.outcome = BattleRecording::Outcome{"victory", 3, 4, 100.0f};
  const std::string text = recording.ToText();
  std::string error;
  ASSERT_TRUE(BattleRecording::Parse(text, error)) << error;

  const std::string truncated = text.substr(0, text.size() / 2);
  EXPECT_FALSE(BattleRecording::Parse(truncated, error));
  EXPECT_EQ(error.rfind("The file cannot be replayed: ", 0), 0u) << error;

  recording.build = "another build";
  EXPECT_FALSE(BattleRecording::Parse(recording.ToText(), error));
  EXPECT_NE(error.find("another build"), std::string::npos) << error;

  EXPECT_FALSE(BattleRecording::Parse("<html>not ours</html>", error));
  EXPECT_FALSE(BattleRecording::Parse("", error));
}

// The file is the text gzipped; a text unpacked by hand reads as well, and a damaged or missing
// file is refused with one sentence.
TEST(BattleRecordingFile, TheFileIsGzippedTextAndAnyOtherIsRefused) {
  BattleRecording recording;
  recording.build = BattleRecording::ThisBuild();
  recording.difficulty = "easy";
  recording.frames = {{1.0f / 60, 0, 0.0f, 0.0f}, {1.0f / 60, 3, 10.0f, 20.0f}};
  recording.outcome = BattleRecording::Outcome{"victory", 3, 4, 100.0f};
  const fs::path folder = fs::path(HOLDLINE_TEST_OUTPUT) / "replay" / "files";
  fs::create_directories(folder);
  std::string packed = recording.ToFileBytes();
  EXPECT_TRUE(engine::LooksGzipped(packed));
  std::string damaged = packed;
  damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x5a);
  struct Case {
    const char* name;
    std::string bytes;
    bool reads;
  };
  for (const Case& c :
       {Case{"packed.rec", packed, true}, Case{"text.rec", recording.ToText(), true},
        Case{"damaged.rec", damaged, false},
        Case{"cut.rec", packed.substr(0, packed.size() - 6), false}}) {
    std::ofstream(folder / c.name, std::ios::binary) << c.bytes;
    std::string error;
    const auto read = BattleRecording::Load(folder / c.name, error);
    EXPECT_EQ(read.has_value(), c.reads) << c.name << ": " << error;
    if (read) {
      EXPECT_EQ(read->frames.size(), 2u) << c.name;
    } else {
      EXPECT_EQ(error.rfind("The file cannot be replayed: ", 0), 0u) << error;
    }
  }
  std::string error;
  EXPECT_FALSE(BattleRecording::Load(folder / "missing.rec", error));
  EXPECT_EQ(error.rfind("The file cannot be read: ", 0), 0u) << error;
}

TEST_F(ReplayTest, TheNewestTwentyAreKeptAndTheOldestGoesFirst) {
  fs::create_directories(Folder());
  for (int i = 0; i < BattleRecorder::kKeptRecordings; ++i)
    std::ofstream(Folder() / ("battle-20000101-0000" + std::to_string(10 + i) + ".rec")) << "old";
  PlayABattle();
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(Folder()))
    kept += entry.path().extension() == ".rec";
  EXPECT_EQ(kept, BattleRecorder::kKeptRecordings);
  EXPECT_FALSE(fs::exists(Folder() / "battle-20000101-000010.rec")) << "the oldest stayed";
  EXPECT_TRUE(fs::exists(Folder() / "battle-20000101-000011.rec"));
}

}  // namespace
}  // namespace holdline_test
