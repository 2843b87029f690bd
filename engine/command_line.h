#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the command line asks of the game.
struct CommandLine {
  std::string dataDir;                // --data-dir DIR; empty: the usual folder
  std::optional<std::uint32_t> seed;  // --seed N
  int windowWidth = 1280;             // --window WxH
  int windowHeight = 720;
  bool windowGiven = false;  // --window or --fullscreen: not the remembered window
  bool fullscreen = false;   // --fullscreen
  bool help = false;         // --help
  bool version = false;      // --version
  // Development starts: a scene, a level (from 1), a difficulty name and the debug mode.
  std::string scene;         // --scene NAME
  std::optional<int> level;  // --level N
  std::string difficulty;    // --difficulty D
  bool debugMode = false;    // --debug-mode
  bool verbose = false;      // --verbose: the rules' debug lines on standard error
  // The words that are not options: a subcommand and its arguments ("save", "show"); empty
  // when the game itself is to run.
  std::vector<std::string> command;
};

// One option of the table below. An option with a `valueName` takes a value, given as the next
// word or after "=" ("--seed 7", "--seed=7"). `apply` stores it and returns an error sentence,
// or an empty string when the value is good.
struct CommandLineOption {
  std::string_view name;       // "--seed"
  std::string_view valueName;  // "N"; empty for a switch
  std::string_view help;
  std::function<std::string(CommandLine&, std::string_view value)> apply;
};

// Every option the game knows; a new option is a new row here and a field above.
const std::vector<CommandLineOption>& CommandLineOptions();

struct ParsedCommandLine {
  CommandLine values;
  std::string error;  // empty when the line was understood
  bool ok() const { return error.empty(); }
};

// Parses the words after the program name. Options may come before or after the subcommand;
// "--" ends the options.
ParsedCommandLine ParseCommandLine(std::span<const std::string> args);

// The usage text: synopsis, subcommands (name and summary) and the option table.
struct CommandSummary {
  std::string_view synopsis;  // "save show|check|path"
  std::string_view help;
};
std::string Usage(std::string_view program, std::span<const CommandSummary> commands = {});

}  // namespace engine
