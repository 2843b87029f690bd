/*
 * Turns an authored JSON text into a checked tree and reads typed fields from it. Parse builds the
 * tree once and makes a reader for its top object; Object and List make further readers that point
 * into the same tree and share its ownership. Each typed getter goes through Field, which stops on
 * a missing key, then tests the JSON kind before converting. Failures leave as AuthoredDataError,
 * with the field path that grew on the way down.
 */
#include "core/authored_data.h"

#include "engine/resources.h"

DataReader::DataReader(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node,
                       std::string file, std::string path)
    : root_(std::move(root)), node_(node), file_(std::move(file)), path_(std::move(path)) {}

DataReader DataReader::Parse(std::string_view text, std::string file) {
  // With exceptions off, malformed text comes back as a discarded value, so the caller sees
  // AuthoredDataError rather than the library's own exception.
  auto root = std::make_shared<nlohmann::json>(
      nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false));
  if (root->is_discarded()) throw AuthoredDataError(file + ": not valid JSON");
  if (!root->is_object()) throw AuthoredDataError(file + ": expected an object at the top");
  // Taken before the call: root is moved from there, and the order in which arguments are
  // evaluated is not fixed.
  const nlohmann::json* node = root.get();
  return DataReader(std::move(root), node, std::move(file), "");
}

DataReader DataReader::Load(const engine::Resources& resources, std::string_view path) {
  // The suffix serves only the messages; the resource is looked up by the bare path.
  const std::string file = std::string(path) + ".json";
  const auto text = resources.LoadText(path);
  if (!text) throw AuthoredDataError(file + ": file not found");
  return Parse(*text, file);
}

std::string DataReader::FieldPath(std::string_view key) const {
  // Under "LIST_WEAPON[3]" the key "iMaxAmmo" gives "LIST_WEAPON[3].iMaxAmmo"; at the top, where
  // the path is empty, it gives just "iMaxAmmo".
  return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void DataReader::Fail(std::string_view key, const std::string& problem) const {
  throw AuthoredDataError(file_ + ": " + FieldPath(key) + ": " + problem);
}

bool DataReader::Has(const char* key) const {
  return node_->contains(key);
}

const nlohmann::json& DataReader::Field(const char* key) const {
  const auto found = node_->find(key);
  // Fail throws, so the dereference below is reached only for a key that exists. A key holding
  // null passes here and is refused by the getter's kind test.
  if (found == node_->end()) Fail(key, "missing");
  return *found;
}

int DataReader::Int(const char* key) const {
  const auto& value = Field(key);
  // 3 passes, but 3.0 is refused because JSON parsing stores it as a floating-point number.
  if (!value.is_number_integer()) Fail(key, "expected a whole number");
  return value.get<int>();
}

float DataReader::Float(const char* key) const {
  const auto& value = Field(key);
  // Accepts whole numbers too, so an author may write 2 for 2.0.
  if (!value.is_number()) Fail(key, "expected a number");
  return value.get<float>();
}

bool DataReader::Bool(const char* key) const {
  const auto& value = Field(key);
  if (!value.is_boolean()) Fail(key, "expected true or false");
  return value.get<bool>();
}

std::string DataReader::Text(const char* key) const {
  const auto& value = Field(key);
  if (!value.is_string()) Fail(key, "expected a text");
  return value.get<std::string>();
}

engine::Vector2 DataReader::Vector(const char* key) const {
  const auto& value = Field(key);
  // The array and size tests come first, so the two elements are indexed only when they exist.
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    Fail(key, "expected [x, y]");
  return {value[0].get<float>(), value[1].get<float>()};
}

std::vector<int> DataReader::IntList(const char* key) const {
  const auto& value = Field(key);
  if (!value.is_array()) Fail(key, "expected a list of whole numbers");
  std::vector<int> entries;
  for (const auto& entry : value) {
    if (!entry.is_number_integer()) Fail(key, "expected a list of whole numbers");
    entries.push_back(entry.get<int>());
  }
  return entries;
}

DataReader DataReader::Object(const char* key) const {
  const auto& value = Field(key);
  if (!value.is_object()) Fail(key, "expected an object");
  // The child holds a plain pointer into the tree; passing root_ along keeps that tree alive even
  // after the parent reader is gone.
  return DataReader(root_, &value, file_, FieldPath(key));
}

std::vector<DataReader> DataReader::List(const char* key) const {
  const auto& value = Field(key);
  if (!value.is_array()) Fail(key, "expected a list");
  std::vector<DataReader> items;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const std::string itemPath = FieldPath(key) + "[" + std::to_string(i) + "]";
    // Thrown directly because itemPath is already complete: Fail would put this object's path in
    // front a second time.
    if (!value[i].is_object())
      throw AuthoredDataError(file_ + ": " + itemPath + ": expected an object");
    items.push_back(DataReader(root_, &value[i], file_, itemPath));
  }
  return items;
}
