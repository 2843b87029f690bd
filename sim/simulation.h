#pragma once

// `holdline simulate`: one battle played headless at the fixed step, as fast as the machine
// goes, by a bot that plays as a sensible player would (sim/simulation_bot.h). It prints one
// JSON line with the outcome.
//
//   holdline simulate [--level N] [--difficulty easy|normal|nightmare] [--seed S]
//                     [--data-dir DIR] [--max-seconds T] [--gear start|full]
//                     [--skill casual|good|perfect] [--speed 1|2]
//
// The battle is played with the gear saved in the data folder; without --data-dir on a fresh
// temporary one (removed afterwards), so a simulation never touches the player's own save.
// `--gear full` first gives the player every gun, defence, support and star upgrade, and saves
// that in the data folder. `--skill` is how well the bot plays (sim/simulation_bot.h; perfect
// by default); `--speed 2` plays with the battle's fast-forward on, as a player who chose it.
// The battle ends as a player ends it: a victory records its stars,
// and the bot takes the victory gems; the analytics events go to the data folder too.
// Exit status 0 for any outcome, 2 for bad options (the message names the option), 4 when the
// battle's progress could not be saved (the line then says "saved":false).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "core/vocabulary.h"
#include "sim/simulation_bot.h"
#include "sim/simulation_gear.h"

namespace engine {
class World;
}

inline constexpr int kSimulateUsage = 2;
inline constexpr int kSimulateNotSaved = 4;

struct SimulationOptions {
  int level = 1;
  TheEnumManager::DIFFICUFT difficulty = TheEnumManager::DIFFICUFT::easy;
  std::uint32_t seed = 1;
  std::string dataDir;         // empty: a fresh temporary folder
  float maxSeconds = 1800.0f;  // game time
  SimulationGear gear = SimulationGear::start;
  Skill skill = Skill::perfect;
  int speed = 1;
  std::filesystem::path assetsDir;  // empty: beside the executable
};

struct SimulationResult {
  int level = 1;
  std::string difficulty;
  std::uint32_t seed = 1;
  std::string skill = "perfect";
  std::string result = "timeout";  // victory, gameover or timeout
  double gameSeconds = 0.0;
  std::int64_t frames = 0;
  int wavesTotal = 0;
  int wavesReached = 0;
  int zombiesPlanned = 0;
  int zombiesReleased = 0;
  int zombiesKilled = 0;
  std::optional<std::string> boss;
  int shots = 0;
  int supportsUsed = 0;
  double defenseLeft = 0.0;
  double defenseTotal = 0.0;
  std::string saveProblem;  // empty when the game's last save succeeded

  std::string ToJson() const;
};

// Reads the words after `simulate`; an empty text when they are good, else the problem.
std::string ParseSimulationOptions(std::span<const std::string> args, SimulationOptions& options);

// Starts the game in the battle of the options in a world (the app's StartHoldline).
using SimulationStart = std::function<void(engine::World&, const SimulationOptions&)>;

// The game's own start: the battle of the options, started as the game starts it.
void StartSimulatedBattle(engine::World& world, const SimulationOptions& options);

SimulationResult RunSimulation(const SimulationOptions& options, const SimulationStart& start);

// The whole subcommand: parse, run, print. `assetsDir` empty: the assets beside the executable.
int RunSimulateCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                       const SimulationStart& start, const std::filesystem::path& assetsDir = {});
