/*
 * Splits option words into name and value pairs for a callback and stops at the first problem.
 */
#include "sim/command_options.h"

std::string ReadOptions(
    std::span<const std::string> args,
    const std::function<std::string(std::string_view name, std::string_view value)>& apply) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view word = args[i];
    if (!word.starts_with("--")) return "unexpected word \"" + std::string(word) + "\".";
    std::string_view name = word;
    std::string_view value;
    if (const auto equals = word.find('='); equals != std::string_view::npos) {
      name = word.substr(0, equals);
      value = word.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next word is taken as the value whatever it looks like: `--a --b` gives `--a` the
      // value `--b`.
      value = args[++i];
    } else {
      return std::string(name) + " needs a value.";
    }
    if (std::string problem = apply(name, value); !problem.empty()) return problem;
  }
  return {};
}
