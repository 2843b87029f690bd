/*
 * Converts the player record to XML and back, driven by one table of element names and member
 * pointers per record type. Writing and reading walk the same tables through ForEachField and
 * choose the text form from each field's C++ type, so a new table entry takes effect in both
 * directions. Lists of records recurse into the table of their entry type. Reading fills a fresh
 * record and gives up at the first value that does not parse.
 */
#include "core/save_xml.h"

#include <charconv>
#include <pugixml.hpp>
#include <sstream>
#include <tuple>
#include <type_traits>

namespace {

// ---------------------------------------------------------------------------------------------
// The file layout: each record's elements, in file order.

template <class Record, class Value>
struct Field {
  const char* name;
  // A pointer to member, so the same table serves a const record when writing and a mutable one
  // when reading.
  Value Record::*member;
};
// Takes both types from the member pointer, so the tables need not spell them out: the entry for
// SuData::iCurrentValue becomes a Field of SuData and int.
template <class Record, class Value>
Field(const char*, Value Record::*) -> Field<Record, Value>;

// Declared without a body, so using a record type that has no table stops the build.
template <class Record>
struct Layout;

// Reading finds elements by these names, not by position. After a rename here, the element in
// existing files is ignored as unknown and the field silently keeps its default.
template <>
struct Layout<WeData> {
  static constexpr const char* element = "WeData";
  static constexpr auto fields = std::tuple{
      Field{"eWeapon", &WeData::eWeapon},
      Field{"eLevel", &WeData::eLevel},
      Field{"bUnlocked", &WeData::bUnlocked},
      Field{"bEquiped", &WeData::bEquiped},
      Field{"iCurrentAmmo", &WeData::iCurrentAmmo},
      Field{"iCurrentAmmoInMagazin", &WeData::iCurrentAmmoInMagazin},
      Field{"bIsDefaultGun", &WeData::bIsDefaultGun},
  };
};

template <>
struct Layout<DeData> {
  static constexpr const char* element = "DeData";
  static constexpr auto fields = std::tuple{
      Field{"eDefense", &DeData::eDefense}, Field{"eLevel", &DeData::eLevel},
      Field{"bDefault", &DeData::bDefault}, Field{"bUnlocked", &DeData::bUnlocked},
      Field{"bEquiped", &DeData::bEquiped},
  };
};

template <>
struct Layout<Updata> {
  static constexpr const char* element = "Updata";
  static constexpr auto fields = std::tuple{
      Field{"eUpgrade", &Updata::eUpgrade},
      Field{"bEquiped", &Updata::bEquiped},
  };
};

template <>
struct Layout<SuData> {
  static constexpr const char* element = "SuData";
  static constexpr auto fields = std::tuple{
      Field{"_support", &SuData::_support},
      Field{"iCurrentValue", &SuData::iCurrentValue},
  };
};

// The names here are those of the list elements themselves; each entry inside takes its name from
// its own layout, so LIST_SUPPORT holds SuData elements.
template <>
struct Layout<ThePlayerData> {
  static constexpr const char* element = "ThePlayerData";
  static constexpr auto fields = std::tuple{
      Field{"CURRENT_DIFFICUFT", &ThePlayerData::CURRENT_DIFFICUFT},
      Field{"bFirstGame", &ThePlayerData::bFirstGame},
      Field{"iCurrentLevel", &ThePlayerData::iCurrentLevel},
      Field{"iGem", &ThePlayerData::iGem},
      Field{"LIST_STAR", &ThePlayerData::LIST_STAR},
      Field{"LIST_WEAPON", &ThePlayerData::LIST_WEAPON},
      Field{"LIST_DEFENSE", &ThePlayerData::LIST_DEFENSE},
      Field{"LIST_UPGRADE", &ThePlayerData::LIST_UPGRADE},
      Field{"LIST_SUPPORT", &ThePlayerData::LIST_SUPPORT},
      Field{"iCurrentDay", &ThePlayerData::iCurrentDay},
      Field{"iCheckInDay", &ThePlayerData::iCheckInDay},
      Field{"iCheckInMonth", &ThePlayerData::iCheckInMonth},
      Field{"iCheckInYear", &ThePlayerData::iCheckInYear},
  };
};

// The element of each entry of LIST_STAR.
constexpr const char* kStarElement = "int";

// Picks out the lists whose entries have a layout. Just std::deque qualifies, so a record list in
// another container trips the static_assert in WriteValue and ReadValue.
template <class T>
constexpr bool kIsRecordList = false;
template <class Record>
constexpr bool kIsRecordList<std::deque<Record>> = true;

// The comma fold calls the visitor from left to right, which is what gives the written elements
// their table order. A visitor cannot end the walk early.
template <class Record, class Visit>
void ForEachField(Visit&& visit) {
  std::apply([&](const auto&... field) { (visit(field), ...); }, Layout<Record>::fields);
}

// ---------------------------------------------------------------------------------------------
// Writing

template <class Record>
void WriteRecord(pugi::xml_node node, const Record& record);

template <class Value>
void WriteValue(pugi::xml_node node, const Value& value) {
  // The tests compare exact types, so a bool never lands in the int branch, and a field type
  // without a branch fails to compile.
  if constexpr (std::is_same_v<Value, bool>) {
    node.text().set(value ? "true" : "false");
  } else if constexpr (std::is_same_v<Value, int>) {
    node.text().set(std::to_string(value).c_str());
  } else if constexpr (NamedEnum<Value>) {
    // Copied into a std::string because pugixml's set expects zero-terminated text.
    node.text().set(std::string(ToString(value)).c_str());
  } else if constexpr (std::is_same_v<Value, std::vector<int>>) {
    for (int entry : value)
      WriteValue(node.append_child(kStarElement), entry);
  } else {
    static_assert(kIsRecordList<Value>);
    using Record = typename Value::value_type;
    for (const Record& entry : value)
      WriteRecord(node.append_child(Layout<Record>::element), entry);
  }
}

template <class Record>
void WriteRecord(pugi::xml_node node, const Record& record) {
  ForEachField<Record>(
      [&](const auto& field) { WriteValue(node.append_child(field.name), record.*field.member); });
}

// ---------------------------------------------------------------------------------------------
// Reading

std::string_view TrimmedText(pugi::xml_node node) {
  // The view points into the document's memory and is valid while that document lives.
  std::string_view text = node.text().get();
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  // An empty or blank element gives an empty view, which ParseInt and ParseBool refuse, so it is
  // an error rather than a zero or a false.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool ParseInt(std::string_view text, int& value) {
  // std::from_chars does not accept a leading plus sign, so one is dropped here: "+5" reads as 5,
  // while "++5" is refused below.
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12abc" stops after 12 and is refused. A number too large for
  // int comes back with an error code and is refused too.
  return code == std::errc() && end == text.data() + text.size();
}

// XML Schema booleans: "true", "false", "1", "0".
bool ParseBool(std::string_view text, bool& value) {
  if (text == "true" || text == "1") {
    value = true;
  } else if (text == "false" || text == "0") {
    value = false;
  } else {
    return false;
  }
  return true;
}

// Descends through the record and lengthens a path on the way, so that a failure names its exact
// place, for example "ThePlayerData/LIST_SUPPORT/SuData[1]/iCurrentValue is not a whole number in
// range". Indexes start at 0.
class Reader {
 public:
  explicit Reader(std::string& error) : error_(error) {}

