#pragma once

// What the popups and menu screens ask of the long-lived managers. Each manager may be absent
// (a test world, or a build without advertising); then that step is skipped.

#include <string>

#include "core/definitions.h"
#include "core/vocabulary.h"

namespace popup_actions {

void Play(TheSoundManagerEnums::SOUND sound);
void StartMusic();
void StopMusic();
void ShowFullAds();
void ShowPopup(TheUiManagerEnums::POP_UP popup);
void HidePopup(TheUiManagerEnums::POP_UP popup);
void LoadScene(TheUiManagerEnums::SCENE scene);
void LoadLink(const std::string& link);
void ReportEmail();
// Shows the message box with one of its messages.
void ShowNote(NoteEnums::NOTE note);
// The authored game information (links, logo, address); empty without a data manager.
const InfoGame& GameInfo();

}  // namespace popup_actions
