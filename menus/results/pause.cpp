/*
 * Runs the pause popup: showing it brings up the full ads and stops the music, and all three
 * buttons share one handler that tells them apart by address.
 */
#include "menus/results/pause.h"

#include "menus/popups/popup_actions.h"

namespace {

using SOUND = TheSoundManagerEnums::SOUND;
using POP_UP = TheUiManagerEnums::POP_UP;
using SCENE = TheUiManagerEnums::SCENE;
using namespace popup_actions;

}  // namespace

void Pause::Start() {
  for (engine::Button* button : {buBack, buReplay, buLevelSelection}) {
    // The pointer is captured by value, because the loop variable is gone by the time the button
    // is tapped.
    button->AddListener([this, button] { SetButton(*button); });
  }
}

void Pause::OnEnable() {
  ShowFullAds();
  StopMusic();
}

void Pause::SetButton(engine::Button& button) {
  if (&button == buBack) {
    Play(SOUND::ui_click_back);
    StartMusic();
    HidePopup(POP_UP::pause);
  } else if (&button == buReplay) {
    // The scene change takes the popup away with everything else.
    Play(SOUND::ui_click_next);
    LoadScene(SCENE::Gameplay);
  } else if (&button == buLevelSelection) {
    Play(SOUND::ui_click_next);
    StartMusic();
    LoadScene(SCENE::LevelSelection);
    HidePopup(POP_UP::pause);
  }
}
