#include "menus/main_code_menu.h"

#include "engine/world.h"
#include "menus/popups/the_ui_manager.h"
#include "services/music_manager.h"
#include "services/the_sound_manager.h"

void MainCode_Menu::Start() {
  buPlay->AddListener([this] { SetButton(*buPlay); });
  if (MusicManager::Instance) MusicManager::Instance->Play();
  TheUiManager::Instance->SetCameraForPopupCanvas(GetWorld().camera);
  objLogoGame->SetActive(false);
}

void MainCode_Menu::Update() {
  if (fCountTime >= fTimeToloading) return;
  fCountTime += GetWorld().time.Delta();
  imaLoadingRender->fillAmount = fCountTime / fTimeToloading;
  if (fCountTime >= fTimeToloading) {
    objLoadingPopup->SetActive(false);
    objLogoGame->SetActive(true);
  }
}

void MainCode_Menu::SetButton(engine::Button& button) {
  if (&button == buPlay) {
    if (TheSoundManager::Instance) {
      TheSoundManager::Instance->PlaySound(TheSoundManager::SOUND::ui_click_next);
    }
    TheUiManager::Instance->LoadScene(TheUiManager::SCENE::LevelSelection);
  }
}
