/*
 * Plays one battle headless with a bot and reports the outcome as JSON. RunSimulateCommand parses
 * the options, hands them to RunSimulation and turns the result or an exception into an exit
 * status. RunSimulation prepares the data folder, with full gear saved by an earlier short-lived
 * world if asked, then alternates a move of the bot with a step of the world until the battle is
 * over or a limit is reached. The outcome is read before the result screens are played through,
 * and the player's data is saved last.
 */
#include "sim/simulation.h"

#include "sim/battle_readout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "battle/arms/defense_systems.h"
#include "battle/arms/soldier.h"
#include "battle/enemies/zombie.h"
#include "battle/main_code_gameplay.h"
#include "battle/scene/level_templates.h"
#include "battle/scene/the_level.h"
#include "core/authored_data.h"
#include "core/the_data_manager.h"
#include "core/the_event_manager.h"
#include "core/the_upgrade_manager.h"
#include "core/the_weapon_manager.h"
#include "engine/files.h"
#include "engine/world.h"
#include "game/holdline_game.h"
#include "sim/command_options.h"
#include "sim/scratch_data_dir.h"
#include "sim/simulation_bot.h"

namespace {

using Status = MainCode_GameplayEnums::GAME_STATUS;
using engine::Vector2;

// Real seconds a player spends on the result screens before the battle counts as ended.
constexpr float kSecondsToEndTheBattle = 20.0f;
// Frames a battle may run for each game second it is given, pauses included.
constexpr float kFramesPerGameSecondAtMost = 2.0f;
// Frames the game may take to load the player's data.
constexpr int kFramesToLoadTheData = 600;

// The text must be used up entirely, so "12s" is refused. stof also accepts "inf" and "nan", which
// the finite check turns away. A refused text may still have changed value.
bool ReadSeconds(std::string_view text, float& value) {
  try {
    std::size_t used = 0;
    value = std::stof(std::string(text), &used);
    return used == text.size() && std::isfinite(value);
  } catch (const std::exception&) {
    return false;
  }
}

// Applies one option; an empty text when its value is good.
std::string ApplyOption(std::string_view name, std::string_view value, SimulationOptions& o) {
  const std::string quoted = "\"" + std::string(value) + "\"";
  if (name == "--level") {
    // The number is stored before its range is checked: "--level 0" leaves 0 in the options along
    // with the message, so options are not for use once a problem was returned.
    if (!ReadNumber(value, o.level) || o.level < 1 || o.level > kLevelCount)
      return "--level takes a level of the game, 1 to " + std::to_string(kLevelCount) + ", not " +
             quoted + ".";
  } else if (name == "--difficulty") {
    if (!TryParse(value, o.difficulty))
      return "--difficulty is easy, normal or nightmare, not " + quoted + ".";
  } else if (name == "--seed") {
    if (!ReadNumber(value, o.seed)) return "--seed takes a whole number, not " + quoted + ".";
  } else if (name == "--data-dir") {
    if (value.empty()) return "--data-dir takes a folder.";
    o.dataDir = std::string(value);
  } else if (name == "--gear") {
    if (!TryParseGear(value, o.gear)) return "--gear is start or full, not " + quoted + ".";
  } else if (name == "--skill") {
    if (!TryParseSkill(value, o.skill))
      return "--skill is casual, good or perfect, not " + quoted + ".";
  } else if (name == "--speed") {
    if (!ReadNumber(value, o.speed) || (o.speed != 1 && o.speed != 2))
      return "--speed is 1 or 2, not " + quoted + ".";
  } else if (name == "--max-seconds") {
    if (!ReadSeconds(value, o.maxSeconds) || o.maxSeconds <= 0.0f)
      return "--max-seconds takes a positive number of seconds, not " + quoted + ".";
  } else {
    return "unknown option " + std::string(name) + ".";
  }
  return {};
}

// Starts the game once on the data folder, on the title (its managers are all it takes), gives the
// player everything and saves it there.
void SaveFullGear(const engine::WorldOptions& worldOptions) {
  // This world ends with the function and gives up the data folder before the battle's world asks
  // for its lock.
  engine::World world(worldOptions);
  world.log.SetEcho(false);
  if (!world.dataFolderLock.Owned()) throw std::runtime_error(world.dataFolderLock.Problem());
  StartHoldline(world);
  for (int frame = 0; frame < kFramesToLoadTheData; ++frame) {
    world.Step();
    TheDataManager* data = TheDataManager::Instance;
    // The managers come up over the first frames, so each frame checks again until all three exist
    // and the data manager has started.
    if (data && data->HasStarted() && TheWeaponManager::Instance && TheUpgradeManager::Instance) {
      GiveFullGear(*TheWeaponManager::Instance, *TheUpgradeManager::Instance);
      // A failed save leaves the loop and meets the same throw as running out of frames.
      if (!data->SaveDataPlayer()) break;
      return;
    }
  }
  throw std::runtime_error("the full gear could not be saved in the data folder");
}

}  // namespace

