/*
 * Shows one reward at a time and grants it when Receive is tapped. SetReward and Present both end
 * in Show, which fills the popup and marks it as waiting to be taken; while that mark is set,
 * Present puts further rewards in a queue. Receive hands the reward to the player, clears the
 * mark, hides the popup and shows the next in the queue. A watched video only sets a flag, which
 * Receive passes along with the grant.
 */
#include "menus/results/victory_reward.h"

#include <string>

#include "core/reward_granting.h"
#include "core/the_event_manager.h"
#include "core/the_player_data.h"
#include "engine/world.h"
#include "menus/popups/reward_services.h"
#include "menus/popups/the_ui_manager.h"

namespace {

using SOUND = TheSoundManagerEnums::SOUND;

// The defence left on the battlefield; none outside a battle.
float DefenseLeftOnTheField() {
  return TheUiManager::Instance ? TheUiManager::Instance->m_VictoryHandOff.defenseLeftFraction
                                : 0.0f;
}

}  // namespace

void VictoryReward::Awake() {
  instanceClaim_.Claim();
}

void VictoryReward::OnDestroy() {
  instanceClaim_.Release();
}

void VictoryReward::Start() {
  // Either button may be missing; it is then left out.
  for (engine::Button* button : {buReceive, buX2Gem}) {
    if (button) button->AddListener([this, button] { SetButton(*button); });
  }
}

void VictoryReward::Update() {
  vEuler.z -= kRayTurnPerFrame;
  if (m_tranOfRay) m_tranOfRay->localRotation = vEuler.z;
}

void VictoryReward::OnDisable() {
  // Closed without being taken (a scene change hides every popup): it no longer holds the queue.
  bWaitingToBeTaken = false;
  // Hidden, not torn down with the world: the gem counters show what was (or was not) taken.
  if (!Object().ActiveSelf()) TheEventManager::PostEvent_OnUpdatedBoard();
}

std::string VictoryReward::GemOffer(int gems) {
  return "Get +" + std::to_string(gems) + " gems now! ";
}

void VictoryReward::SetReward(RewardData* reward) {
  if (!reward || !Instance) return;
  // Replaces whatever is on show without looking at the queue; Present is the one that waits its
  // turn.
  Instance->Show(*reward);
}

void VictoryReward::Present(RewardData* reward) {
  if (!reward || !Instance) return;
  if (Instance->bWaitingToBeTaken) {
    Instance->LIST_WAITING.push_back(reward);
    return;
  }
  Instance->Show(*reward);
}

void VictoryReward::ShowNextWaiting() {
  if (LIST_WAITING.empty()) return;
  // Taken off the list before it is shown, so that the next Receive moves on to the one after it.
  RewardData* next = LIST_WAITING.front();
  LIST_WAITING.erase(LIST_WAITING.begin());
  if (TheUiManager::Instance) TheUiManager::Instance->ShowPopup(TheUiManagerEnums::POP_UP::reward);
  Show(*next);
}

void VictoryReward::Show(RewardData& reward) {
  bWaitingToBeTaken = true;
  TheEventManager::PostEvent_OnGetReward(reward.eReward);
  // A doubling belongs to one reward and must not carry over to the next.
  bX2Gem = false;
  reward_services::PlaySound(SOUND::ui_wood_board);
  REWARD = &reward;
  if (imaIcon) {
    imaIcon->sprite = reward.sprIcon;
    imaIcon->size = reward_services::FitSprite(GetWorld().resources, reward.sprIcon, vIconBox);
  }
  if (IsVictoryGemReward(reward.eReward)) {
    // Kept from this moment, so that the offer, its doubled text and the grant in Receive all use
    // the same fraction.
    fDefenseLeftFraction = DefenseLeftOnTheField();
    ShowX2Button(reward_services::IsRewardedVideoReady());
    reward.strContent = GemOffer(VictoryGems());
  } else {
    ShowX2Button(false);
  }
  if (txtContent) txtContent->text = reward.strContent;
}

void VictoryReward::GetX2Gem() {
  if (!Instance) return;
  // VictoryGems stays undoubled: with 12 on offer the text says 24, and the flag tells the grant
  // to double.
  if (Instance->txtContent) Instance->txtContent->text = GemOffer(2 * Instance->VictoryGems());
  Instance->bX2Gem = true;
}

int VictoryReward::VictoryGems() const {
  return REWARD ? REWARD->GetVictoryGem(fDefenseLeftFraction) : 0;
}

void VictoryReward::SetButton(engine::Button& button) {
  if (!reward_services::TutorialAllowsInput()) return;
  if (&button == buReceive) Receive();
  if (&button == buX2Gem) WatchX2Video();
}

void VictoryReward::Receive() {
  if (REWARD) {
    if (ThePlayerData* player = reward_services::Player()) {
      // Without a reward or a player nothing is granted, but the popup still closes and the queue
      // moves on.
      REWARD->GetReward(RewardGrant{
          .player = *player,
          .savePlayerFile = [] { reward_services::SavePlayerFile(); },
          .playPurchaseSound = [] { reward_services::PlaySound(SOUND::ui_purchase); },
          .defenseLeftFraction = fDefenseLeftFraction,
          .bX2Gem = bX2Gem,
      });
    }
  }
  bWaitingToBeTaken = false;
  reward_services::PlaySound(SOUND::ui_click_next);
  // Hiding comes before ShowNextWaiting; the other way round it would take the next reward off the
  // screen.
  if (TheUiManager::Instance) TheUiManager::Instance->HidePopup(TheUiManagerEnums::POP_UP::reward);
  ShowNextWaiting();
}

void VictoryReward::WatchX2Video() {
  reward_services::WatchRewardedVideo(TheAdsManagerEnums::REWARED_VIDEO::x2Gem);
  // Hidden as soon as the video is asked for, so it can't be asked for twice; Receive moves to its
  // place alone.
  ShowX2Button(false);
}

void VictoryReward::ShowX2Button(bool shown) {
  if (buX2Gem) buX2Gem->Object().SetActive(shown);
  if (buReceive)
    buReceive->Object().GetTransform().localPosition = shown ? vReceiveBeside : vReceiveAlone;
}
