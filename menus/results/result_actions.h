#pragma once

// What the result and pause popups ask of the long-lived managers. Each manager may be absent
// (a test world, or a build without advertising); then that step is skipped.

#include "core/vocabulary.h"

namespace result_actions {

void Play(TheSoundManagerEnums::SOUND sound);
void StartMusic();
void StopMusic();
void ShowFullAds();
void ShowPopup(TheUiManagerEnums::POP_UP popup);
void HidePopup(TheUiManagerEnums::POP_UP popup);
void LoadScene(TheUiManagerEnums::SCENE scene);

}  // namespace result_actions
