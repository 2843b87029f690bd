#include "sim/campaign_player.h"

#include <algorithm>

#include "battle/scene/level_templates.h"
#include "core/reward_granting.h"
#include "core/the_data_manager.h"
#include "core/the_upgrade_manager.h"
#include "core/the_weapon_manager.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "menus/armory/main_code_weapon.h"
#include "menus/main_code_menu.h"
#include "menus/map/main_code_level_selection.h"
#include "menus/popups/note.h"
#include "menus/popups/the_ui_manager.h"
#include "menus/popups/waking_buttons.h"
#include "menus/results/gameover.h"
#include "menus/results/pause.h"
#include "menus/results/rate.h"
#include "menus/results/victory.h"
#include "menus/results/victory_reward.h"
#include "menus/rewards/check_in.h"
#include "menus/rewards/video_reward.h"
#include "menus/tutorial/the_tutorial_manager.h"
#include "menus/upgrades/main_code_upgrade.h"
#include "services/house_ads.h"
#include "sim/armory_plan.h"
#include "sim/battle_readout.h"
#include "sim/script_player.h"
#include "sim/world_search.h"

namespace {

using engine::Routine;
using SCENE = TheUiManagerEnums::SCENE;
using POP_UP = TheUiManagerEnums::POP_UP;
using DIFFICUFT = TheEnumManager::DIFFICUFT;
using U = TheEnumManager::KIND_OF_UPGRADE;

// Frames a person takes between two taps on a menu.
constexpr int kFramesBetweenTaps = 6;
// The map offers the check-in half a second after it opens; the player looks a moment longer.
constexpr float kCheckInDelay = 1.0f;
// A list entry is tapped once it stands this far inside the list's window (canvas pixels).
constexpr float kScrollMargin = 60.0f;
// Wheel notches the player turns at most to find an entry.
constexpr int kMostNotches = 100;

// The star upgrades in the order they help a player's gear, as far as its stars reach.
constexpr U kUpgradesByHelp[] = {
    U::zombie_all_speed10,      U::weapon_damage5,  U::weapon_damage_10, U::zombie_damage20,
    U::zombie_infantry_speed20, U::home_defense15,  U::home_defense25,   U::grenade_damage25,
    U::metal_defense15,         U::metal_defense25, U::thorn_defense15,  U::thorn_defense25,
    U::zombie_airforce_speed20, U::grenade_range25, U::bigbom_damage25,  U::freeze_range25,
    U::freeze_time50,           U::posion_damage50, U::posion_range25,   U::poision_time25,
};

TheUiManager* Ui() {
  return TheUiManager::Instance;
}

ThePlayerData* Player() {
  return TheDataManager::Instance ? &TheDataManager::Instance->THE_DATA_PLAYER : nullptr;
}

bool Showing(POP_UP popup) {
  return Ui() && Ui()->isShowing(popup);
}

bool Pressable(const engine::Button* button) {
  return button && button->Object().ActiveInHierarchy() && button->Interactable() && Ui() &&
         !Ui()->bLoadingScene && AwakeToPresses(button->Object());
}

template <class Track, class Item>
Track* TrackOf(const std::vector<Track*>& tracks, Item* Track::*item, const Item* wanted) {
  for (Track* track : tracks)
    if (track->*item == wanted) return track;
  return nullptr;
}

// The armory's buttons for an errand: its tab, the list entry to choose, the button that does it.
struct ErrandButtons {
  std::size_t tab = 0;
  engine::Button* select = nullptr;
  engine::Button* act = nullptr;
};

ErrandButtons ButtonsFor(MainCode_Weapon& armory, const ArmoryErrand& errand) {
  using Kind = ArmoryErrand::Kind;
  if (errand.kind == Kind::unequipGun) {
    SubWeapon* slot = armory.m_mainEquitpedWeapon.GetSubWeapon(errand.gun);
    return {0, nullptr, slot ? slot->_button : nullptr};
  }
  if (errand.gun) {
    MainPanelWeapon& panel = armory.m_MainPanelWeapon;
    TrackWeapon* track = TrackOf(panel.LIST_TRACK, &TrackWeapon::GUN_DATA, errand.gun);
    engine::Button* act = errand.kind == Kind::buyAmmo      ? panel.buBuyAmmo
                          : errand.kind == Kind::upgradeGun ? panel.buUpgrade
                          : track                           ? track->buEquip
                                                            : nullptr;
    return {0, track ? track->buThis : nullptr, act};
  }
  if (errand.defense) {
    MainPanelDefense& panel = armory.m_MainPanelDefense;
    TrackDefense* track = TrackOf(panel.LIST_TRACK, &TrackDefense::DEFENSE_DATA, errand.defense);
    engine::Button* act = errand.kind == Kind::upgradeDefense ? panel.buUpgrade
                          : track                             ? track->buEquip
                                                              : nullptr;
    return {1, track ? track->buThis : nullptr, act};
  }
  MainPanelSupport& panel = armory.m_MainPanelSupport;
  TrackSupport* track = TrackOf(panel.LIST_TRACK, &TrackSupport::SUPPORT_DATA, errand.support);
  return {2, track ? track->buThis : nullptr, panel.buBuy};
}

engine::ScrollView* ListAround(const engine::Button& button) {
  for (engine::Transform* t = button.Object().GetTransform().Parent(); t; t = t->Parent())
    if (auto* scroll = t->Object().GetComponent<engine::ScrollView>()) return scroll;
  return nullptr;
}

}  // namespace

