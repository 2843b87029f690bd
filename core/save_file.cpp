/*
 * Joins the XML layer and the encryption layer into the content of a save file, and moves that
 * content to and from disk. Writing goes from record to XML to cipher text to file, and reading
 * takes the same path back, ending with the values being brought into range. The caller supplies
 * the key text each time.
 */
#include "core/save_file.h"

#include <system_error>

#include "core/save_crypto.h"
#include "core/save_xml.h"
#include "engine/files.h"

namespace fs = std::filesystem;

fs::path SaveFilePath(const fs::path& dataDir) {
  return dataDir / kSaveFileName;
}

fs::path BackupPathFor(const fs::path& saveFile) {
  fs::path backup = saveFile;
  backup += ".bak";
  return backup;
}

std::string EncodeSaveFile(const ThePlayerData& data, std::string_view keyText) {
  return TheEncryptionManager::EncryptData(PlayerDataToXml(data), keyText);
}

std::optional<std::string> DecodeSaveFileText(std::string_view content, std::string_view keyText,
                                              std::string& error) {
  return TheEncryptionManager::DecryptData(content, keyText, error);
}

std::optional<ThePlayerData> DecodeSaveFile(std::string_view content, std::string_view keyText,
                                            std::string& error) {
  const std::optional<std::string> xml = DecodeSaveFileText(content, keyText, error);
  if (!xml) return std::nullopt;
  return PlayerDataFromXml(*xml, error);
}

LoadedSaveFile ReadSaveFile(const fs::path& path, std::string_view keyText) {
  LoadedSaveFile loaded;
  std::error_code code;
  // The error-code overload does not throw; a path that cannot be examined counts as missing.
  if (!fs::exists(path, code)) return loaded;
  // Set before any work is done, so both early returns below report an unreadable file with its
  // reason.
  loaded.state = SaveFileState::unreadable;
  const std::optional<std::string> content =
      engine::ReadWholeFile(path, kMaxSaveFileBytes, loaded.error);
  if (!content) return loaded;
  std::optional<ThePlayerData> data = DecodeSaveFile(*content, keyText, loaded.error);
  if (!data) return loaded;
  loaded.state = SaveFileState::readable;
  loaded.data = std::move(*data);
  // Changes the record in memory alone; the file keeps its old values until the next save.
  loaded.corrections = loaded.data.KeepInRange();
  loaded.error.clear();
  return loaded;
}

bool WriteSaveFile(const fs::path& path, const ThePlayerData& data, std::string_view keyText,
                   std::string& error) {
  const std::string content = EncodeSaveFile(data, keyText);
  if (content.empty()) {
    error = "the record could not be encrypted";
    return false;
  }
  return engine::WriteFileAtomically(path, content, error, {.keepPreviousAs = BackupPathFor(path)});
}
