// Reading authored JSON records with checks: a missing field, a value of the wrong kind, an
// unknown enumeration name or a table of the wrong length stops the load with one message that
// names the file and the field, e.g.
//   data/guns.json: LIST_WEAPON[3].LIST_DAMAGE: expected 7 entries, found 6
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/vocabulary.h"
#include "engine/math.h"

namespace engine {
class Resources;
}

// Authored data that the game cannot start with. what() is the one message to show.
class AuthoredDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One JSON object of an authored file, with the path that leads to it for messages.
class DataReader {
 public:
  // Parses a whole file's text; `file` names it in messages ("data/guns.json").
  static DataReader Parse(std::string_view text, std::string file);
  // Reads resource `path` ("data/guns") through the game's resources.
  static DataReader Load(const engine::Resources& resources, std::string_view path);

  int Int(const char* key) const;
  float Float(const char* key) const;
  bool Bool(const char* key) const;
  std::string Text(const char* key) const;
  engine::Vector2 Vector(const char* key) const;  // [x, y]

  template <NamedEnum E>
  E Enum(const char* key) const {
    const std::string name = Text(key);
    E value{};
    if (!TryParse(name, value))
      Fail(key, "unknown " + std::string(EnumTypeName<E>()) + " name '" + name + "'");
    return value;
  }

  // A list of whole numbers that must have exactly N entries.
  template <std::size_t N>
  std::array<int, N> IntTable(const char* key) const {
    const std::vector<int> entries = IntList(key);
    if (entries.size() != N)
      Fail(key,
           "expected " + std::to_string(N) + " entries, found " + std::to_string(entries.size()));
    std::array<int, N> table{};
    std::copy(entries.begin(), entries.end(), table.begin());
    return table;
  }
  std::vector<int> IntList(const char* key) const;

  DataReader Object(const char* key) const;
  std::vector<DataReader> List(const char* key) const;

  bool Has(const char* key) const;
  const std::string& File() const { return file_; }
  // The field path of this object ("LIST_WEAPON[3]").
  const std::string& Path() const { return path_; }

  [[noreturn]] void Fail(std::string_view key, const std::string& problem) const;

 private:
  DataReader(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node,
             std::string file, std::string path);
  const nlohmann::json& Field(const char* key) const;
  std::string FieldPath(std::string_view key) const;

  std::shared_ptr<const nlohmann::json> root_;  // keeps the parsed file alive
  const nlohmann::json* node_;
  std::string file_;
  std::string path_;
};
