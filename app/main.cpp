// holdline: the game, and (later) its command-line tools.

#include <chrono>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "app/sample_scene.h"
#include "engine/command_line.h"
#include "engine/game_loop.h"
#include "engine/world.h"

namespace {

constexpr int kUsageStatus = 2;

// A subcommand: `holdline <name> ...`. Each row dispatches the words after its name.
struct Subcommand {
  engine::CommandSummary summary;
  std::string_view name;
  int (*run)(const engine::CommandLine& line, std::span<const std::string> words);
};

const std::vector<Subcommand>& Subcommands() {
  static const std::vector<Subcommand> subcommands = {};
  return subcommands;
}

std::vector<engine::CommandSummary> Summaries() {
  std::vector<engine::CommandSummary> summaries;
  for (const Subcommand& subcommand : Subcommands())
    summaries.push_back(subcommand.summary);
  return summaries;
}

int UsageError(const std::string& problem) {
  std::fprintf(stderr, "holdline: %s\n\n%s", problem.c_str(),
               engine::Usage("holdline", Summaries()).c_str());
  return kUsageStatus;
}

std::uint32_t SeedFromClock() {
  return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

int PlayGame(const engine::CommandLine& line) {
  engine::GameOptions options;
  options.windowWidth = line.windowWidth;
  options.windowHeight = line.windowHeight;
  options.fullscreen = line.fullscreen;
  options.dataDir = line.dataDir;
  options.seed = line.seed.value_or(SeedFromClock());
  return engine::RunGame(options, [](engine::World& world) {
    app::RegisterSampleScene(world);
    world.LoadScene(app::kSampleSceneName);
  });
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  engine::ParsedCommandLine parsed = engine::ParseCommandLine(args);
  if (!parsed.ok()) return UsageError(parsed.error);
  const engine::CommandLine& line = parsed.values;
  if (line.help) {
    std::fputs(engine::Usage("holdline", Summaries()).c_str(), stdout);
    return 0;
  }
  if (line.command.empty()) return PlayGame(line);
  for (const Subcommand& subcommand : Subcommands()) {
    if (subcommand.name == line.command.front()) {
      return subcommand.run(line, std::span(line.command).subspan(1));
    }
  }
  return UsageError("Unknown command " + line.command.front() + ".");
}