std::string SimulationResult::ToJson() const {
  // The ordered type keeps the keys in the order they are set here; the plain one would sort them
  // by name.
  nlohmann::ordered_json json;
  json["level"] = level;
  json["difficulty"] = difficulty;
  json["seed"] = seed;
  json["skill"] = skill;
  json["result"] = result;
  // Rounded to the millisecond: 12.34567 becomes 12345.67, then 12346, then 12.346.
  json["game_seconds"] = std::round(gameSeconds * 1000.0) / 1000.0;
  json["frames"] = frames;
  json["waves_total"] = wavesTotal;
  json["waves_reached"] = wavesReached;
  json["zombies_planned"] = zombiesPlanned;
  json["zombies_released"] = zombiesReleased;
  json["zombies_killed"] = zombiesKilled;
  json["boss"] = boss ? nlohmann::ordered_json(*boss) : nlohmann::ordered_json(nullptr);
  json["shots"] = shots;
  json["supports_used"] = supportsUsed;
  json["defense_left"] = defenseLeft;
  json["defense_total"] = defenseTotal;
  json["saved"] = saveProblem.empty();
  return json.dump();
}

std::string ParseSimulationOptions(std::span<const std::string> args, SimulationOptions& options) {
  return ReadOptions(args, [&options](std::string_view name, std::string_view value) {
    return ApplyOption(name, value, options);
  });
}

// Passes on only the level and the difficulty. The seed and the speed reach the world through
// RunSimulation, before it calls the start.
void StartSimulatedBattle(engine::World& world, const SimulationOptions& options) {
  HoldlineStart start;
  start.scene = "Gameplay";
  start.level = options.level;
  start.difficulty = options.difficulty;
  StartHoldline(world, start);
}

SimulationResult RunSimulation(const SimulationOptions& options, const SimulationStart& start) {
  // Declared ahead of the worlds so that it is destroyed after them, also when an exception leaves
  // the function. With a folder given it makes nothing.
  ScratchDataDir scratch(options.dataDir.empty(), "holdline-simulate");
  engine::WorldOptions worldOptions;
  worldOptions.assetsDir = options.assetsDir;
  worldOptions.dataDir =
      options.dataDir.empty() ? scratch.Path() : std::filesystem::path(options.dataDir);
  worldOptions.seed = options.seed;
  // A folder named by the user need not exist yet; one that does is left as it is.
  std::filesystem::create_directories(worldOptions.dataDir);
  // Has to come before the battle's world is built, which loads the gear saved here and needs the
  // folder's lock for itself.
  if (options.gear == SimulationGear::full) SaveFullGear(worldOptions);

  SimulationResult result;
  result.level = options.level;
  result.difficulty = std::string(ToString(options.difficulty));
  result.seed = options.seed;
  result.skill = std::string(ToString(options.skill));

  // Stands outside the block because its counts are copied into the result after the world has
  // closed, the frames of the result screens included.
  Tally tally;
  {
    engine::World world(worldOptions);
    world.log.SetEcho(false);
    if (!world.dataFolderLock.Owned()) throw std::runtime_error(world.dataFolderLock.Problem());
    // Set before the start, so that the battle finds the chosen speed when it begins.
    world.preferences.SetInt(MainCode_Gameplay::kSpeedKey, options.speed);
    start(world, options);
    SimulationBot bot(world, SkillOf(options.skill), options.seed);
    // Frames count too: a battle that stands paused would never reach its game seconds.
    const auto lastFrame = static_cast<std::int64_t>(kFramesPerGameSecondAtMost *
                                                     options.maxSeconds / world.time.FixedStep());
    // With a fixed step of 0.02 s, 1800 s come to 90,000 frames and the cap to 2 * 1800 / 0.02 =
    // 180,000, which leaves as many again for pauses.
    while (world.time.Now() < options.maxSeconds && !BattleOver() &&
           world.time.Frame() < lastFrame) {
      // The bot goes first, so the pointer it injects is there for the frame that follows.
      bot.Play();
      world.Step();
    }
    // Read before the closing frames below, so that these do not count towards the battle's own
    // figures taken here.
    ReadTheBattle(world, result);
    const auto endingFrames = static_cast<int>(kSecondsToEndTheBattle / world.time.FixedStep());
    const bool won = result.result == "victory";
    // At 0.02 s a step, 20 s allow 1000 frames. The loop ends sooner once FinishBattle is
    // satisfied: after a loss or a timeout as soon as the pointer is up, after a victory once the
    // reward is taken.
    for (int frame = 0; frame < endingFrames && !bot.FinishBattle(won); ++frame)
      world.Step();
    // As the game would save on leaving: what could not be saved is said, not hidden.
    if (TheDataManager* data = TheDataManager::Instance) {
      data->SaveDataPlayer();
      result.saveProblem = data->SaveProblem();
    }
  }
  result.zombiesReleased = tally.released;
  result.zombiesKilled = tally.killed;
  result.shots = tally.shots;
  result.supportsUsed = tally.supports;
  return result;
}

int RunSimulateCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                       const SimulationStart& start, const std::filesystem::path& assetsDir) {
  SimulationOptions options;
  options.assetsDir = assetsDir;
  if (std::string problem = ParseSimulationOptions(args, options); !problem.empty()) {
    err << "holdline simulate: " << problem << "\n";
    return kSimulateUsage;
  }
  try {
    const SimulationResult result = RunSimulation(options, start);
    // The line is printed before the save is looked at, so status 4 still comes with a full
    // result.
    out << result.ToJson() << "\n";
    if (!result.saveProblem.empty()) {
      err << "holdline simulate: the battle's progress could not be saved: " << result.saveProblem
          << "\n";
      return kSimulateNotSaved;
    }
  } catch (const AuthoredDataError& error) {
    err << "holdline simulate: the game's data is broken: " << error.what() << "\n";
    return 1;
  } catch (const std::exception& error) {
    err << "holdline simulate: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
