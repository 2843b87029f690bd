// `holdline simulate`: one JSON line and status 0 for a battle, status 2 naming a bad option; a
// won battle ends as a player ends it, with the star and the gems saved and the analytics sent.

#include <gtest/gtest.h>

#include "engine/files.h"
#include "support/file_size_limit.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/save_crypto.h"
#include "core/save_file.h"
#include "core/the_event_manager.h"
#include "core/the_player_data.h"
#include "game/holdline_game.h"
#include "sim/simulation.h"

namespace holdline_test {
namespace {

struct SimulateRun {
  int status;
  std::string out, err;
};

SimulateRun Simulate(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int status = RunSimulateCommand(args, out, err, StartSimulatedBattle, HOLDLINE_TEST_ASSETS);
  return {status, out.str(), err.str()};
}

TEST(SimulateTest, ABattlePrintsOneJsonLineAndExitsZero) {
  const SimulateRun run =
      Simulate({"--level", "1", "--difficulty", "easy", "--seed", "7", "--max-seconds", "20"});
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["level"], 1);
  EXPECT_EQ(json["difficulty"], "easy");
  EXPECT_EQ(json["seed"], 7);
  EXPECT_TRUE(json["result"] == "victory" || json["result"] == "gameover" ||
              json["result"] == "timeout");
  EXPECT_LE(json["game_seconds"].get<double>(), 20.1);
  EXPECT_GT(json["frames"].get<int>(), 0);
  for (const char* key :
       {"waves_total", "waves_reached", "zombies_planned", "zombies_released", "zombies_killed",
        "boss", "shots", "supports_used", "defense_left", "defense_total"})
    EXPECT_TRUE(json.contains(key)) << key;
  EXPECT_GT(json["zombies_planned"].get<int>(), 0);
  EXPECT_GT(json["defense_total"].get<double>(), 0.0);
}

// Skill and speed change how the bot plays, not the rules: each plays level 1 to its end, and the
// fast-forward comes to the same result as the battle played at its pace.
TEST(SimulateTest, EverySkillAndTheFastForwardPlayTheBattleToAnEnd) {
  struct Case {
    const char* skill;
    const char* speed;
  };
  std::map<std::string, std::string> results;
  for (const Case c :
       {Case{"casual", "1"}, Case{"good", "1"}, Case{"perfect", "1"}, Case{"perfect", "2"}}) {
    SCOPED_TRACE(std::string(c.skill) + " at speed " + c.speed);
    const SimulateRun run =
        Simulate({"--level", "1", "--seed", "3", "--skill", c.skill, "--speed", c.speed});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["skill"], c.skill);
    EXPECT_TRUE(json["result"] == "victory" || json["result"] == "gameover");
    results[std::string(c.skill) + c.speed] = json["result"].get<std::string>();
  }
  EXPECT_EQ(results["perfect2"], results["perfect1"]);
}

// A newcomer wins the first levels: a casual player (a person's reactions, aim and pace of
// tapping) with the starting gear wins each of levels 1 to 3 on easy in at least 4 of 5 seeds.
TEST(SimulateTest, ACasualPlayerWithTheStartingGearWinsTheFirstThreeLevels) {
  for (const char* level : {"1", "2", "3"}) {
    SCOPED_TRACE(std::string("level ") + level);
    int wins = 0;
    for (const char* seed : {"1", "2", "3", "4", "5"}) {
      const SimulateRun run = Simulate({"--level", level, "--seed", seed, "--skill", "casual"});
      ASSERT_EQ(run.status, 0) << run.err;
      wins += nlohmann::json::parse(run.out)["result"] == "victory" ? 1 : 0;
    }
    EXPECT_GE(wins, 4);
  }
}

// A data folder of the test's own, emptied first.
std::filesystem::path FreshDataDir(const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(HOLDLINE_TEST_OUTPUT) / "simulate" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Two simulations (or a game and a simulation) never share a data folder: the second says so.
// The battle's count of the game's events is let go of too: the next battle in the process would
// otherwise count into what was its place on the stack.
TEST(SimulateTest, AFolderInUseIsRefusedWithOneSentence) {
  const std::filesystem::path dataDir = FreshDataDir("in_use");
  engine::DataFolderLock owner(dataDir);
  auto listeners = [] {
    return std::vector<int>{
        TheEventManager::OnZombieBorn.Count(), TheEventManager::OnZombieDie.Count(),
        TheEventManager::OnWeaponShot.Count(), TheEventManager::OnSupportCompleted.Count()};
  };
  const std::vector<int> before = listeners();
  const SimulateRun run = Simulate({"--level", "1", "--data-dir", dataDir.string()});
  EXPECT_EQ(listeners(), before);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.out.empty());
  EXPECT_NE(run.err.find(dataDir.string()), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("in use"), std::string::npos) << run.err;
}

