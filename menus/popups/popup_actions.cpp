/*
 * Forwards requests from popups and menu screens to the managers' shared instances, checking each
 * instance for null first. Callers therefore need no checks of their own, but they also get no
 * sign that a request was dropped.
 */
#include "menus/popups/popup_actions.h"

#include "core/the_data_manager.h"
#include "menus/popups/note.h"
#include "menus/popups/the_ui_manager.h"
#include "services/music_manager.h"
#include "services/the_ads_manager.h"
#include "services/the_sound_manager.h"

namespace popup_actions {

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

void LoadLink(const std::string& link) {
  if (TheUiManager::Instance) TheUiManager::Instance->LoadLink(link);
}

void ReportEmail() {
  if (TheUiManager::Instance) TheUiManager::Instance->ReportEmail();
}

void ShowNote(NoteEnums::NOTE note) {
  // The order matters: Note claims its Instance in Awake, and SetNote returns at once while
  // Instance is null, so the popup is shown before its text is set.
  ShowPopup(TheUiManagerEnums::POP_UP::note);
  Note::SetNote(std::string(ToString(note)));
}

const InfoGame& GameInfo() {
  // A static empty record, so the returned reference stays valid when there is no data manager.
  static const InfoGame none;
  return TheDataManager::Instance ? TheDataManager::Instance->GAME_INFO : none;
}

}  // namespace popup_actions