  template <class Record>
  bool ReadRecord(pugi::xml_node node, Record& record, const std::string& path) {
    bool ok = true;
    ForEachField<Record>([&](const auto& field) {
      // Skips the remaining fields after a failure. Without it a later field that reads well would
      // set ok back to true and hide the error.
      if (!ok) return;
      // Takes the first child of that name; a repeated element further on is not looked at.
      const pugi::xml_node child = node.child(field.name);
      if (child) ok = ReadValue(child, record.*field.member, path + "/" + field.name);
    });
    return ok;
  }

 private:
  template <class Value>
  bool ReadValue(pugi::xml_node node, Value& value, const std::string& path) {
    if constexpr (std::is_same_v<Value, bool>) {
      // Fail runs only when the parser refuses the text, and its false becomes the result, so one
      // expression both decides and reports.
      return ParseBool(TrimmedText(node), value) || Fail(path, "is not \"true\" or \"false\"");
    } else if constexpr (std::is_same_v<Value, int>) {
      return ParseInt(TrimmedText(node), value) || Fail(path, "is not a whole number in range");
    } else if constexpr (NamedEnum<Value>) {
      return TryParse(TrimmedText(node), value) || Fail(path, "is not a known name");
    } else if constexpr (std::is_same_v<Value, std::vector<int>>) {
      return ReadList(node, kStarElement, value, path);
    } else {
      static_assert(kIsRecordList<Value>);
      return ReadList(node, Layout<typename Value::value_type>::element, value, path);
    }
  }

  template <class List>
  bool ReadList(pugi::xml_node node, const char* element, List& list, const std::string& path) {
    int index = 0;
    // Children with another name are passed over and do not use up an index.
    for (const pugi::xml_node child : node.children(element)) {
      const std::string entryPath = path + "/" + element + "[" + std::to_string(index++) + "]";
      // Starts from the record's default values, which stay in any field whose element the entry
      // lacks.
      typename List::value_type entry{};
      if constexpr (std::is_same_v<List, std::vector<int>>) {
        if (!ReadValue(child, entry, entryPath)) return false;
      } else {
        if (!ReadRecord(child, entry, entryPath)) return false;
      }
      list.push_back(entry);
    }
    return true;
  }

  // Returns false in every case so that callers can end with it directly.
  bool Fail(const std::string& path, const std::string& what) {
    error_ = path + " " + what;
    return false;
  }

  // Belongs to the caller and has to outlive the reader.
  std::string& error_;
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// TheDataManager::SaveDataPlayer compares this text with that of its last save to skip needless
// writes. Equal records must therefore give equal text, so nothing that varies from call to call,
// such as a time, belongs in it.
std::string PlayerDataToXml(const ThePlayerData& data) {
  pugi::xml_document document;
  // Appended before the root because nodes are written in document order and XML wants the
  // declaration first. With it present, pugixml does not add one of its own.
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = document.append_child(Layout<ThePlayerData>::element);
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  WriteRecord(root, data);
  std::ostringstream text;
  document.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
  return text.str();
}

std::optional<ThePlayerData> PlayerDataFromXml(std::string_view xml, std::string& error) {
  // The offset in a parse error counts from after the mark.
  if (xml.starts_with(kByteOrderMark)) xml.remove_prefix(kByteOrderMark.size());
  pugi::xml_document document;
  const pugi::xml_parse_result parsed =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    error = std::string("malformed XML at byte ") + std::to_string(parsed.offset) + ": " +
            parsed.description();
    return std::nullopt;
  }
  const pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != Layout<ThePlayerData>::element) {
    error = "the root element is not ThePlayerData";
    return std::nullopt;
  }
  ThePlayerData data;
  // On failure the half-filled record is dropped and the reader has already set the error. Values
  // are not checked against the game's limits here; ReadSaveFile does that through KeepInRange.
  if (!Reader(error).ReadRecord(root, data, Layout<ThePlayerData>::element)) return std::nullopt;
  return data;
}