// A full disk: the battle is played, but its progress cannot be saved, and that is said.
TEST(SimulateTest, AProgressThatCouldNotBeSavedIsNeverReportedAsSuccess) {
  const std::filesystem::path dataDir = FreshDataDir("full_disk");
  SimulateRun run;
  {
    FileSizeLimit full(256);
    run = Simulate({"--level", "1", "--seed", "3", "--data-dir", dataDir.string()});
  }
  EXPECT_EQ(run.status, kSimulateNotSaved);
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["saved"], false);
  EXPECT_NE(run.err.find("could not be saved"), std::string::npos) << run.err;

  const SimulateRun roomy =
      Simulate({"--level", "1", "--seed", "3", "--data-dir", dataDir.string()});
  EXPECT_EQ(roomy.status, 0);
  EXPECT_EQ(nlohmann::json::parse(roomy.out)["saved"], true);
}

ThePlayerData ReadSave(const std::filesystem::path& dataDir) {
  const LoadedSaveFile loaded =
      ReadSaveFile(SaveFilePath(dataDir), TheEncryptionManager::KEY_FOR_ENCRYPTION());
  EXPECT_EQ(loaded.state, SaveFileState::readable) << loaded.error;
  return loaded.data;
}

// The analytics lines of the folder as "EVENT=value".
std::vector<std::string> AnalyticsEvents(const std::filesystem::path& dataDir) {
  std::vector<std::string> events;
  std::ifstream file(dataDir / "analytics.jsonl");
  for (std::string line; std::getline(file, line);) {
    const auto json = nlohmann::json::parse(line);
    events.push_back(json["event"].get<std::string>() + "=" + json["value"].dump());
  }
  return events;
}

bool Has(const std::vector<std::string>& all, const std::string& one) {
  return std::find(all.begin(), all.end(), one) != all.end();
}

TEST(SimulateTest, AWonBattleLeavesTheStarTheGemsAndTheAnalyticsInTheDataFolder) {
  const std::filesystem::path dataDir = FreshDataDir("victory");
  const SimulateRun run = Simulate({"--level", "1", "--seed", "1", "--data-dir", dataDir.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  ASSERT_EQ(json["result"], "victory") << run.out;
  EXPECT_EQ(json["zombies_killed"], json["zombies_planned"]);

  const ThePlayerData player = ReadSave(dataDir);
  EXPECT_EQ(player.GetStar(0), 1);
  // The bot took the victory gems in the reward popup.
  EXPECT_GT(player.iGem, ThePlayerData::kNewGameGems);

  const std::vector<std::string> events = AnalyticsEvents(dataDir);
  EXPECT_TRUE(Has(events, "START_LEVEL=1"));
  EXPECT_TRUE(Has(events, "VICTORY=1"));
  EXPECT_FALSE(Has(events, "GAMEOVER=1"));
}

TEST(SimulateTest, FullGearIsSavedInTheDataFolderAndPlayedWith) {
  const std::filesystem::path dataDir = FreshDataDir("full-gear");
  const SimulateRun run = Simulate(
      {"--level", "1", "--gear", "full", "--max-seconds", "5", "--data-dir", dataDir.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const ThePlayerData player = ReadSave(dataDir);
  int equippedGuns = 0;
  for (const WeData& gun : player.LIST_WEAPON) {
    SCOPED_TRACE(ToString(gun.eWeapon));
    EXPECT_TRUE(gun.bUnlocked);
    EXPECT_EQ(gun.eLevel, TheEnumManager::ITEM_LEVEL::level_7);
    EXPECT_GT(gun.iCurrentAmmo, 0);
    equippedGuns += gun.bEquiped;
  }
  EXPECT_EQ(equippedGuns, 4);
  // Every defence stands in the battle: the three walls' points together.
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_GT(json["defense_total"].get<double>(), 1000.0);
}

TEST(SimulateTest, WithoutADataFolderTheBattleRunsInATemporaryOneRemovedAfterwards) {
  const std::filesystem::path temp = FreshDataDir("temp");
  const char* oldTemp = std::getenv("TMPDIR");
  const std::string savedTemp = oldTemp ? oldTemp : "";
  setenv("TMPDIR", temp.c_str(), 1);
  const SimulateRun run = Simulate({"--level", "1", "--max-seconds", "5"});
  if (oldTemp)
    setenv("TMPDIR", savedTemp.c_str(), 1);
  else
    unsetenv("TMPDIR");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::filesystem::is_empty(temp));
}

struct BadOption {
  std::vector<std::string> args;
  const char* named;
};

TEST(SimulateTest, BadOptionsExitTwoNamingTheOption) {
  const BadOption cases[] = {
      {{"--level", "0"}, "--level"},        {{"--level", "three"}, "--level"},
      {{"--level", "46"}, "--level"},       {{"--difficulty", "hard"}, "--difficulty"},
      {{"--seed", "-1"}, "--seed"},         {{"--max-seconds", "0"}, "--max-seconds"},
      {{"--max-seconds"}, "--max-seconds"}, {{"--speed", "3"}, "--speed"},
      {{"--skill", "expert"}, "--skill"},   {{"--colour", "red"}, "--colour"},
      {{"--gear", "some"}, "--gear"},
  };
  for (const BadOption& c : cases) {
    SCOPED_TRACE(c.named);
    const SimulateRun run = Simulate(c.args);
    EXPECT_EQ(run.status, kSimulateUsage);
    EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

}  // namespace
}  // namespace holdline_test
