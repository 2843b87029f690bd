#pragma once

// The plain layer of the save file: the player record as an indented UTF-8 XML document whose
// root `ThePlayerData` holds one element per field, named like the field, in field order.

#include <optional>
#include <string>
#include <string_view>

#include "core/the_player_data.h"

// The XML text: declaration, two-space indentation, the XML-Schema namespace declarations on
// the root, enumerations by name, an empty list as an empty element.
std::string PlayerDataToXml(const ThePlayerData& data);

// Reads a record from XML text. Accepts a byte-order mark, any indentation and namespace
// declarations; an element missing from the text leaves its field at the new-game value and
// unknown elements are ignored. Malformed XML, a wrong root, an unknown enumeration name or a
// value that is not a number or a boolean gives nullopt, with `error` naming the element.
std::optional<ThePlayerData> PlayerDataFromXml(std::string_view xml, std::string& error);
