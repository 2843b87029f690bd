#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scene_object.h"
#include "engine/sprite.h"

namespace engine {

// Where a text sits in its box: its lines' alignment and the block's vertical place.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// Draws a sprite in the world at its object's transform. World drawables are drawn by `order`
// (higher on top), then by depth: a larger world z is farther and is drawn first.
class SpriteRenderer final : public Component {
 public:
  SpriteRenderer() : Component(ComponentFamily::Drawing) {}
  explicit SpriteRenderer(Sprite sprite_, int order_ = 0)
      : Component(ComponentFamily::Drawing), sprite(std::move(sprite_)), order(order_) {}

  Sprite sprite;
  Color color = Color::White();  // multiplies the sprite's colours, alpha included
  bool flipX = false;
  bool flipY = false;
  int order = 0;
  // Drawn size in world units; by default the SVG's viewBox at 108 units per world unit.
  std::optional<Vector2> size;
  // 0..1: how far the sprite is washed to plain white (a hit flash).
  float flash = 0.0f;
};

// A text standing in the world. Its font size is in the sprites' units (108 per world unit), so
// a 54-unit text is half a world unit tall; it is centred on its object unless aligned otherwise.
class TextMesh final : public Component {
 public:
  TextMesh() : Component(ComponentFamily::Drawing) {}
  explicit TextMesh(std::string text_, float fontSize_ = 54.0f)
      : Component(ComponentFamily::Drawing), text(std::move(text_)), fontSize(fontSize_) {}

  std::string text;
  float fontSize = 54.0f;
  Color color = Color::White();
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  int order = 0;
};

// A polyline of constant width in the world.
class LineRenderer final : public Component {
 public:
  LineRenderer() : Component(ComponentFamily::Drawing) {}
  std::vector<Vector3> points;
  // Points are world positions; otherwise they are local to the object's transform.
  bool useWorldSpace = true;
  float width = 0.05f;  // world units
  Color color = Color::White();
  int order = 0;
};

}  // namespace engine
