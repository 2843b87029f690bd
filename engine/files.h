#pragma once

// Whole-file operations for the game's own files (the save file, the preferences): reading a
// whole file of bounded size, replacing a file in one step, moving a file aside, and a fresh
// scratch folder. Every failure carries its reason.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole content of `path`; nullopt with the reason when it cannot be read or is larger
// than `maxBytes`.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                                         std::string& error);

// Writes `content` to a temporary file beside `target`, flushes it to the disk and renames it
// over `target`, so the target holds either its old or its new content, never a part. On
// failure the target is untouched, the temporary file removed and `error` says why.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content,
                         std::string& error);

// The temporary file WriteFileAtomically uses for `target`.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

// Renames `file` to "<file>.<label>-YYYYMMDD-HHMMSS" (local time of `now`), adding "-2",
// "-3" ... if that name is taken, so no earlier copy is overwritten. Returns the new path, or
// nullopt with the reason.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::string_view label,
                                               std::chrono::system_clock::time_point now,
                                               std::string& error);

// A new, empty folder "<prefix>-XXXXXX" in the system's temporary folder; nullopt when none can
// be made.
std::optional<std::filesystem::path> MakeScratchFolder(std::string_view prefix);

}  // namespace engine