CampaignPlayer::CampaignPlayer(CampaignCourse& course, Skill skill, std::uint32_t seed,
                               int battlesToday, int day, int firstBattle)
    : course_(course),
      skill_(skill),
      seed_(seed),
      battlesToday_(battlesToday),
      day_(day),
      nextNumber_(firstBattle) {}

void CampaignPlayer::Start() {
  StartRoutine(IePlayTheDay());
}

void CampaignPlayer::Update() {
  BookGemChanges();
}

// Every change of gems goes to the account of what the player is doing.
void CampaignPlayer::BookGemChanges() {
  const int gems = Gems();
  if (bookedGems_ >= 0 && gems != bookedGems_) {
    const int change = gems - bookedGems_;
    if (change > 0) battle_.earned[account_] += change;
    if (change < 0) battle_.spent[account_] -= change;
  }
  bookedGems_ = gems;
}

int CampaignPlayer::Gems() const {
  const ThePlayerData* player = Player();
  return player ? player->iGem : 0;
}

Routine CampaignPlayer::IePlayTheDay() {
  co_await IeLeaveTheTitle();
  while (stuck_.empty() && fought_ < battlesToday_) {
    co_await WaitForScene(SCENE::LevelSelection);
    if (!stuck_.empty()) break;
    battle_ = CampaignBattle{};
    BookGemChanges();
    battle_.gemsBefore = Gems();
    // The map's errands wait for a battle to go on to: a campaign that is over takes nothing.
    const std::optional<CampaignCourse::Choice> choice =
        Player() ? course_.NextBattle(Player()->LIST_STAR) : std::nullopt;
    if (!choice) break;
    co_await IeOnTheMap();
    if (!stuck_.empty()) break;
    co_await IeChooseTheLevel(*choice);
    co_await IeShopInTheArmory();
    co_await IeFightTheBattle();
    if (!stuck_.empty()) break;
    BookGemChanges();
    battle_.gemsAfter = Gems();
    battle_.stars = Player()->GetTotalStar();
    battle_.starsByLevel = Player()->LIST_STAR;
    battle_.number = nextNumber_++;
    battle_.day = day_;
    ++fought_;
    course_.Fought(battle_);
  }
  dayOver_ = true;
}

Routine CampaignPlayer::IeLeaveTheTitle() {
  co_await WaitForScene(SCENE::Menu);
  MainCode_Menu* title = FindInWorld<MainCode_Menu>(GetWorld());
  co_await IeTap(title ? title->buPlay : nullptr);
}

