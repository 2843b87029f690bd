/*
 * Runs the title scene from loading bar to Play. Start wires the three buttons to one handler,
 * starts the music and hides the logo; Update then fills the bar with the time passed and, once it
 * is full, swaps the loading popup for the logo. The quit question is one object that the back key
 * toggles and No closes.
 */
#include "menus/main_code_menu.h"

#include "engine/world.h"
#include "menus/popups/the_ui_manager.h"
#include "services/music_manager.h"
#include "services/the_sound_manager.h"

namespace {

void PlaySound(TheSoundManager::SOUND sound) {
  if (TheSoundManager::Instance) TheSoundManager::Instance->PlaySound(sound);
}

}  // namespace

void MainCode_Menu::Start() {
  for (engine::Button* button : {buPlay, buQuitYes, buQuitNo})
    button->AddListener([this, button] { SetButton(*button); });
  if (MusicManager::Instance) MusicManager::Instance->Play();
  TheUiManager::Instance->SetCameraForPopupCanvas(GetWorld().camera);
  objLogoGame->SetActive(false);
}

void MainCode_Menu::Update() {
  if (GetWorld().input.KeyDown(engine::Key::Back)) HandleBack();
  // Once the time is up, the rest is skipped, so the swap below happens a single time. The back
  // key is read above this and keeps working. After 2.5 of 5 seconds the bar stands at 0.5.
  if (fCountTime >= fTimeToloading) return;
  fCountTime += GetWorld().time.Delta();
  imaLoadingRender->fillAmount = fCountTime / fTimeToloading;
  if (fCountTime >= fTimeToloading) {
    objLoadingPopup->SetActive(false);
    objLogoGame->SetActive(true);
  }
}

// The back key closes the popup on top first; on the bare title it asks before quitting, and
// asking again is No.
void MainCode_Menu::HandleBack() {
  TheUiManager* ui = TheUiManager::Instance;
  if (!ui || ui->BackClosesTopmost()) return;
  PlaySound(TheSoundManager::SOUND::ui_click_back);
  objQuitConfirm->SetActive(!objQuitConfirm->ActiveSelf());
}

void MainCode_Menu::SetButton(engine::Button& button) {
  if (&button == buQuitYes) {
    GetWorld().input.InjectQuit();
    return;
  }
  if (&button == buQuitNo) {
    PlaySound(TheSoundManager::SOUND::ui_click_back);
    objQuitConfirm->SetActive(false);
    return;
  }
  if (&button == buPlay) {
    PlaySound(TheSoundManager::SOUND::ui_click_next);
    TheUiManager::Instance->LoadScene(TheUiManager::SCENE::LevelSelection);
  }
}
