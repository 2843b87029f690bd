#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Log;

// String and integer key/value store kept in a file of the data directory. Every change is
// written at once and atomically (a temporary file renamed over the old one), so an interrupted
// write leaves the previous file intact. Without a file path it lives in memory only.
class Preferences {
 public:
  Preferences() = default;
  explicit Preferences(std::filesystem::path file, Log* log = nullptr);

  // Reads the file (a missing or unreadable file gives an empty store).
  void Load();
  // Writes the file; false (and the old file untouched) when that fails.
  bool Save() const;

  bool HasKey(const std::string& key) const { return values_.contains(key); }
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  int GetInt(const std::string& key, int fallback = 0) const;
  void SetString(const std::string& key, std::string value);
  void SetInt(const std::string& key, int value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  const std::filesystem::path& File() const { return file_; }
  // Whether something stood at the file's path when it was last loaded, readable or not.
  bool FileWasThere() const { return fileWasThere_; }

 private:
  using Value = std::variant<std::string, int>;
  void Changed();

  std::filesystem::path file_;
  Log* log_ = nullptr;
  std::map<std::string, Value> values_;
  bool fileWasThere_ = false;
  mutable std::string written_;  // the text this run last wrote to the file
};

}  // namespace engine
