/*
 * Turns a name into its table position by linear search, first match winning.
 */
#include "core/vocabulary.h"

#include <algorithm>

int FindEnumName(std::span<const std::string_view> names, std::string_view text) {
  const auto found = std::find(names.begin(), names.end(), text);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}