Routine CampaignPlayer::IeOnTheMap() {
  // A new player's first check-in comes through the tutorial's hand.
  Book("check_in");
  co_await IeWaitSeconds(kCheckInDelay);
  co_await IeClearTheWay();
  co_await IeTakeTheCheckIn();
  co_await IeTakeTheGifts();
  co_await IeEquipStarUpgrades();
  co_await WaitForScene(SCENE::LevelSelection);
  co_await IeClearTheWay();
}

Routine CampaignPlayer::IeTakeTheCheckIn() {
  Book("check_in");
  if (!Showing(POP_UP::check_in) || !CheckIn::Instance) co_return;
  for (const CheckIn::Track& track : CheckIn::Instance->LIST_TRACK)
    if (track.iDay == CheckIn::Instance->iCurrentDay) co_await IeTap(track.buGetReward);
  co_await WaitFor("the check-in's reward", [] { return Showing(POP_UP::reward); });
  co_await IeClearTheWay();
}

// The gifts are four videos a run, taken in order, each through the reward popup.
Routine CampaignPlayer::IeTakeTheGifts() {
  Book("gifts");
  auto* map = MainCode_LevelSelection::Instance;
  while (stuck_.empty() && map && VideoReward::iIndex <= VideoReward::kGiftCount) {
    co_await IeTap(map->buVideoReward);
    co_await WaitFor("the gifts", [] { return Showing(POP_UP::video_reward); });
    auto* gifts = FindInWorld<VideoReward>(GetWorld());
    if (!gifts) co_return;
    const int before = VideoReward::iIndex;
    co_await IeTap(gifts->Gifts()[static_cast<std::size_t>(before - 1)]);
    if (VideoReward::iIndex == before) {  // no video ready: try another day
      if (Showing(POP_UP::video_reward)) co_await IeTap(gifts->buClose);
      co_return;
    }
    co_await WaitFor("the gift's reward", [] { return Showing(POP_UP::reward); });
    co_await IeClearTheWay();
  }
}

// The star upgrades worth having with `stars`: the most helpful first, as long as they fit (the
// first that does not is saved for).
std::vector<UpgradeData*> UpgradesToEquip(TheUpgradeManager& upgrades, int stars) {
  std::vector<UpgradeData*> chosen;
  for (U kind : kUpgradesByHelp) {
    UpgradeData* upgrade = upgrades.GetUpgrade(kind);
    if (!upgrade) continue;
    if (upgrade->iStar > stars) break;
    stars -= upgrade->iStar;
    chosen.push_back(upgrade);
  }
  return chosen;
}

// Visits the upgrade scene when the stars earned choose other upgrades than those equipped:
// first takes off what is no longer chosen, then equips the rest.
Routine CampaignPlayer::IeEquipStarUpgrades() {
  auto* upgrades = TheUpgradeManager::Instance;
  ThePlayerData* player = Player();
  if (!upgrades || !player || !MainCode_LevelSelection::Instance) co_return;
  const std::vector<UpgradeData*> chosen = UpgradesToEquip(*upgrades, player->GetTotalStar());
  const auto isChosen = [&chosen](UpgradeData& upgrade) {
    return std::find(chosen.begin(), chosen.end(), &upgrade) != chosen.end();
  };
  bool changes = false;
  for (UpgradeData& upgrade : upgrades->LIST_UPGRADE_IN_GAME)
    changes |= upgrade.bEQUIPED() != isChosen(upgrade);
  if (!changes) co_return;
  co_await IeTap(MainCode_LevelSelection::Instance->buUpgrade);
  co_await WaitForScene(SCENE::Upgrade);
  auto* screen = MainCode_Upgrade::Instance;
  if (!screen) co_return;
  for (const bool equip : {false, true}) {
    for (UpgradeData& upgrade : upgrades->LIST_UPGRADE_IN_GAME) {
      if (!stuck_.empty() || upgrade.bEQUIPED() == isChosen(upgrade) || isChosen(upgrade) != equip)
        continue;
      for (ButtonUpgrade* button : AllInWorld<ButtonUpgrade>(GetWorld()))
        if (button->eUpgrade == upgrade.DATA().eUpgrade) co_await IeTap(button->buThis);
      co_await IeTap(equip ? screen->m_BoardInfo.buUpgrade : screen->m_BoardInfo.buReset);
      co_await IeClearTheWay();
    }
  }
  co_await IeTap(screen->buBack);
}

