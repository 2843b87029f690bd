/*
 * Turns the program's arguments into a CommandLine and prints the usage text, both from one option
 * table. ParseCommandLine looks a word up in the table, works out its value and hands that to the
 * row's apply function, which checks it and writes the field. An error sentence travels back as a
 * string, where empty means success, and the first one ends the parse. Usage walks the same rows,
 * so the help follows the table.
 */
#include "engine/command_line.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

bool ParseInt(std::string_view text, long long& value) {
  const char* end = text.data() + text.size();
  auto [rest, error] = std::from_chars(text.data(), end, value);
  // The whole text must be the number: "12abc" leaves a rest and fails, as do an empty text and a
  // value too big for long long. from_chars takes no leading space or plus sign either.
  return error == std::errc() && rest == end && !text.empty();
}

std::string ApplySeed(CommandLine& line, std::string_view value) {
  long long seed = 0;
  // The range is checked in the wider type before the cast, so 4294967296 is refused instead of
  // wrapping to seed 0.
  if (!ParseInt(value, seed) || seed < 0 || seed > 0xFFFFFFFFLL) {
    return "--seed needs a whole number from 0 to 4294967295, not \"" + std::string(value) + "\".";
  }
  line.seed = static_cast<std::uint32_t>(seed);
  return "";
}

std::string ApplyWindow(CommandLine& line, std::string_view value) {
  std::size_t x = value.find('x');
  long long width = 0;
  long long height = 0;
  // The test for a missing x comes first because the substr calls rely on its position.
  // "1280x720x2" splits at the first x and fails, since "720x2" is not a whole number.
  if (x == std::string_view::npos || !ParseInt(value.substr(0, x), width) ||
      !ParseInt(value.substr(x + 1), height) || width < 1 || height < 1 || width > 16384 ||
      height > 16384) {
    return "--window needs a size like 1280x720, not \"" + std::string(value) + "\".";
  }
  line.windowWidth = int(width);
  line.windowHeight = int(height);
  line.windowGiven = true;
  return "";
}

std::string ApplyDataDir(CommandLine& line, std::string_view value) {
  if (value.empty()) return "--data-dir needs a folder.";
  line.dataDir = value;
  return "";
}

std::string ApplyScene(CommandLine& line, std::string_view value) {
  if (value.empty()) return "--scene needs a scene name.";
  line.scene = value;
  return "";
}

std::string ApplyLevel(CommandLine& line, std::string_view value) {
  long long level = 0;
  if (!ParseInt(value, level) || level < 1 || level > 9999) {
    return "--level needs a level number from 1, not \"" + std::string(value) + "\".";
  }
  line.level = int(level);
  return "";
}

std::string ApplyDifficulty(CommandLine& line, std::string_view value) {
  if (value.empty()) return "--difficulty needs a difficulty name.";
  line.difficulty = value;
  return "";
}

const CommandLineOption* FindOption(std::string_view name) {
  for (const CommandLineOption& option : CommandLineOptions()) {
    // The pointer stays valid after the return because the table is a static that is never
    // changed.
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace

const std::vector<CommandLineOption>& CommandLineOptions() {
  static const std::vector<CommandLineOption> options = {
      {"--data-dir", "DIR", "keep the player's files in DIR", ApplyDataDir},
      {"--seed", "N", "start the random numbers from N (repeatable runs)", ApplySeed},
      {"--window", "WxH", "open the window at W by H pixels (default 1280x720)", ApplyWindow},
      {"--fullscreen", "", "start in full screen (F11 switches)",
       [](CommandLine& line, std::string_view) {
         line.fullscreen = true;
         // Full screen counts as a window choice too, though the width and height keep their
         // values.
         line.windowGiven = true;
         return std::string();
       }},
      {"--scene", "NAME", "start in the scene NAME (Menu, Gameplay, ...)", ApplyScene},
      {"--level", "N", "set the player's current level to N (from 1) first", ApplyLevel},
      {"--difficulty", "D", "set the player's difficulty first (easy, normal, nightmare)",
       ApplyDifficulty},
      {"--debug-mode", "", "run in the test mode (results are not recorded)",
       [](CommandLine& line, std::string_view) {
         line.debugMode = true;
         return std::string();
       }},
      {"--verbose", "", "print the game's debug lines (also shown in the debug mode)",
       [](CommandLine& line, std::string_view) {
         line.verbose = true;
         return std::string();
       }},
      {"--help", "", "show this help and quit",
       [](CommandLine& line, std::string_view) {
         line.help = true;
         return std::string();
       }},
      {"--version", "", "print the version and quit",
       [](CommandLine& line, std::string_view) {
         line.version = true;
         return std::string();
       }},
  };
  return options;
}

ParsedCommandLine ParseCommandLine(std::span<const std::string> args) {
  ParsedCommandLine parsed;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view word = args[i];
    // A lone "-" is an ordinary word, and after "--" so is everything else, even words that begin
    // with a dash.
    if (optionsEnded || !word.starts_with("-") || word == "-") {
      parsed.values.command.emplace_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    std::size_t equals = word.find('=');
    // Without an "=" the position is npos and substr returns the whole word; "--seed=7" gives
    // "--seed".
    std::string_view name = word.substr(0, equals);
    const CommandLineOption* option = FindOption(name);
    if (option == nullptr) {
      parsed.error = "Unknown option " + std::string(name) + ".";
      return parsed;
    }
    std::string_view value;
    if (option->valueName.empty()) {
      if (equals != std::string_view::npos) {
        parsed.error = std::string(name) + " takes no value.";
        return parsed;
      }
    } else if (equals != std::string_view::npos) {
      value = word.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next word is taken as it stands, even with a leading dash: "--seed -5" passes "-5" to
      // ApplySeed, which refuses it. Advancing i keeps the value from being read again as an
      // option or command word.
      value = args[++i];
    } else {
      parsed.error = std::string(name) + " needs a value (" + std::string(option->valueName) + ").";
      return parsed;
    }
    // Fields set by earlier options stay in the result when a later one fails, so callers must
    // check ok() before using the values. An option given twice keeps the last value.
    parsed.error = option->apply(parsed.values, value);
    if (!parsed.ok()) return parsed;
  }
  return parsed;
}

std::string Usage(std::string_view program, std::span<const CommandSummary> commands) {
  std::string text = "Usage: " + std::string(program) + " [options]";
  for (const CommandSummary& command : commands) {
    text += "\n       " + std::string(program) + " " + std::string(command.synopsis) + " [options]";
  }
  text += "\n";
  if (!commands.empty()) {
    text += "\nCommands:\n";
    for (const CommandSummary& command : commands) {
      text += "  " + std::string(command.synopsis) + "\n      " + std::string(command.help) + "\n";
    }
  }
  text += "\nOptions:\n";
  for (const CommandLineOption& option : CommandLineOptions()) {
    std::string left = "  " + std::string(option.name);
    if (!option.valueName.empty()) left += " " + std::string(option.valueName);
    // Help texts line up at column 22, and a longer left part still gets one space: "  --seed N"
    // is 10 characters and is padded by 12.
    left.resize(std::max<std::size_t>(left.size() + 1, 22), ' ');
    text += left + std::string(option.help) + "\n";
  }
  return text;
}

}  // namespace engine
