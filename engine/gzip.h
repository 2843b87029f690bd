#pragma once

// Whole-buffer gzip, for files that are written once and read whole (battle recordings): the
// output reads with zcat.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string Gzip(std::string_view bytes);
bool LooksGzipped(std::string_view bytes);
// The inflated bytes; nullopt with the reason for damaged input or more than `maxBytes` out.
std::optional<std::string> Gunzip(std::string_view bytes, std::size_t maxBytes, std::string& error);

}  // namespace engine
