/*
 * Shows the reward calendar one page of day slots at a time and opens the reward popup for the
 * current day. Awake caches the list sizes; OnEnable takes the day from the player data and picks
 * its page; ShowPage then refills the same slots through FillTrack. iCurrentDay and iCurrentPage
 * are separate, so turning pages does not change which day can be claimed. LIST_REWARD and
 * LIST_TRACK must not be resized once a page is shown, because slots point into the first and
 * button listeners hold references into the second.
 */
#include "menus/rewards/check_in.h"

#include <string>

#include "core/the_player_data.h"
#include "engine/world.h"
#include "menus/popups/reward_services.h"
#include "menus/popups/the_ui_manager.h"
#include "menus/results/victory_reward.h"

namespace {

using SOUND = TheSoundManagerEnums::SOUND;

constexpr const char* kTodayTile = "sprites/ui/checkin_day_today";
constexpr const char* kTakenTile = "sprites/ui/checkin_day_claimed";
constexpr const char* kComingTile = "sprites/ui/checkin_day";

void SetScale(engine::Button& button, float scale) {
  button.Object().GetTransform().localScale = {scale, scale};
}

}  // namespace

void CheckIn::Awake() {
  instanceClaim_.Claim();
  iTotalTrack = static_cast<int>(LIST_TRACK.size());
  iTotalReward = static_cast<int>(LIST_REWARD.size());
  // Whole pages only: 36 rewards give 9, while 38 would also give 9 and leave the last two out of
  // the page count.
  iMaxPage = iTotalReward / kDaysPerPage;
}

void CheckIn::OnDestroy() {
  instanceClaim_.Release();
}

void CheckIn::Start() {
  for (engine::Button* button : {buClose, buNextPage, buBackPage}) {
    if (button) button->AddListener([this, button] { SetButton(*button); });
  }
}

void CheckIn::OnEnable() {
  const ThePlayerData* player = reward_services::Player();
  // A zero-based index into LIST_REWARD. With 36 rewards a stored 37 becomes 1 below, which is the
  // second day on page 0.
  iCurrentDay = player ? player->iCurrentDay : 0;
  // After the last day the calendar begins again, rather than running past its end.
  if (iTotalReward > 0 && iCurrentDay >= iTotalReward) iCurrentDay %= iTotalReward;
  // Truncation toward zero puts day -1 (nothing claimed yet) on the first page.
  iCurrentPage = static_cast<int>(static_cast<float>(iCurrentDay) * 0.25f);
  ShowPage(iCurrentPage);
}

void CheckIn::Update() {
  vEuler.z -= kRayTurnPerFrame;
  for (Track& track : LIST_TRACK) {
    if (track.objRay) track.objRay->GetTransform().localRotation = vEuler.z;
  }
}

void CheckIn::ShowPage(int page) {
  if (m_animator) m_animator->Play(0);
  if (txtCountPage) txtCountPage->text = std::to_string(page + 1) + "/" + std::to_string(iMaxPage);
  for (int i = 0; i < iTotalTrack; ++i)
    FillTrack(LIST_TRACK[static_cast<std::size_t>(i)], page * kDaysPerPage + i);
}

void CheckIn::FillTrack(Track& track, int day) {
  track.iDay = day;
  const bool known = day >= 0 && day < iTotalReward;
  track.m_reward = known ? &LIST_REWARD[static_cast<std::size_t>(day)] : nullptr;
  if (track.buGetReward) {
    // Slots are reused on every page. Without this, each page shown would add one more listener
    // and a single tap would run GetReward several times.
    track.buGetReward->RemoveAllListeners();
    track.buGetReward->AddListener([this, &track] {
      if (reward_services::TutorialAllowsInput()) GetReward(track);
    });
  }

  const bool today = day == iCurrentDay;
  if (track.objNote) track.objNote->SetActive(today);
  if (track.objRay) track.objRay->SetActive(today);
  if (track.imaIcon) track.imaIcon->color = today ? engine::Color::White() : kGrey;
  if (track.buGetReward) SetScale(*track.buGetReward, today ? kTodayScale : kOtherDayScale);
  if (track.imaBoard)
    track.imaBoard->sprite = today ? kTodayTile : (day < iCurrentDay ? kTakenTile : kComingTile);

  if (track.txtDay) track.txtDay->text = "Day " + std::to_string(day + 1);
  if (!track.m_reward) return;
  if (track.txtValue) track.txtValue->text = "+" + std::to_string(track.m_reward->iValue);
  if (track.imaIcon) {
    track.imaIcon->sprite = track.m_reward->sprIcon;
    track.imaIcon->size =
        reward_services::FitSprite(GetWorld().resources, track.m_reward->sprIcon, vIconBox);
  }
}

void CheckIn::SetButton(engine::Button& button) {
  if (!reward_services::TutorialAllowsInput()) return;
  if (&button == buClose) {
    reward_services::PlaySound(SOUND::ui_click_back);
    Object().SetActive(false);
    return;
  }
  // Closing is handled above and works without pages; here the modulo would divide by zero.
  if (iMaxPage <= 0) return;
  if (&button == buNextPage) iCurrentPage = (iCurrentPage + 1) % iMaxPage;
  // Adding iMaxPage - 1 keeps the value from going negative: with nine pages, page 0 goes to 8,
  // and page 8 to 16 % 9 = 7.
  if (&button == buBackPage) iCurrentPage = (iCurrentPage + iMaxPage - 1) % iMaxPage;
  ShowPage(iCurrentPage);
}

void CheckIn::GetReward(const Track& track) {
  if (track.iDay != iCurrentDay || !track.m_reward) return;
  if (TheUiManager::Instance) TheUiManager::Instance->ShowPopup(TheUiManagerEnums::POP_UP::reward);
  VictoryReward::SetReward(track.m_reward);
  Object().SetActive(false);
  GetWorld().log.Debug("Get reward me!");
}
