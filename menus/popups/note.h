#pragma once

// The message box: the game's one answer when gems or stars are short, and the confirmation
// before a reset. Callers show the `note` popup, then call SetNote with a NOTE value's name; Done
// carries out what that message offers (the shop, the reset) and closes the box.

#include <string>

#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/run_instance.h"
#include "engine/widgets.h"

namespace engine {
class World;
}

class Note final : public engine::Behaviour, public NoteEnums {
 public:
  static inline Note* Instance = nullptr;
  // The message key last set.
  static inline std::string NOTE_CONTENT;

  // Authored (menus/popups/note_layout.cpp).
  engine::Button* buBack = nullptr;
  engine::Button* buDone = nullptr;
  engine::Text* txtContent = nullptr;

  // The text of a message key; null for a key the box does not know.
  static const char* TextOf(std::string_view id);
  // Shows the message of `id` (any other key leaves the text as it is).
  static void SetNote(const std::string& id);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::InstanceClaim<Note> instanceClaim_{Instance, *this};
  void SetButton(engine::Button& button);
  void Done();
};

// Builds the message box under the popup canvas and returns its object, inactive.
engine::SceneObject& BuildNotePopup(engine::World& world, engine::SceneObject& canvas);
