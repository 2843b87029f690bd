/*
 * Lets the player pick a support and buy uses of it. An entry finds its data as it wakes and
 * writes its own name and count; a press hands the entry to the panel, which remembers it as
 * CURRENT_TRACK and fills the detail from it. Buy works on that remembered entry, so it does
 * nothing until one with data has been shown. A purchase is written to the support's data first,
 * and the entry and the detail are then redrawn from it.
 */
#include "menus/armory/support_panel.h"

#include <string>

#include "core/the_event_manager.h"
#include "core/the_weapon_manager.h"
#include "engine/world.h"
#include "menus/armory/armory_purse.h"
#include "menus/armory/main_code_weapon.h"
#include "menus/popups/popup_actions.h"
#include "services/the_analytics_manager.h"

namespace {

using SOUND = TheSoundManagerEnums::SOUND;
using popup_actions::Play;

constexpr std::size_t kContentLineLength = 34;

// Breaks a text into lines of at most `length` characters between words.
std::string WrapWords(const std::string& text, std::size_t length) {
  // Greedy filling: a word joins the line if it still fits with its space. With a length of 34, a
  // line of 30 takes a word of 3 (30 + 1 + 3 = 34), while a word of 4 starts a new line. A word
  // longer than the limit is kept whole, and repeated spaces collapse into one.
  std::string wrapped, line, word;
  auto flushWord = [&] {
    if (word.empty()) return;
    if (!line.empty() && line.size() + 1 + word.size() > length) {
      wrapped += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    word.clear();
  };
  for (char c : text) {
    if (c == ' ') {
      flushWord();
    } else {
      word += c;
    }
  }
  // The last word has no space after it, so it is flushed here.
  flushWord();
  return wrapped + line;
}

MainPanelSupport& Panel() {
  return MainCode_Weapon::Instance->m_MainPanelSupport;
}

}  // namespace

void TrackSupport::Awake() {
  buThis = Object().GetComponent<engine::Button>();
  buThis->AddListener([this] { ButtonThis(); });
  SUPPORT_DATA =
      TheWeaponManager::Instance ? TheWeaponManager::Instance->GetSupport(eSupport) : nullptr;
  if (SUPPORT_DATA) txtName->text = SUPPORT_DATA->strName;
  ShowInfo();
  // The big bomb's entry also puts itself on show as it wakes; a later Init replaces it with the
  // first of the list.
  if (eSupport == TheEnumManager::SUPPORT::big_bomb && MainCode_Weapon::Instance)
    Panel().ShowTrack(this);
}

void TrackSupport::ShowInfo() {
  if (!SUPPORT_DATA) return;
  txtCurrentValue->text = std::to_string(SUPPORT_DATA->DATA().iCurrentValue) + "/" +
                          std::to_string(SUPPORT_DATA->iMaxValue);
}

void TrackSupport::ButtonThis() {
  if (!armory::Gated()) return;
  Play(SOUND::ui_wood_board);
  Panel().ShowTrack(this);
}

void MainPanelSupport::Init() {
  if (!LIST_TRACK.empty()) ShowTrack(LIST_TRACK.front());
}

void MainPanelSupport::ShowTrack(TrackSupport* track) {
  armory::Highlight(LIST_TRACK, track);
  CURRENT_TRACK = track;
  // This runs at every selection, so old listeners go first; otherwise one press would buy once
  // for each entry shown so far.
  buUpgrade->RemoveAllListeners();
  buUpgrade->AddListener([this] { Upgrade(); });
  buBuy->RemoveAllListeners();
  buBuy->AddListener([this] { Buy(); });
  if (!track || !track->SUPPORT_DATA) return;
  const SupportData& support = *track->SUPPORT_DATA;
  txtName->text = support.strName;
  txtValue->text = std::to_string(support.DATA().iCurrentValue) + "+1";
  txtContent->text = WrapWords(support.strContent, kContentLineLength);
  txtPriceToBuy->text = std::to_string(support.iPrice);
  imaMainIcon->sprite = engine::Sprite(support.sprIcon);
  StateOfButtons(*track);
}

void MainPanelSupport::StateOfButtons(TrackSupport& track) {
  const SupportData& support = *track.SUPPORT_DATA;
  const bool room = support.DATA().iCurrentValue < support.iMaxValue;
  armory::SetLabel(*buBuy, room ? "BUY" : "MAX");
  armory::SetLit(*buBuy, room);
  if (!room) txtValue->text = std::to_string(support.DATA().iCurrentValue);
}

void MainPanelSupport::Buy() {
  if (!armory::Gated() || !CURRENT_TRACK || !CURRENT_TRACK->SUPPORT_DATA) return;
  SupportData& support = *CURRENT_TRACK->SUPPORT_DATA;
  SuData& state = support.DATA();
  // Refused before Pay, so a full support costs nothing.
  if (state.iCurrentValue >= support.iMaxValue) {
    Play(SOUND::ui_cannot);
    return;
  }
  if (armory::Pay(support.iPrice)) {
    state.iCurrentValue = AddToCount(state.iCurrentValue, 1);
    txtValue->text = std::to_string(state.iCurrentValue) + "+1";
    CURRENT_TRACK->ShowInfo();
    Play(SOUND::ui_purchase);
    if (TheAnalyticsManager::Instance)
      TheAnalyticsManager::Instance->PostEvent_BuySupport(std::string(ToString(state._support)));
  }
  // Runs after a failed payment too. When the purchase reaches the most, say 5 of 5, it turns
  // "5+1" into "5" and BUY into MAX.
  StateOfButtons(*CURRENT_TRACK);
}

void MainPanelSupport::Upgrade() {
  if (!armory::Gated()) return;
  Play(SOUND::ui_click_next);
}
