/*
 * Forwards each request to the manager that carries it out: sound, music, ads or popups and
 * scenes. Instance is looked up anew on every call and nothing is kept, so a manager may appear or
 * vanish between calls. Callers get no sign that a request was skipped.
 */
#include "menus/results/result_actions.h"

#include "menus/popups/the_ui_manager.h"
#include "services/music_manager.h"
#include "services/the_ads_manager.h"
#include "services/the_sound_manager.h"

namespace result_actions {

void Play(TheSoundManagerEnums::SOUND sound) {
  if (TheSoundManager::Instance) TheSoundManager::Instance->PlaySound(sound);
}

void StartMusic() {
  if (MusicManager::Instance) MusicManager::Instance->Play();
}

void StopMusic() {
  if (MusicManager::Instance) MusicManager::Instance->Stop();
}

void ShowFullAds() {
  if (TheAdsManager::Instance) TheAdsManager::Instance->ShowFullAds();
}

void ShowPopup(TheUiManagerEnums::POP_UP popup) {
  if (TheUiManager::Instance) TheUiManager::Instance->ShowPopup(popup);
}

void HidePopup(TheUiManagerEnums::POP_UP popup) {
  if (TheUiManager::Instance) TheUiManager::Instance->HidePopup(popup);
}

void LoadScene(TheUiManagerEnums::SCENE scene) {
  if (TheUiManager::Instance) TheUiManager::Instance->LoadScene(scene);
}

}  // namespace result_actions
