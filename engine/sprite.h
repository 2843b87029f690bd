#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math.h"

namespace engine {

// SVG user units per world unit: a sprite drawn 108 units tall stands one world unit tall, and
// one unit is one reference pixel of the 1920×1080 UI canvas.
inline constexpr float kSvgUnitsPerWorldUnit = 108.0f;

// A sprite's resource path. It counts the times it changed, so that whoever keeps what it found
// for the path (its SVG file, say) tells by the count, without reading the path again, whether
// it still holds. Setting the path it already has is no change.
class SpritePath {
 public:
  SpritePath() = default;
  SpritePath(std::string path) : path_(std::move(path)) {}  // NOLINT
  SpritePath(const char* path) : path_(path) {}             // NOLINT
  SpritePath(const SpritePath& other) : path_(other.path_) {}
  SpritePath& operator=(const SpritePath& other) { return *this = other.path_; }
  SpritePath& operator=(const std::string& path) {
    if (path != path_) {
      path_ = path;
      ++changes_;
    }
    return *this;
  }
  SpritePath& operator=(const char* path) { return *this = std::string(path); }

  operator const std::string&() const { return path_; }  // NOLINT
  const std::string& Text() const { return path_; }
  bool empty() const { return path_.empty(); }
  std::uint64_t Changes() const { return changes_; }

  friend bool operator==(const SpritePath& a, const SpritePath& b) { return a.path_ == b.path_; }
  friend bool operator==(const SpritePath& a, const std::string& b) { return a.path_ == b; }
  friend bool operator==(const SpritePath& a, const char* b) { return a.path_ == b; }
  friend std::ostream& operator<<(std::ostream& out, const SpritePath& p) { return out << p.path_; }

 private:
  std::string path_;
  std::uint64_t changes_ = 0;
};

// A sprite is the resource path of an SVG file ("sprites/ui/logo" is assets/sprites/ui/logo.svg)
// with an optional pivot. The pivot is in SVG user units measured like the drawing itself: from
// the viewBox's top-left corner, y down. Without one the sprite turns about its viewBox centre.
struct Sprite {
  SpritePath path;
  std::optional<Vector2> pivot;

  Sprite() = default;
  Sprite(std::string resourcePath) : path(std::move(resourcePath)) {}  // NOLINT
  Sprite(const char* resourcePath) : path(resourcePath) {}             // NOLINT
  Sprite(std::string resourcePath, Vector2 pivotUnits)
      : path(std::move(resourcePath)), pivot(pivotUnits) {}

  bool Empty() const { return path.empty(); }
  bool operator==(const Sprite&) const = default;
};

// The drawing area of an SVG file in user units.
struct SvgBox {
  float width = 0.0f;
  float height = 0.0f;
  bool operator==(const SvgBox&) const = default;
};

// Reads the size from the root element's viewBox, or from its width and height when it has no
// viewBox. None for text that is not an SVG with a positive size.
std::optional<SvgBox> ParseSvgBox(std::string_view svgText);

// A sprite's SVG file, its text and its size, read once per resource path.
struct SpriteAsset {
  std::optional<SvgBox> box;  // none when the file is missing or not an SVG
  std::filesystem::path file;
  std::string svg;  // empty when the file is missing
};

// The sprites' SVG files and sizes, read once per file; an asset keeps its address for the life
// of the registry, so a draw item can carry it. `resolve` maps a resource path to its file.
class SpriteSizes {
 public:
  using Resolver = std::function<std::filesystem::path(const std::string& resourcePath)>;
  explicit SpriteSizes(Resolver resolve) : resolve_(std::move(resolve)) {}

  const SpriteAsset& Asset(const std::string& resourcePath);
  // The viewBox size of the sprite's file; none when the file is missing or not an SVG.
  std::optional<SvgBox> Box(const std::string& resourcePath) { return Asset(resourcePath).box; }
  // Identifies this registry to whoever keeps its assets from one use to the next: a weak
  // reference to it never takes a later registry at the same address for this one.
  const std::shared_ptr<const void>& Identity() const { return identity_; }

 private:
  Resolver resolve_;
  std::shared_ptr<const void> identity_ = std::make_shared<const char>();
  std::unordered_map<std::string, SpriteAsset> assets_;
};

// The pivot of a sprite in user units from its viewBox's top-left corner, y down.
inline Vector2 PivotOf(const Sprite& sprite, SvgBox box) {
  return sprite.pivot.value_or(Vector2{box.width * 0.5f, box.height * 0.5f});
}

}  // namespace engine
