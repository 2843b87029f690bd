/*
 * Runs the defeat popup: enabling it swaps the music for the defeat sound, and each button then
 * leads to a replay, the level selection or the shop.
 */
#include "menus/results/gameover.h"

#include "menus/popups/popup_actions.h"

namespace {

using SOUND = TheSoundManagerEnums::SOUND;
using POP_UP = TheUiManagerEnums::POP_UP;
using SCENE = TheUiManagerEnums::SCENE;
using namespace popup_actions;

}  // namespace

void Gameover::Start() {
  for (engine::Button* button : {buShop, buLevelSelection, buReplay}) {
    button->AddListener([this, button] { SetButton(*button); });
  }
}

void Gameover::OnEnable() {
  Play(SOUND::ui_game_over);
  StopMusic();
}

void Gameover::SetButton(engine::Button& button) {
  if (&button == buReplay) {
    // The music comes back with the battle itself.
    Play(SOUND::ui_click_next);
    ShowFullAds();
    LoadScene(SCENE::Gameplay);
  } else if (&button == buLevelSelection) {
    // OnEnable stopped the music, and this path does not return to a battle that would restart it.
    StartMusic();
    Play(SOUND::ui_click_next);
    ShowFullAds();
    LoadScene(SCENE::LevelSelection);
  } else if (&button == buShop) {
    StartMusic();
    Play(SOUND::ui_click_next);
    // This popup is not hidden, so it is still there when the shop closes.
    ShowPopup(POP_UP::shop);
  }
}
