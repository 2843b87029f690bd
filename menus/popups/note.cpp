/*
 * Shows one of a fixed set of messages and acts on the answer. SetNote stores the message key and
 * its text; when OK is tapped, Done parses that stored key to decide what follows, so the key must
 * stay unchanged while the box is open.
 */
#include "menus/popups/note.h"

#include "core/the_data_manager.h"
#include "engine/world.h"
#include "menus/popups/popup_actions.h"

namespace {

using SOUND = TheSoundManagerEnums::SOUND;
using POP_UP = TheUiManagerEnums::POP_UP;
using NOTE = NoteEnums::NOTE;

struct Message {
  NOTE note;
  const char* text;
};

constexpr Message kMessages[] = {
    {NOTE::no_gem, "You don't have enough gems. \n Do you want more?"},
    {NOTE::reset_game, "You will lost all data! \n Do you want continue?"},
    {NOTE::no_enought_star, "You don't have enough stars to unlock it!"},
    {NOTE::no_enought_star_to_upgrade, "You don't have enough stars to upgrade!"},
};

}  // namespace

const char* Note::TextOf(std::string_view id) {
  // Keys are matched by the enum value's name, so a new message needs a row in this table.
  for (const Message& message : kMessages)
    if (ToString(message.note) == id) return message.text;
  return nullptr;
}

void Note::SetNote(const std::string& id) {
  if (!Instance) return;
  Instance->buBack->Object().SetActive(true);
  NOTE_CONTENT = id;
  // For an unknown key the old text stays, although NOTE_CONTENT already holds the new key.
  if (const char* text = TextOf(id)) Instance->txtContent->text = text;
}

void Note::Awake() {
  instanceClaim_.Claim();
  // A second box that fails to claim Instance removes its own object.
  if (Instance != this) GetWorld().Destroy(Object());
}

void Note::Start() {
  for (engine::Button* button : {buBack, buDone})
    button->AddListener([this, button] { SetButton(*button); });
}

void Note::OnDestroy() {
  instanceClaim_.Release();
}

void Note::SetButton(engine::Button& button) {
  if (&button == buBack) {
    popup_actions::Play(SOUND::ui_click_back);
  } else if (&button == buDone) {
    popup_actions::Play(SOUND::ui_click_next);
    Done();
  }
  // Either button closes the box, after Done has opened the shop or reset the game.
  popup_actions::HidePopup(POP_UP::note);
}

void Note::Done() {
  NOTE note;
  // A key that names no NOTE does nothing; the two star messages parse but carry no action.
  if (!TryParse(NOTE_CONTENT, note)) return;
  if (note == NOTE::no_gem) {
    popup_actions::ShowPopup(POP_UP::shop);
  } else if (note == NOTE::reset_game && TheDataManager::Instance) {
    TheDataManager::Instance->ResetGame();
  }
}
