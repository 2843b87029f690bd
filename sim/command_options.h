#pragma once

// The words of a subcommand's options: `--name value` or `--name=value`, in any order.

#include <charconv>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// Hands each option to `apply`, which answers an empty text or the problem; the first problem
// is returned.
std::string ReadOptions(
    std::span<const std::string> args,
    const std::function<std::string(std::string_view name, std::string_view value)>& apply);

// The whole text as a number, nothing before or after it.
template <class T>
bool ReadNumber(std::string_view text, T& value) {
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}
