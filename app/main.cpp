// holdline: the game, and its command-line tools.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#ifdef __GLIBC__  // known once a C library header is in
#include <malloc.h>
#endif

#include "battle/scene/level_templates.h"
#include "core/authored_data.h"
#include "core/save_command.h"
#include "core/vocabulary.h"
#include "engine/command_line.h"
#include "engine/data_dir.h"
#include "engine/game_loop.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "game/holdline_game.h"
#include "sim/campaign.h"
#include "sim/replay.h"
#include "sim/script_player.h"
#include "sim/simulation.h"

namespace {

// Exit status for a command line that cannot be understood, kept apart from the 1 that PlayGame
// returns when the game cannot be played and the 0 of help and version.
constexpr int kUsageStatus = 2;
// main compares these names with the first word, and the table in Subcommands() uses the same
// constants, so the two dispatch routes cannot drift apart in spelling.
constexpr std::string_view kSimulate = "simulate";
constexpr std::string_view kScript = "script";
constexpr std::string_view kReplay = "replay";
constexpr std::string_view kCampaign = "campaign";

// A subcommand: `holdline <name> ...`. Each row dispatches the words after its name.
struct Subcommand {
  engine::CommandSummary summary;
  std::string_view name;
  int (*run)(const engine::CommandLine& line, std::span<const std::string> words);
};

// The common parser has already run by now, so the data folder option arrives in `line` and
// `words` holds what followed "save".
int RunSave(const engine::CommandLine& line, std::span<const std::string> words) {
  const std::vector<std::string> args(words.begin(), words.end());
  return RunSaveCommand(args, engine::ResolveDataDirectory(line.dataDir).string(), std::cout,
                        std::cerr);
}

// Takes its own options, so it is dispatched before the common parser sees them.
int RunSimulate(std::span<const std::string> words) {
  return RunSimulateCommand(words, std::cout, std::cerr, StartSimulatedBattle);
}

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// The order of the rows is the order in which Usage receives them. Of the five, only save reads
// the parsed line; the others get just their words.
const std::vector<Subcommand>& Subcommands() {
  static const std::vector<Subcommand> subcommands = {
      {{"save show|check|path",
        "print the decrypted save file, check that it reads (status 0, or 1 with the reason), "
        "or print its path"},
       "save",
       RunSave},
      {{"campaign [--seed S] [--data-dir DIR] [--battles-per-day N] [--until-level N] "
        "[--max-battles N] [--skill casual|good|perfect]",
        "play the whole game headless, day after day, as a player who spends well, and print a "
        "JSON line a battle and a summary"},
       kCampaign,
       [](const engine::CommandLine&, std::span<const std::string> words) {
         // main takes a leading "campaign" itself, so this row runs when something else came
         // first, such as a common option before the name. What the parser read from that option
         // is not handed on. The replay, script and simulate rows work the same way.
         return RunCampaignCommand(words, std::cout, std::cerr);
       }},
      {{"replay FILE [--headless]",
        "play a recorded battle again in the window (Space pause, 1 2 4 speed, . one frame) or "
        "headless at full speed, and print its outcome as simulate does"},
       kReplay,
       [](const engine::CommandLine&, std::span<const std::string> words) {
         return RunReplayCommand(std::vector<std::string>(words.begin(), words.end()), std::cout,
                                 std::cerr);
       }},
      {{"script FILE [--headless] [--data-dir DIR] [--battle LEVEL]",
        "play a script of taps, waits and expectations against the game, one JSON line a step"},
       kScript,
       [](const engine::CommandLine&, std::span<const std::string> words) {
         return RunScriptCommand(std::vector<std::string>(words.begin(), words.end()), std::cout,
                                 std::cerr);
       }},
      {{"simulate [--level N] [--difficulty D] [--seed S] [--data-dir DIR] [--max-seconds T] "
        "[--gear start|full] [--skill casual|good|perfect] [--speed 1|2]",
        "play one battle headless with a bot and print its outcome as one JSON line"},
       kSimulate,
       [](const engine::CommandLine&, std::span<const std::string> words) {
         return RunSimulate(words);
       }},
  };
  return subcommands;
}

std::vector<engine::CommandSummary> Summaries() {
  std::vector<engine::CommandSummary> summaries;
  for (const Subcommand& subcommand : Subcommands())
    summaries.push_back(subcommand.summary);
  return summaries;
}

// Writes to stderr, which leaves stdout to the commands' own output, and returns the status so
// that a caller can report and leave in one statement.
int UsageError(const std::string& problem) {
  std::fprintf(stderr, "holdline: %s\n\n%s", problem.c_str(),
               engine::Usage("holdline", Summaries()).c_str());
  return kUsageStatus;
}

// Seeds a game started without a seed option. The tick count is cut to its low 32 bits: a count of
// 4294967301, which is 2^32 + 5, gives the seed 5.
std::uint32_t SeedFromClock() {
  return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The development start the options ask for; a difficulty that is not one of the game's names
// is a usage error.
bool ReadStart(const engine::CommandLine& line, HoldlineStart& start, std::string& problem) {
  // Parsed just to check the name; `start` receives the text itself. An empty option skips the
  // check.
  TheUiManagerEnums::SCENE scene;
  if (!line.scene.empty() && !TryParse(line.scene, scene)) {
    std::string names;
    for (std::string_view name : NamesOf<TheUiManagerEnums::SCENE>())
      names += (names.empty() ? "" : ", ") + std::string(name);
    problem = "--scene is one of the game's scenes (" + names + "), not \"" + line.scene + "\".";
    return false;
  }
  if (line.level && *line.level > kLevelCount) {
    problem = "--level is a level of the game, 1 to " + std::to_string(kLevelCount) + ", not " +
              std::to_string(*line.level) + ".";
    return false;
  }
  // A bad difficulty below still returns false after these three are set, so a caller must drop
  // `start` on false, as main does.
  start.scene = line.scene;
  start.level = line.level;
  start.debugMode = line.debugMode;
  if (!line.difficulty.empty()) {
    TheEnumManager::DIFFICUFT difficulty;
    if (!TryParse(line.difficulty, difficulty)) {
      problem = "--difficulty is easy, normal or nightmare, not \"" + line.difficulty + "\".";
      return false;
    }
    start.difficulty = difficulty;
  }
  return true;
}

// A window that only says why the game cannot be played now.
void ShowSentence(engine::World& world, const std::string& sentence) {
  engine::SceneObject& canvas = world.CreateObject("Sentence");
  canvas.AddComponent<engine::Canvas>(0);
  auto& text = world.CreateObject("Text", &canvas).AddComponent<engine::Text>(sentence, 40.0f);
  text.size = {1700.0f, 400.0f};
  text.bold = true;
}

// Runs the windowed game and returns the engine's status, or 1 when the data folder is not ours or
// the authored data is broken. Other exceptions pass through to the caller.
int PlayGame(const engine::CommandLine& line, const HoldlineStart& start) {
  engine::GameOptions options;
  options.windowWidth = line.windowWidth;
  options.windowHeight = line.windowHeight;
  options.fullscreen = line.fullscreen;
  // A window given on the command line wins over the remembered one.
  options.rememberedWindow = !line.windowGiven;
  options.dataDir = line.dataDir;
  options.seed = line.seed.value_or(SeedFromClock());
  try {
    const bool showDebug = line.verbose || line.debugMode;
    // The setup callback returns nothing, so this flag, captured by reference, carries its verdict
    // out to the return below.
    bool folderInUse = false;
    const int status = engine::RunGame(options, [&](engine::World& world) {
      world.log.SetShowDebug(showDebug);
      // Without the lock the game is not started at all; the window shows the reason instead, and
      // the same text goes to stderr.
      if (!world.dataFolderLock.Owned()) {
        folderInUse = true;
        std::fprintf(stderr, "holdline: %s\n", world.dataFolderLock.Problem().c_str());
        ShowSentence(world, world.dataFolderLock.Problem());
        return;
      }
      StartHoldline(world, start);
    });
    // The engine may well end normally after showing the sentence, so the flag overrides its
    // status.
    return folderInUse ? 1 : status;
  } catch (const AuthoredDataError& error) {
    std::fprintf(stderr, "holdline: the game's data is broken: %s\n", error.what());
    return 1;
  }
}

// A buffer of a megabyte or more (a battle's backdrop raster, a file read whole) goes back to
// the system when it is freed. Left to itself the allocator raises that threshold to the largest
// buffer freed so far, and the heap then keeps the pages of the buffers freed while a scene
// loads. Smaller ones stay in the heap, where the next scene's take them without faulting.
void ReturnBigBuffersWhenFreed() {
#ifdef __GLIBC__
  constexpr int kBigBuffer = 1 << 20;
  // Setting the threshold by hand also turns off glibc's own adjustment of it, which keeps it at 1
  // << 20 = 1048576 bytes however large the freed buffers are.
  mallopt(M_MMAP_THRESHOLD, kBigBuffer);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  // Comes first so that the threshold already holds for the buffers of whichever command runs.
  ReturnBigBuffersWhenFreed();
  std::vector<std::string> args(argv + 1, argv + argc);
  // These take their own options, so they are dispatched before the common parser sees them.
  if (!args.empty() && args.front() == kSimulate) return RunSimulate(std::span(args).subspan(1));
  if (!args.empty() && args.front() == kCampaign)
    return RunCampaignCommand(std::span(args).subspan(1), std::cout, std::cerr);
  if (!args.empty() && args.front() == kReplay)
    return RunReplayCommand(std::vector<std::string>(args.begin() + 1, args.end()), std::cout,
                            std::cerr);
  if (!args.empty() && args.front() == kScript)
    return RunScriptCommand(std::vector<std::string>(args.begin() + 1, args.end()), std::cout,
                            std::cerr);
  // Reached by the plain game, by save, and by a line whose first word is none of the four names
  // above.
  engine::ParsedCommandLine parsed = engine::ParseCommandLine(args);
  if (!parsed.ok()) return UsageError(parsed.error);
  const engine::CommandLine& line = parsed.values;
  if (line.help) {
    std::fputs(engine::Usage("holdline", Summaries()).c_str(), stdout);
    return 0;
  }
  if (line.version) {
    std::printf("holdline %s\n", HOLDLINE_VERSION);
    return 0;
  }
  // No command word means the game itself; its options are checked before a window is opened.
  if (line.command.empty()) {
    HoldlineStart start;
    std::string problem;
    if (!ReadStart(line, start, problem)) return UsageError(problem);
    return PlayGame(line, start);
  }
  for (const Subcommand& subcommand : Subcommands()) {
    if (subcommand.name == line.command.front()) {
      // subspan(1) drops the command's own name, so `save show` passes on just "show".
      return subcommand.run(line, std::span(line.command).subspan(1));
    }
  }
  return UsageError("Unknown command " + line.command.front() + ".");
}
