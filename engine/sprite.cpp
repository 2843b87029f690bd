/*
 * Loads SVG files by resource path and finds their drawing size by scanning the root tag's text,
 * without a full XML parse. Asset reads a file on the first request for its path and hands the
 * text to ParseSvgBox. Later requests return the stored entry.
 */
#include "engine/sprite.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// The value of attribute `name` inside the root <svg ...> tag, if present.
std::optional<std::string> RootAttribute(std::string_view svgText, std::string_view name) {
  size_t open = svgText.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  size_t close = svgText.find('>', open);
  std::string_view tag =
      svgText.substr(open, close == std::string_view::npos ? close : close - open);
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // Keeps stroke-width from passing for width; at is above 0 because the tag starts with '<'.
    bool wholeWord =
        tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r';
    size_t equals = tag.find_first_not_of(" \t\r\n", at + name.size());
    if (!wholeWord || equals == std::string_view::npos || tag[equals] != '=') continue;
    size_t quote = tag.find_first_of("\"'", equals);
    if (quote == std::string_view::npos) return std::nullopt;
    size_t end = tag.find(tag[quote], quote + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(tag.substr(quote + 1, end - quote - 1));
  }
  return std::nullopt;
}

// A length such as "216", "216px" or "12.5"; none for percentages and other units.
std::optional<float> ParseLength(const std::string& text) {
  char* end = nullptr;
  float value = std::strtof(text.c_str(), &end);
  std::string_view unit(end);
  if (end == text.c_str() || !(unit.empty() || unit == "px")) return std::nullopt;
  return value;
}

}  // namespace

std::optional<SvgBox> ParseSvgBox(std::string_view svgText) {
  SvgBox box;
  if (auto viewBox = RootAttribute(svgText, "viewBox")) {
    // With commas as spaces, "0,0,216,108" reads as four numbers and gives 216 by 108; a malformed
    // viewBox does not fall back to width and height.
    for (char& c : *viewBox) {
      if (c == ',') c = ' ';
    }
    std::istringstream numbers(*viewBox);
    float minX = 0, minY = 0;
    if (!(numbers >> minX >> minY >> box.width >> box.height)) return std::nullopt;
  } else {
    auto width = RootAttribute(svgText, "width");
    auto height = RootAttribute(svgText, "height");
    if (!width || !height) return std::nullopt;
    // A length such as 100% becomes 0, which the check below turns into no box.
    box.width = ParseLength(*width).value_or(0.0f);
    box.height = ParseLength(*height).value_or(0.0f);
  }
  if (box.width <= 0.0f || box.height <= 0.0f) return std::nullopt;
  return box;
}

const SpriteAsset& SpriteSizes::Asset(const std::string& resourcePath) {
  // A missing file also leaves an entry, so it is not looked for again. References into an
  // unordered_map survive rehashing, so assets returned earlier stay valid.
  auto [it, inserted] = assets_.try_emplace(resourcePath);
  if (inserted) {
    it->second.file = resolve_(resourcePath);
    std::ifstream in(it->second.file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    it->second.svg = text.str();
    it->second.box = ParseSvgBox(it->second.svg);
  }
  return it->second;
}

}  // namespace engine