Routine CampaignPlayer::IeChooseTheLevel(CampaignCourse::Choice choice) {
  battle_.level = choice.level + 1;
  battle_.difficulty = choice.difficulty;
  auto* map = MainCode_LevelSelection::Instance;
  if (!map || !map->GROUP_LEVEL_BUTTONS) co_return;
  const int perPage = map->GROUP_LEVEL_BUTTONS->ChildCount();
  while (stuck_.empty() && map->iIndexOfMap != choice.level / perPage)
    co_await IeTap(map->buMapNext);
  co_await IeWaitSeconds(0.1f);  // the page fills a moment later
  engine::Transform& slot = map->GROUP_LEVEL_BUTTONS->GetChild(choice.level % perPage);
  co_await IeTap(slot.Object().GetComponent<engine::Button>());
  co_await IeClearTheWay();
  auto& popup = map->m_DifficuftPopup;
  engine::Button* difficulty = choice.difficulty == DIFFICUFT::nightmare ? popup.buNightmare
                               : choice.difficulty == DIFFICUFT::normal  ? popup.buNormal
                                                                         : popup.buEasy;
  if (TheTutorialManager::Instance && TheTutorialManager::Instance->IsConducting()) {
    co_await IeClearTheWay();  // the hand points at Start: Easy is chosen
  } else {
    co_await IeTap(difficulty);
    co_await IeTap(popup.buStart);
  }
  co_await WaitForScene(SCENE::Weapon);
}

Routine CampaignPlayer::IeShopInTheArmory() {
  co_await IeWaitSeconds(0.5f);
  co_await IeClearTheWay();
  auto* armory = MainCode_Weapon::Instance;
  auto* weapons = TheWeaponManager::Instance;
  if (!armory || !weapons || armory->LIST_PANEL_MANAGER.size() < 3) co_return;
  // The guns are weighed as this player's finger fires them.
  const ArmoryPlan plan(SkillOf(skill_).FastestShot(GetWorld().time.FixedStep()));
  // A tutorial that is still running leads straight to Start, as it leads a new player.
  while (stuck_.empty() &&
         !(TheTutorialManager::Instance && TheTutorialManager::Instance->IsConducting())) {
    const std::optional<ArmoryErrand> errand = plan.Next(*weapons, Gems());
    if (!errand) break;
    Book(errand->Sink());
    const int gemsBefore = Gems();
    const std::string bought = errand->Describe();  // before it changes what it describes
    const ErrandButtons buttons = ButtonsFor(*armory, *errand);
    co_await IeTap(armory->LIST_PANEL_MANAGER[buttons.tab].buPanel);
    engine::Button* select = buttons.select;
    engine::Button* act = buttons.act;
    if (select) {
      co_await IeScrollTo(select);
      co_await IeTap(select);
    }
    if (act) co_await IeScrollTo(act);
    co_await IeTap(act);
    co_await IeWaitSeconds(0.1f);
    const bool refused = Showing(POP_UP::note);
    co_await IeClearTheWay();
    // The armory said no (too few gems, a full bar): the plan is done for this visit.
    if (refused || (errand->price > 0 && Gems() == gemsBefore)) break;
    if (errand->price > 0) battle_.bought.push_back(bought);
  }
  Book("other");
  co_await IeClearTheWay();
  co_await IeTap(armory->buStart);
  co_await WaitForScene(SCENE::Gameplay);
}

