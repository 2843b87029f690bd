#pragma once

// The save file "PlayerData.xml" as a whole: the player record's XML text (plain layer),
// encrypted with AES-128-ECB and PKCS#7 (cipher layer), written as Base64 (text layer).

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/the_player_data.h"

inline constexpr const char* kSaveFileName = "PlayerData.xml";
// A save file is a few kilobytes; anything far larger is not ours and is not read into memory.
inline constexpr std::size_t kMaxSaveFileBytes = 4 * 1024 * 1024;

// The file's full path in a data directory.
std::filesystem::path SaveFilePath(const std::filesystem::path& dataDir);
// The previous good save, kept beside it by every save: "PlayerData.xml.bak".
std::filesystem::path BackupPathFor(const std::filesystem::path& saveFile);

// All three layers, with a key text (only its first 16 bytes are used).
std::string EncodeSaveFile(const ThePlayerData& data, std::string_view keyText);
// Reads all three layers back; nullopt with the reason for any content that is not a save file
// written with this key.
std::optional<ThePlayerData> DecodeSaveFile(std::string_view content, std::string_view keyText,
                                            std::string& error);
// The plain XML text of a file, without reading it as a record.
std::optional<std::string> DecodeSaveFileText(std::string_view content, std::string_view keyText,
                                              std::string& error);

enum class SaveFileState { missing, readable, unreadable };

struct LoadedSaveFile {
  SaveFileState state = SaveFileState::missing;
  ThePlayerData data;  // the file's record when readable, a new game otherwise
  std::string error;   // why an unreadable file could not be read
  // What was brought into range in a readable file's values (ThePlayerData::KeepInRange).
  std::vector<std::string> corrections;
};

LoadedSaveFile ReadSaveFile(const std::filesystem::path& path, std::string_view keyText);

// Encrypts in memory and replaces the file in one step, keeping the file it replaces as the
// backup: a failed write leaves both as they were.
bool WriteSaveFile(const std::filesystem::path& path, const ThePlayerData& data,
                   std::string_view keyText, std::string& error);
