/*
 * Wires the about box's three buttons to one handler and fills in its text and logo from the game
 * information; closing, the reset question and the link all go out through popup_actions.
 */
#include "menus/popups/about_us.h"

#include "menus/popups/popup_actions.h"

namespace {

using SOUND = TheSoundManagerEnums::SOUND;
using POP_UP = TheUiManagerEnums::POP_UP;
using NOTE = NoteEnums::NOTE;
using namespace popup_actions;

}  // namespace

void AboutUs::Start() {
  for (engine::Button* button : {buBack, buResetGame, buMoregame})
    button->AddListener([this, button] { SetButton(*button); });
  const InfoGame& info = GameInfo();
  // With no logo path, the image keeps the sprite it was built with.
  if (!info.sprLogoPNG.empty()) imaLogo->sprite = engine::Sprite(info.sprLogoPNG);
  txtContent->text = "Add: " + info.strAddress + "\n Email: " + info.strEmailReport;
}

void AboutUs::SetButton(engine::Button& button) {
  if (&button == buBack) {
    Play(SOUND::ui_click_back);
    HidePopup(POP_UP::about_us);
  } else if (&button == buResetGame) {
    Play(SOUND::ui_click_next);
    ShowNote(NOTE::reset_game);
  } else if (&button == buMoregame) {
    Play(SOUND::ui_click_next);
    LoadLink(GameInfo().strLinkMoreGame);
  }
}