Routine CampaignPlayer::IeFightTheBattle() {
  SimulationBot bot(GetWorld(), SkillOf(skill_), seed_ + static_cast<std::uint32_t>(nextNumber_));
  const double start = GetWorld().time.Now();
  const float realStart = GetWorld().time.RealNow();
  while (!BattleOver() && GetWorld().time.Now() - start < kLongestBattle) {
    // A stray tap on the pause button: a player closes the ad that may come over the pause and
    // takes up the battle again.
    if (Showing(POP_UP::pause)) {
      co_await IeClearTheWay();
      co_await IeTap(FindInWorld<Pause>(GetWorld())->buBack);
    }
    if (GetWorld().time.RealNow() - realStart > 2 * kLongestBattle) {
      stuck_ = "a battle that never ended";
      co_return;
    }
    bot.Play();
    co_await engine::NextFrame();
  }
  SimulationResult result;
  ReadTheBattle(GetWorld(), result);
  battle_.result = result.result;
  battle_.gameSeconds = GetWorld().time.Now() - start;
  const bool won = result.result == "victory";
  while (!bot.FinishBattle(false))
    co_await engine::NextFrame();
  if (won) co_await IeTakeTheVictoryGems();
  co_await IeBackToTheMap(won);
}

// The gems are doubled by the house video whenever one is ready, then received.
Routine CampaignPlayer::IeTakeTheVictoryGems() {
  Book("victory");
  co_await WaitFor("the victory gems", [] {
    return VictoryReward::Instance && VictoryReward::Instance->REWARD && Showing(POP_UP::reward) &&
           AwakeToPresses(VictoryReward::Instance->buReceive->Object());
  });
  VictoryReward* reward = VictoryReward::Instance;
  if (!reward) co_return;
  co_await IeWaitSeconds(0.5f);  // reading the offer
  const int offer = reward->VictoryGems();
  const int before = battle_.earned["victory"];
  if (Pressable(reward->buX2Gem)) {
    co_await IeTap(reward->buX2Gem);
    // The video plays to its end; the doubled offer comes a moment after it.
    co_await WaitFor("the doubled gems", [reward] { return reward->bX2Gem; });
  }
  if (Showing(POP_UP::reward)) co_await IeTap(reward->buReceive);
  co_await IeWaitSeconds(0.1f);
  // What came beyond the offer is the video's.
  const int paid = battle_.earned["victory"] - before;
  if (paid > offer) {
    battle_.earned["victory"] -= paid - offer;
    battle_.earned["victory_video"] += paid - offer;
  }
}

Routine CampaignPlayer::IeBackToTheMap(bool won) {
  if (won) {
    Victory* victory = FindInWorld<Victory>(GetWorld());
    co_await IeTap(victory ? victory->buContinue : nullptr);
  } else {
    co_await WaitFor("the game over popup", [] { return Showing(POP_UP::gameover); });
    Gameover* gameover = FindInWorld<Gameover>(GetWorld());
    co_await IeTap(gameover ? gameover->buLevelSelection : nullptr);
  }
  // A rating question or an ad may come on the way.
  while (stuck_.empty() && GetWorld().ActiveSceneName() != "LevelSelection") {
    co_await IeClearTheWay();
    co_await engine::NextFrame();
    if (Showing(POP_UP::rate) || Showing(POP_UP::victory)) {
      if (Rate* rate = FindInWorld<Rate>(GetWorld()); rate && Showing(POP_UP::rate))
        co_await IeTap(rate->buNot);
      else if (Victory* victory = FindInWorld<Victory>(GetWorld()); victory && !Ui()->bLoadingScene)
        co_await IeTap(victory->buContinue);
    }
  }
  Book("other");
}

// ---- The finger ----

Routine CampaignPlayer::IeTap(const engine::Button* button) {
  if (!stuck_.empty()) co_return;
  if (!button) {
    stuck_ = "a button that is not on the " + GetWorld().ActiveSceneName() + " screen";
    co_return;
  }
  co_await WaitFor("the button " + button->Object().Name(), [button] { return Pressable(button); });
  if (!stuck_.empty()) co_return;
  co_await IeTapAt(FaceCentreOf(*button));
}

Routine CampaignPlayer::IeTapAt(engine::Vector2 canvasPoint) {
  engine::World& world = GetWorld();
  const engine::Vector2 at = world.camera.CanvasToScreen(canvasPoint);
  world.input.InjectPointer(at, true);
  co_await engine::NextFrame();
  world.input.InjectPointer(at, false);
  for (int frame = 0; frame < kFramesBetweenTaps; ++frame)
    co_await engine::NextFrame();
}

