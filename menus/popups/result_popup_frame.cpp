/*
 * Assembles the shared look of popups and menus from scene objects. AddImage and AddLabel create
 * one child object each, and the panel, ray and button builders are put together from them. The
 * builders return references to components or objects the world holds, so callers can adjust or
 * wire them afterwards. Sizes of ribbons, titles and wide-button labels are derived from the size
 * of the panel or button, so they scale with it.
 */
#include "menus/popups/result_popup_frame.h"

#include <algorithm>

#include "engine/world.h"

namespace result_popup {
namespace {

constexpr engine::Vector2 kFullCanvas{1920.0f, 1080.0f};
constexpr engine::Color kDim{0.02f, 0.02f, 0.05f, 0.68f};
constexpr float kRibbonWidthShare = 0.72f;
// Height over width: a ribbon 720 wide is 150 high.
constexpr float kRibbonAspect = 150.0f / 720.0f;
constexpr float kRibbonOverhang = 0.32f;  // share of the ribbon's height above the panel's top
constexpr float kTitleFontShare = 0.46f;  // of the ribbon's height
constexpr float kLabelOutline = 4.0f;
constexpr float kWideLabelFontShare = 0.42f;  // of a wide button's height
constexpr float kBoldCapitalWidth = 0.72f;    // of the font size, for the bold capitals and outline
constexpr float kRoundLabelFontSize = 40.0f;
constexpr float kRoundLabelGap = 36.0f;

// A wide button's label at its usual size, smaller when a long word would not fit its width.
float FittingFontSize(const std::string& label, float width, float buttonHeight) {
  const float usual = buttonHeight * kWideLabelFontShare;
  // Estimates the label's width as its length times 0.72 of the font size. RESET GAME on a 340 by
  // 136 button has 10 characters and 292.4 of width, giving about 40.6 instead of the usual 57.1;
  // OK on a 400 by 160 button keeps its usual 67.2. The label must not be empty, since its length
  // is a divisor.
  const float fitting = width / (static_cast<float>(label.size()) * kBoldCapitalWidth);
  return std::min(usual, fitting);
}

}  // namespace

engine::SceneObject& AddPopupRoot(engine::World& world, engine::SceneObject& canvas,
                                  const std::string& name) {
  engine::SceneObject& root = world.CreateObject(name, &canvas);
  // The backdrop sits on the root itself, so the popup's content, added as children, belongs to it
  // and is shown and hidden with it.
  auto& dim = root.AddComponent<engine::Image>();
  dim.size = kFullCanvas;
  dim.color = kDim;
  // Switched off before the caller adds its component, so nothing appears while the popup is still
  // being built.
  root.SetActive(false);
  return root;
}

engine::SceneObject& AddPanel(engine::World& world, engine::SceneObject& parent,
                              const PanelSpec& spec) {
  engine::Image& panel = AddImage(world, parent, "Panel", spec.sprite, spec.position, spec.size);
  // A panel 1100 wide gets a ribbon 792 wide and 165 high, with a title of about 76 in font size.
  const float ribbonWidth = spec.size.x * kRibbonWidthShare;
  const float ribbonHeight = ribbonWidth * kRibbonAspect;
  const float ribbonY = spec.size.y * 0.5f + ribbonHeight * (0.5f - kRibbonOverhang);
  engine::Image& ribbon = AddImage(world, panel.Object(), "Ribbon", "sprites/ui/ribbon_banner",
                                   {0.0f, ribbonY, 0.0f}, {ribbonWidth, ribbonHeight});
  // The title is a child of the ribbon, so its small upward offset is measured from the ribbon's
  // centre.
  AddLabel(world, ribbon.Object(), "Title", spec.title, {0.0f, ribbonHeight * 0.06f, 0.0f},
           {ribbonWidth * 0.8f, ribbonHeight * 0.7f}, ribbonHeight * kTitleFontShare)
      .color = kTitleColor;
  // The ribbon is a child of the panel too, and widgets the caller adds later come after it among
  // the children.
  return panel.Object();
}

engine::Text& AddLabel(engine::World& world, engine::SceneObject& parent, const char* name,
                       std::string text, engine::Vector3 position, engine::Vector2 size,
                       float fontSize) {
  engine::SceneObject& object = world.CreateObject(name, &parent);
  object.GetTransform().localPosition = position;
  auto& label = object.AddComponent<engine::Text>(std::move(text), fontSize);
  label.size = size;
  // FittingFontSize counts on bold, outlined text, so changing this style also means checking
  // kBoldCapitalWidth.
  label.bold = true;
  label.outlineWidth = kLabelOutline;
  label.outlineColor = kOutline;
  return label;
}

engine::Image& AddImage(engine::World& world, engine::SceneObject& parent, const char* name,
                        const char* sprite, engine::Vector3 position, engine::Vector2 size) {
  engine::SceneObject& object = world.CreateObject(name, &parent);
  object.GetTransform().localPosition = position;
  return object.AddComponent<engine::Image>(sprite, size);
}

engine::Image& AddRays(engine::World& world, engine::SceneObject& parent, engine::Vector3 position,
                       engine::Vector2 size) {
  engine::Image& rays = AddImage(world, parent, "Ray", "sprites/ui/victory_rays", position, size);
  // Rays are decoration and may cover buttons, so they must not catch taps.
  rays.raycastTarget = false;
  return rays;
}

engine::Button& AddButton(engine::World& world, engine::SceneObject& parent,
                          const ButtonSpec& spec) {
  engine::Image& image = AddImage(world, parent, spec.name, spec.sprite, spec.position, spec.size);
  auto& button = image.Object().AddComponent<engine::Button>();
  // The button and its image share one object, and the label hangs under it as a child.
  button.targetGraphic = &image;
  // Leaving here also keeps an empty label away from the division in FittingFontSize.
  if (spec.label.empty()) return button;
  if (spec.labelBelow) {
    // The label's centre lies 36 below the button's lower edge, at y -96 for a button 120 high. It
    // may be 1.6 times as wide as the button, and its font size is fixed, so long words are not
    // shrunk.
    AddLabel(world, image.Object(), "Label", spec.label,
             {0.0f, -spec.size.y * 0.5f - kRoundLabelGap, 0.0f}, {spec.size.x * 1.6f, 60.0f},
             kRoundLabelFontSize);
  } else {
    // Keeps 7 percent of the width free on each side of the label.
    const float width = spec.size.x * 0.86f;
    AddLabel(world, image.Object(), "Label", spec.label, {0.0f, spec.size.y * 0.04f, 0.0f},
             {width, spec.size.y * 0.7f}, FittingFontSize(spec.label, width, spec.size.y));
  }
  return button;
}

}  // namespace result_popup
