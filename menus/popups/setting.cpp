#include "menus/popups/setting.h"

#include <string>

#include "menus/popups/popup_actions.h"
#include "services/music_manager.h"
#include "services/the_sound_manager.h"

namespace {

using SOUND = TheSoundManagerEnums::SOUND;
using POP_UP = TheUiManagerEnums::POP_UP;
using namespace popup_actions;

bool MusicMuted() {
  return MusicManager::Instance && MusicManager::Instance->Mute();
}

bool SoundMuted() {
  return TheSoundManager::Instance && TheSoundManager::Instance->Mute();
}

void ShowSwitch(engine::Button& button, const char* name, bool muted) {
  static_cast<engine::Image*>(button.targetGraphic)->color =
      muted ? Setting::kOff : engine::Color::White();
  engine::Transform& self = button.Object().GetTransform();
  if (self.ChildCount() == 0) return;
  if (auto* label = self.GetChild(0).Object().GetComponent<engine::Text>())
    label->text = std::string(name) + (muted ? " OFF" : " ON");
}

}  // namespace

void Setting::Start() {
  for (engine::Button* button :
       {buBack, buMusic, buSound, buFacebook, buLikeUs, buReport, buAbout, buMoregame})
    button->AddListener([this, button] { SetButton(*button); });
}

void Setting::OnEnable() {
  Init();
}

void Setting::Init() {
  ShowSwitch(*buMusic, "MUSIC", MusicMuted());
  ShowSwitch(*buSound, "SOUND", SoundMuted());
}

void Setting::SetButton(engine::Button& button) {
  Play(&button == buBack ? SOUND::ui_click_back : SOUND::ui_click_next);
  if (&button == buBack) {
    HidePopup(POP_UP::setting);
  } else if (&button == buMusic) {
    if (MusicManager::Instance) MusicManager::Instance->Mute(!MusicMuted());
    Init();
  } else if (&button == buSound) {
    if (TheSoundManager::Instance) TheSoundManager::Instance->Mute(!SoundMuted());
    Init();
  } else if (&button == buFacebook) {
    LoadLink(GameInfo().strFacebook);
  } else if (&button == buLikeUs) {
    LoadLink(GameInfo().strLinkLike());
  } else if (&button == buReport) {
    ReportEmail();
  } else if (&button == buAbout) {
    ShowPopup(POP_UP::about_us);
  } else if (&button == buMoregame) {
    LoadLink(GameInfo().strLinkMoreGame);
  }
}
