// The message box: a medium panel whose ribbon reads NOTE, the message, a round close button
// and a wide OK.

#include "engine/world.h"
#include "menus/popups/note.h"
#include "menus/popups/result_popup_frame.h"

namespace {

using namespace result_popup;

constexpr engine::Vector3 kPanelPosition{0.0f, -20.0f, 0.0f};
constexpr engine::Vector2 kPanelSize{1000.0f, 620.0f};
// The message covers y 180 down to -40, and the OK button below starts at -90, which leaves 50
// between them.
constexpr engine::Vector3 kMessagePosition{0.0f, 70.0f, 0.0f};
constexpr engine::Vector2 kMessageSize{860.0f, 220.0f};
constexpr float kMessageFontSize = 50.0f;
// With half the panel at 500 by 310, the 120-unit button fits exactly into the top right corner.
constexpr engine::Vector3 kClosePosition{440.0f, 250.0f, 0.0f};
constexpr engine::Vector2 kCloseSize{120.0f, 120.0f};
constexpr engine::Vector3 kDonePosition{0.0f, -170.0f, 0.0f};
constexpr engine::Vector2 kDoneSize{400.0f, 160.0f};

}  // namespace

engine::SceneObject& BuildNotePopup(engine::World& world, engine::SceneObject& canvas) {
  // The root is inactive from the start, so the widgets are wired before the box is first shown.
  engine::SceneObject& root = AddPopupRoot(world, canvas, "note");
  auto& note = root.AddComponent<Note>();
  engine::SceneObject& panel =
      AddPanel(world, root, {"sprites/ui/panel_medium", kPanelPosition, kPanelSize, "NOTE"});
  // Empty until Note::SetNote supplies a message.
  note.txtContent =
      &AddLabel(world, panel, "Content", "", kMessagePosition, kMessageSize, kMessageFontSize);
  // SetButton tells the two buttons apart by these pointers, so each must hold its own button.
  note.buBack = &AddButton(
      world, panel, {"Back", "sprites/ui/button_round_close", kClosePosition, kCloseSize, ""});
  note.buDone =
      &AddButton(world, panel, {"Done", "sprites/ui/button_green", kDonePosition, kDoneSize, "OK"});
  return root;
}
