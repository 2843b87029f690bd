/*
 * Runs the settings popup. Start gives the eight buttons one shared handler, and SetButton tells
 * them apart by address. The switches keep no state of their own: Init reads the mute flags from
 * the two managers whenever the popup is enabled and again after each toggle, so the faces follow
 * the managers.
 */
#include "menus/popups/setting.h"

#include <cctype>
#include <string>

#include "menus/popups/popup_actions.h"
#include "services/music_manager.h"
#include "services/the_sound_manager.h"

namespace {

using SOUND = TheSoundManagerEnums::SOUND;
using POP_UP = TheUiManagerEnums::POP_UP;
using namespace popup_actions;

std::string ToLower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, and a plain char can be
  // negative, hence the cast to unsigned char first.
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Without a music manager this answers false, so the switch reads ON.
bool MusicMuted() {
  return MusicManager::Instance && MusicManager::Instance->Mute();
}

bool SoundMuted() {
  return TheSoundManager::Instance && TheSoundManager::Instance->Mute();
}

// A muted switch shows its grey, struck-through face.
void ShowSwitch(engine::Button& button, const char* name, bool muted) {
  // The graphic has to be an Image, since the cast does not check it.
  auto* image = static_cast<engine::Image*>(button.targetGraphic);
  image->color = muted ? Setting::kOff : engine::Color::White();
  // "MUSIC" while muted gives sprites/ui/button_round_music_off.
  const std::string face = "sprites/ui/button_round_" + ToLower(name) + (muted ? "_off" : "_on");
  image->sprite = engine::Sprite(face);
  engine::Transform& self = button.Object().GetTransform();
  // The state label is expected to be the first child; a button with no children changes only its
  // face.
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