Routine CampaignPlayer::IeScrollTo(const engine::Button* button) {
  engine::ScrollView* list = button ? ListAround(*button) : nullptr;
  const engine::Graphic* window = list ? list->Object().GetComponent<engine::Graphic>() : nullptr;
  if (!window) co_return;
  engine::World& world = GetWorld();
  for (int notch = 0; notch < kMostNotches; ++notch) {
    const float y = FaceCentreOf(*button).y;
    const float middle = engine::CanvasCenterOf(list->Object()).y;
    const float reach = window->size.y / 2 - kScrollMargin;
    if (std::abs(y - middle) <= reach) break;
    world.input.InjectPointerMove(
        world.camera.CanvasToScreen(engine::CanvasCenterOf(list->Object())));
    world.input.InjectWheel(y > middle ? 1.0f : -1.0f);
    co_await engine::NextFrame();
    co_await engine::NextFrame();
  }
  co_await WaitFor("the list to stand still", [list] { return list->Velocity() == 0.0f; });
}

engine::Until CampaignPlayer::WaitFor(std::string what, std::function<bool()> reached) {
  const float deadline = GetWorld().time.RealNow() + kLongestWait;
  return engine::Until([this, what = std::move(what), reached = std::move(reached), deadline] {
    if (!stuck_.empty() || reached()) return true;
    if (GetWorld().time.RealNow() <= deadline) return false;
    stuck_ = "waited in vain for " + what + " on the " + GetWorld().ActiveSceneName() +
             " screen, which showed " + UiTreeJson(GetWorld());
    return true;
  });
}

engine::Until CampaignPlayer::WaitForScene(SCENE scene) {
  return WaitFor("the " + std::string(ToString(scene)) + " screen", [this, scene] {
    return GetWorld().ActiveSceneName() == ToString(scene) && Ui() && !Ui()->bLoadingScene;
  });
}

Routine CampaignPlayer::IeWaitSeconds(float seconds) {
  co_await engine::RealSeconds(seconds);
}

// The button that answers what came up by itself, or none when nothing did.
const engine::Button* CampaignPlayer::InTheWay() {
  if (const HouseAds* ads = FindInWorld<HouseAds>(GetWorld()); ads && ads->IsShowing())
    return ads->buClose;  // a video plays to its end, a card is closed once it can be
  if (Showing(POP_UP::reward) && VictoryReward::Instance) return VictoryReward::Instance->buReceive;
  if (Showing(POP_UP::note) && Note::Instance) {
    // Back, where the note offers one: its other answer would open the shop.
    Note& note = *Note::Instance;
    return note.buBack->Object().ActiveSelf() ? note.buBack : note.buDone;
  }
  return nullptr;
}

Routine CampaignPlayer::IeClearTheWay() {
  const float deadline = GetWorld().time.RealNow() + kLongestWait;
  while (stuck_.empty()) {
    co_await engine::NextFrame();
    if (GetWorld().time.RealNow() > deadline) {
      stuck_ = "the " + GetWorld().ActiveSceneName() + " screen never cleared";
      co_return;
    }
    if (TheTutorialManager* tutorial = TheTutorialManager::Instance;
        tutorial && tutorial->CURRENT_STEP_TUTORIAL &&
        tutorial->CURRENT_STEP_TUTORIAL->TargetShown()) {
      // The hand shows a moment after its step begins.
      co_await IeWaitSeconds(tutorial->CURRENT_STEP_TUTORIAL->fTimeDelay + 0.1f);
      if (tutorial->CURRENT_STEP_TUTORIAL)
        co_await IeTapAt(tutorial->CURRENT_STEP_TUTORIAL->Placed().Center());
      continue;
    }
    const engine::Button* answer = InTheWay();
    if (!answer) co_return;
    if (Pressable(answer)) co_await IeTapAt(FaceCentreOf(*answer));
  }
}
