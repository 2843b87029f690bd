#pragma once

// Building blocks of the menu screens and popups: a dimmed screen that catches every tap meant
// for what lies under it, a panel with a ribbon header, light rays, big outlined labels, images
// and sprite buttons.

#include <string>

#include "engine/math.h"
#include "engine/widgets.h"

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace result_popup {

inline constexpr engine::Color kOutline{0.106f, 0.106f, 0.141f, 1.0f};
inline constexpr engine::Color kTitleColor{1.0f, 0.95f, 0.78f, 1.0f};
inline constexpr engine::Color kGold{0.98f, 0.86f, 0.42f, 1.0f};

// The bars around a menu's picture on a screen of another shape: the night sky at the top of the
// menus' background, and of the map's pages.
inline constexpr engine::Color kMenuLetterbox{0.122f, 0.137f, 0.251f, 1.0f};
inline constexpr engine::Color kMapLetterbox{0.078f, 0.086f, 0.165f, 1.0f};

// Top right: where the victory and reward popups keep the gem counter, so the gems stay in one
// place from one popup to the next.
inline constexpr engine::Vector3 kBoardCorner{760.0f, 470.0f, 0.0f};

// The popup's root under the popup canvas, inactive, with its dimmed full-screen backdrop.
engine::SceneObject& AddPopupRoot(engine::World& world, engine::SceneObject& canvas,
                                  const std::string& name);

struct PanelSpec {
  const char* sprite;  // "sprites/ui/panel_large" or "sprites/ui/panel_medium"
  engine::Vector3 position;
  engine::Vector2 size;
  std::string title = {};  // shown on the ribbon across the panel's top edge
};
// The panel and its ribbon header; returns the panel object (children are placed relative to it).
engine::SceneObject& AddPanel(engine::World& world, engine::SceneObject& parent,
                              const PanelSpec& spec);

engine::Text& AddLabel(engine::World& world, engine::SceneObject& parent, const char* name,
                       std::string text, engine::Vector3 position, engine::Vector2 size,
                       float fontSize);

engine::Image& AddImage(engine::World& world, engine::SceneObject& parent, const char* name,
                        const char* sprite, engine::Vector3 position, engine::Vector2 size);

// Light rays (sprites/ui/victory_rays) that let taps through; the popup turns them.
engine::Image& AddRays(engine::World& world, engine::SceneObject& parent, engine::Vector3 position,
                       engine::Vector2 size);

struct ButtonSpec {
  const char* name;
  const char* sprite;
  engine::Vector3 position;
  engine::Vector2 size;
  std::string label = {};  // drawn on a wide button, or under a round one; none when empty
  bool labelBelow = false;
};
engine::Button& AddButton(engine::World& world, engine::SceneObject& parent,
                          const ButtonSpec& spec);

}  // namespace result_popup
