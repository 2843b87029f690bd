// A whole battle, end to end: the real game starts the way the app's `--scene Gameplay` option
// does (Menu managers first, then the battle scene), and a landing on the start target lets the
// waves come. Either the zombies break through the walls, or every zombie is shot down.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/arms/soldier.h"
#include "battle/arms/the_support_manager.h"
#include "battle/enemies/the_zombie_manager.h"
#include "battle/enemies/zombie.h"
#include "battle/fx/the_object_pooling_manager.h"
#include "battle/main_code_gameplay.h"
#include "battle/scene/start_level.h"
#include "battle/scene/the_level.h"
#include "core/save_crypto.h"
#include "core/save_file.h"
#include "core/the_data_manager.h"
#include "core/the_event_manager.h"
#include "game/holdline_game.h"
#include "gameplay_fixture.h"
#include "menus/map/button_level.h"
#include "menus/map/main_code_level_selection.h"
#include "menus/popups/shop.h"
#include "menus/popups/the_ui_manager.h"
#include "menus/results/gameover.h"
#include "menus/results/pause.h"
#include "menus/results/victory.h"
#include "menus/results/victory_reward.h"
#include "services/house_ads.h"
#include "support/file_size_limit.h"
#include "support/harness.h"

namespace holdline_test {
namespace {

using GAME_STATUS = MainCode_GameplayEnums::GAME_STATUS;
using POP_UP = TheUiManager::POP_UP;
using WEAPON = TheEnumManager::WEAPON;
using SUPPORT = TheEnumManager::SUPPORT;
using ZOMBIE_STATUS = TheEnumManager::ZOMBIE_STATUS;

engine::Vector2 Flat(engine::Vector3 point) {
  return {point.x, point.y};
}

// What the bus told about zombies during the battle.
struct ZombieCounter {
  // These count events rather than note states, so a win or a loss announced twice shows up as 2
  // and fails the checks for exactly 1.
  int born = 0;
  int died = 0;
  int wins = 0;
  int losses = 0;
  void HandleZombieBorn(Zombie&) { ++born; }
  void HandleZombieDie(Zombie&) { ++died; }
  void HandleGameWin() { ++wins; }
  void HandleGameover() { ++losses; }
};

class BattleFlowTest : public ::testing::Test {
 protected:
  static constexpr int kLevel = 1;  // two waves of plain zombie_1: 10 and 20 zombies

  // The order matters: events are cleared before the harness builds a new world, and the counter
  // subscribes once the level exists, before any test hits the start target. If the level is not
  // built in time, the fatal assertion keeps the test body from running.
  void SetUp() override {
    ClearBattleEvents();
    harness = std::make_unique<Harness>();
    StartTheBattleOfLevel(World(), kLevel);
    ASSERT_TRUE(harness->StepUntil(
        [] { return TheLevel::Instance && TheLevel::Instance->iTotalZombie > 0; }, 10.0f))
        << "the battle scene did not build its level";
    TheEventManager::OnZombieBorn.Subscribe<&ZombieCounter::HandleZombieBorn>(&counter);
    TheEventManager::OnZombieDie.Subscribe<&ZombieCounter::HandleZombieDie>(&counter);
    TheEventManager::OnGameWin.Subscribe<&ZombieCounter::HandleGameWin>(&counter);
    TheEventManager::OnGameover.Subscribe<&ZombieCounter::HandleGameover>(&counter);
  }

  void TearDown() override {
    // The world goes first, while the counter is still a live member, so an event posted during
    // the teardown reaches a valid object. Nothing here unsubscribes the counter by hand; that is
    // left to ClearBattleEvents.
    harness.reset();
    ClearBattleEvents();
  }

  engine::World& World() { return harness->World(); }
  // This accessor and the ones below dereference singletons without a check, so they are for use
  // while the battle stands. Once the map has been reached, MainCode_Gameplay::Instance is null.
  MainCode_Gameplay& Gameplay() { return *MainCode_Gameplay::Instance; }
  TheLevel& Level() { return *TheLevel::Instance; }
  DefenseSystems& Defense() { return Soldier::Instance->DEFENSE_MANAGER; }
  bool Showing(POP_UP popup) { return TheUiManager::Instance->isShowing(popup); }

  // Looked up anew at each call, and null if the child or its component is missing. The first test
  // also calls it after the target was hit, so the lookup has to find an inactive child too.
  StartLevel* StartTarget() {
    engine::Transform* target = Level().GetTransform().Find("StartLevel");
    return target ? target->Object().GetComponent<StartLevel>() : nullptr;
  }

  // A pistol bullet landing squarely on the start target.
  void ShootStartTarget() {
    StartLevel* target = StartTarget();
    // A fatal assertion in a helper returns from the helper alone: the calling test is marked as
    // failed but runs on.
    ASSERT_NE(target, nullptr);
    TheEventManager::PostEvent_OnBulletCompleted(WEAPON::colt_python,
                                                 Flat(target->GetTransform().Position()), 0.3f, 5);
  }

  // A zombie in a pool need not be in play, so both its ALIVE flag and its object's active state
  // are asked. The result is a snapshot: a zombie in it may be dead by the time it is used.
  std::vector<Zombie*> ZombiesOnField() {
    std::vector<Zombie*> alive;
    for (UnitZombie& pool : TheZombieManager::Instance->LIST_POOL_OF_ZOMBIE)
      for (Zombie* zombie : pool.LIST)
        if (zombie->ALIVE && zombie->Object().ActiveInHierarchy()) alive.push_back(zombie);
    return alive;
  }

  // One heavy bullet landing on the body of every zombie on the field.
  void ShootEveryZombie() {
    // The loop runs over the snapshot and not over the pools, so a pool that changes while the
    // bullets land does not upset it.
    for (Zombie* zombie : ZombiesOnField())
      TheEventManager::PostEvent_OnBulletCompleted(
          WEAPON::ak47, Flat(zombie->_tranOfCenter->Position()), 0.3f, 100000);
  }

  std::unique_ptr<Harness> harness;
  ZombieCounter counter;
};

// After the start target nothing is shot, so the first wave walks up to the walls and wears them
// down to zero.
TEST_F(BattleFlowTest, ZombiesBreakThroughTheWallsAndTheBattleIsLost) {
  ASSERT_EQ(Gameplay().eGameStatus, GAME_STATUS::playing);
  const float fullWalls = Defense().fTotalDefense;
  ASSERT_GT(fullWalls, 0.0f);

  harness->StepSeconds(5.0f);
  EXPECT_EQ(counter.born, 0) << "zombies came before the start target was hit";

  ShootStartTarget();
  EXPECT_FALSE(StartTarget()->Object().ActiveSelf()) << "the start target stays on the field";
  ASSERT_TRUE(harness->StepUntil([&] { return counter.born > 0; }, 3.0f)) << "no wave was released";
  // The wave number counts from 0. With two waves it is 0 while the first is out and, as the
  // winning test checks, equals iTotalWave once the last is cleared.
  EXPECT_EQ(Level().iCurrentWave, 0);

  // Gathered inside the wait below, because a zombie's attack status is a passing state that could
  // be gone when the battle ends. The |= keeps a single sighting.
  bool someStruck = false;
  const bool lost = harness->StepUntil(
      [&] {
        for (Zombie* zombie : ZombiesOnField())
          someStruck |= zombie->eStatus == ZOMBIE_STATUS::attack;
        return Gameplay().eGameStatus == GAME_STATUS::gameover;
      },
      240.0f);
  ASSERT_TRUE(lost) << "the walls still hold " << Defense().fCurrentDefense << " points";
  EXPECT_TRUE(someStruck);
  // An exact comparison: the last blow has to leave the defence at zero and not below it.
  EXPECT_EQ(Defense().fCurrentDefense, 0.0f);
  // The HUD shows the total cut to a whole number, so full walls of 100.0 points would read
  // "0/100" here.
  EXPECT_EQ(Gameplay().txtHp->text, "0/" + std::to_string(static_cast<int>(fullWalls)));
  EXPECT_EQ(counter.losses, 1);
  EXPECT_EQ(counter.wins, 0);
  EXPECT_EQ(Level().iCurrentWave, 0) << "the first wave was never cleared";

  // The loss popup opens one second later and stops the battle.
  harness->StepSeconds(0.9f);
  EXPECT_FALSE(Showing(POP_UP::gameover));
  harness->StepSeconds(0.2f);
  EXPECT_TRUE(Showing(POP_UP::gameover));
  EXPECT_EQ(World().time.Scale(), 0.0f);
  // The status has moved on from gameover to pause by now, so a wait for the gameover status has
  // to catch it before the popup opens, as the one above does.
  EXPECT_EQ(Gameplay().eGameStatus, GAME_STATUS::pause);
  EXPECT_FALSE(Showing(POP_UP::victory));
}

TEST_F(BattleFlowTest, ShootingEveryZombieWinsTheBattle) {
  ShootStartTarget();
  const bool won = harness->StepUntil(
      [&] {
        // The shooting is part of the condition, so it is repeated at each check and new zombies
        // are hit soon after they appear. That is why the walls can be expected to be untouched at
        // the end.
        ShootEveryZombie();
        return Gameplay().eGameStatus == GAME_STATUS::victory;
      },
      240.0f);
  ASSERT_TRUE(won) << "wave " << Level().iCurrentWave << ", " << counter.died << " of "
                   << Level().iTotalZombie << " zombies dead";

  // The two waves add up: 10 + 20 = 30. The level's own count and the events on the bus must agree
  // on it.
  EXPECT_EQ(Level().iTotalZombie, 30);
  EXPECT_EQ(Level().iCountZombie, 30);
  EXPECT_EQ(counter.born, 30);
  EXPECT_EQ(counter.died, 30);
  EXPECT_EQ(Level().iCurrentWave, Level().LEVEL_DATA.iTotalWave);
  EXPECT_FLOAT_EQ(Gameplay().m_ZombieWaveBar.m_Sldier->Value(), 1.0f);
  EXPECT_EQ(counter.wins, 1);
  EXPECT_EQ(counter.losses, 0);
  EXPECT_EQ(Defense().fCurrentDefense, Defense().fTotalDefense) << "a zombie reached the walls";

  // The victory popup waits 1.5 seconds of game time.
  harness->StepSeconds(1.4f);
  EXPECT_FALSE(Showing(POP_UP::victory));
  harness->StepSeconds(0.2f);
  EXPECT_TRUE(Showing(POP_UP::victory));
  EXPECT_FALSE(Showing(POP_UP::gameover));
  EXPECT_EQ(World().time.Scale(), 0.0f);
}

}  // namespace
}  // namespace holdline_test

// A touch belongs to what it lands on: a HUD button held, then let go, never aims, fires or
// walks the soldier; a touch on the field still fires.
namespace holdline_test {
namespace {

struct ShotCounter {
  int shots = 0;
  void HandleShot(GunData*) { ++shots; }
};

// Adds a count of the shots fired to the battle fixture, so a test can tell whether a touch
// reached the gun.
class HudTouchTest : public BattleFlowTest {
 protected:
  void SetUp() override {
    // The base comes first: it clears the battle events and builds the harness that the steps
    // below need. TearDown undoes this in reverse order.
    BattleFlowTest::SetUp();
    TheEventManager::OnWeaponShot.Subscribe<&ShotCounter::HandleShot>(&fired);
    harness->StepSeconds(1.0f);  // the gun comes into the soldier's hand
  }
  void TearDown() override {
    TheEventManager::OnWeaponShot.Unsubscribe<&ShotCounter::HandleShot>(&fired);
    BattleFlowTest::TearDown();
  }

  // Presses the widget's centre, holds it longer than the soldier waits before he walks, lets go.
  void HoldAndRelease(const engine::SceneObject& widget) {
    // Worked out once, so the finger stays at the same point from press to release even if the
    // widget moves meanwhile.
    const engine::Vector2 at = engine::CanvasCenterOf(widget);
    harness->PressAtCanvas(at);
    for (int frame = 0; frame < 90; ++frame)
      harness->HoldAtCanvas(at);
    harness->ReleaseAtCanvas(at);
  }
  engine::Vector3 SoldierAt() { return Soldier::Instance->GetTransform().Position(); }

  ShotCounter fired;
};

TEST_F(HudTouchTest, HoldingAHudButtonNeitherFiresNorWalks) {
  std::vector<const engine::Button*> hud{Gameplay().buResetGun, Gameplay().buCallSupport};
  // Takes one button from each child of the weapon panel. A child without a button gives null and
  // is passed over.
  for (int i = 0; i < Gameplay().PANEL_WEAPON->GetTransform().ChildCount(); ++i)
    if (auto* slot = Gameplay()
                         .PANEL_WEAPON->GetTransform()
                         .GetChild(i)
                         .Object()
                         .GetComponentInChildren<engine::Button>())
      hud.push_back(slot);
  hud.push_back(Gameplay().buPause);  // last: it opens the pause popup
  // A copy of the position, taken before the first press, so the comparisons below are with where
  // he stood at the start.
  const engine::Vector3 standing = SoldierAt();
  for (const engine::Button* button : hud) {
    SCOPED_TRACE(button->Object().Name());
    const engine::SceneObject& widget =
        button->targetGraphic ? button->targetGraphic->Object() : button->Object();
    // A hidden widget cannot be touched: a press at its place would land on whatever else is
    // there.
    if (!widget.ActiveInHierarchy()) continue;
    HoldAndRelease(widget);
    // Neither the count nor the starting position is reset between buttons, so one stray shot
    // makes the later buttons fail as well. The first failing trace names the button at fault.
    EXPECT_EQ(fired.shots, 0);
    EXPECT_EQ(SoldierAt(), standing);
  }
  EXPECT_TRUE(Showing(POP_UP::pause));
  // The pool is searched as well as the shot count, because a bullet in flight when the pause
  // stops time would stay active and visible.
  for (const engine::SceneObject* bullet :
       TheObjectPoolingManager::Instance->GetObjectPooling(TheEnumManager::POOLING_OBJECT::bullet)
           ->LIST_POOL)
    EXPECT_FALSE(bullet->ActiveSelf()) << "a bullet hangs in the air behind the pause popup";
}

TEST_F(HudTouchTest, ATouchOnTheFieldFires) {
  harness->TapAtWorld({4.0f, 0.0f});
  EXPECT_GT(fired.shots, 0);
}

// An instant click (pressed and let go between two frames) is a shot too.
TEST_F(HudTouchTest, AClickQuickerThanAFrameFires) {
  // The pointer is injected in screen coordinates, so the field point goes through the camera
  // first.
  const engine::Vector2 field = World().camera.WorldToScreen({4.0f, 0.0f});
  World().input.InjectPointer(field, true);
  // Press and release are both queued before a frame runs. Input that merely sampled the finger's
  // state once a frame would see it up both times and miss the shot.
  World().input.InjectPointer(field, false);
  harness->StepFrames(2);
  EXPECT_EQ(fired.shots, 1);
}

}  // namespace
}  // namespace holdline_test

// After the battle the result popups lead back to the level map, which shows what was won.
namespace holdline_test {
namespace {

// Adds what is needed to walk through the popups to the level map. The battle's accessors stop
// being usable once OnTheMap is true, and MapButton becomes usable only then.
class BattleToMapTest : public BattleFlowTest {
 protected:
  void Tap(const engine::Button& button) {
    harness->TapButton(button);
    // Gives the tap two more frames to take effect before the test looks at the result.
    harness->StepFrames(2);
  }
  bool OnTheMap() { return MainCode_LevelSelection::Instance != nullptr; }
  // Counts from 0: button 0 is level 1 and button 1 is level 2.
  ButtonLevel& MapButton(int i) {
    return *MainCode_LevelSelection::Instance->GROUP_LEVEL_BUTTONS->GetChild(i)
                .Object()
                .GetComponent<ButtonLevel>();
  }
  template <class Popup>
  Popup& PopupOf(POP_UP popup) {
    // The type and the popup must belong together, since a component that is not found would be
    // dereferenced as null.
    return *TheUiManager::Instance->PopupObject(popup).GetComponent<Popup>();
  }
};

TEST_F(BattleToMapTest, AWonBattleLeadsBackToTheMapWithTheNextLevelOpen) {
  ShootStartTarget();
  ASSERT_TRUE(harness->StepUntil(
      [&] {
        ShootEveryZombie();
        return Gameplay().eGameStatus == GAME_STATUS::victory;
      },
      240.0f));
  // The reward lies between the win and the way out, so it has to be received before Continue on
  // the victory popup is tapped.
  ASSERT_TRUE(harness->StepUntil([&] { return Showing(POP_UP::reward); }, 10.0f));
  Tap(*PopupOf<VictoryReward>(POP_UP::reward).buReceive);
  ASSERT_FALSE(Showing(POP_UP::reward));
  Tap(*PopupOf<Victory>(POP_UP::victory).buContinue);
  ASSERT_TRUE(harness->StepUntil([&] { return OnTheMap(); }, 3.0f)) << "Continue led nowhere";
  harness->StepSeconds(1.0f);
  EXPECT_FALSE(Showing(POP_UP::victory));
  EXPECT_GT(MapButton(0).iStar, 0);
  EXPECT_TRUE(MapButton(1).Unlock) << "level 2 did not open";
  // The ray has to stand at the level that was just opened, not at the one just played.
  EXPECT_EQ(MainCode_LevelSelection::Instance->tranRay->localPosition,
            MapButton(1).Object().GetTransform().localPosition);
}

TEST_F(BattleToMapTest, ALostBattleLeadsBackToTheMapFromTheGameOverPopup) {
  ShootStartTarget();
  ASSERT_TRUE(harness->StepUntil([&] { return Showing(POP_UP::gameover); }, 300.0f));
  Tap(*PopupOf<Gameover>(POP_UP::gameover).buLevelSelection);
  ASSERT_TRUE(harness->StepUntil([&] { return OnTheMap(); }, 3.0f));
  harness->StepSeconds(1.0f);
  EXPECT_FALSE(Showing(POP_UP::gameover));
  EXPECT_TRUE(MapButton(0).Unlock);
  // A loss earns no progress, so level 2 stays locked, in contrast to the won battle above.
  EXPECT_FALSE(MapButton(1).Unlock);
}

TEST_F(BattleToMapTest, ThePausePopupsMapButtonLeavesTheBattleForTheMap) {
  Tap(*Gameplay().buPause);
  ASSERT_TRUE(Showing(POP_UP::pause));
  Tap(*PopupOf<Pause>(POP_UP::pause).buLevelSelection);
  ASSERT_TRUE(harness->StepUntil([&] { return OnTheMap(); }, 3.0f));
  // The battle scene must be gone and not merely hidden behind the map.
  EXPECT_EQ(MainCode_Gameplay::Instance, nullptr);
}

// A chosen support asks for its target and keeps its button lit until it is thrown.
TEST_F(BattleToMapTest, AChosenSupportAsksForItsTargetUntilItIsThrown) {
  TheSupportManager& supports = *TheSupportManager::Instance;
  TheSupportManager::SupportUI::Unit& grenades =
      *supports.SUPPORT_UI.GetSupportUI(SUPPORT::grenade);
  // Set by hand, so the button has something to give whatever the player's record holds.
  grenades.DATA->DATA().iCurrentValue = 3;
  // Tells a lit button by the path of its sprite, read afresh at each call, since the sprite
  // changes while the test runs.
  auto lit = [&] {
    return static_cast<engine::Image*>(grenades.buUse->targetGraphic)->sprite.path ==
           "sprites/ui/hud_support_slot_selected";
  };
  Tap(*Gameplay().buCallSupport);
  // Opening the support panel alone asks for nothing; the hint waits until a support is chosen.
  EXPECT_FALSE(supports.txtHint->Object().ActiveInHierarchy());
  Tap(*grenades.buUse);
  EXPECT_TRUE(supports.txtHint->Object().ActiveInHierarchy());
  EXPECT_EQ(supports.txtHint->text, "Tap the field to throw");
  EXPECT_TRUE(lit());
  harness->TapAtWorld({3.0f, -1.0f});
  harness->StepFrames(2);
  EXPECT_FALSE(supports.txtHint->Object().ActiveInHierarchy());
  EXPECT_FALSE(lit());
}

TEST_F(BattleToMapTest, SupportsSpentInALeftBattleStaySpentInTheSaveFile) {
  TheSupportManager::SupportUI::Unit& grenades =
      *TheSupportManager::Instance->SUPPORT_UI.GetSupportUI(SUPPORT::grenade);
  grenades.DATA->DATA().iCurrentValue = 3;
  Tap(*Gameplay().buCallSupport);
  Tap(*grenades.buUse);
  // The grenade is counted as spent when its button is tapped, before any throw: 3 becomes 2. The
  // test then leaves without throwing, and the 2 must still hold.
  ASSERT_EQ(grenades.DATA->DATA().iCurrentValue, 2);
  Tap(*Gameplay().buPause);
  Tap(*PopupOf<Pause>(POP_UP::pause).buLevelSelection);
  ASSERT_TRUE(harness->StepUntil([&] { return OnTheMap(); }, 3.0f));

  // Read back from the disk and not from memory, so the test proves that leaving the battle wrote
  // the file.
  const LoadedSaveFile saved =
      ReadSaveFile(SaveFilePath(harness->DataDir()), TheEncryptionManager::KEY_FOR_ENCRYPTION());
  ASSERT_EQ(saved.state, SaveFileState::readable);
  for (const SuData& support : saved.data.LIST_SUPPORT) {
    if (support._support == SUPPORT::grenade) {
      EXPECT_EQ(support.iCurrentValue, 2);
    }
  }
}

// The pause popup asks for a full-screen ad; the house provider lets one come only to a player
// past level 3, three minutes into the run and after two minutes of play in the battle.
TEST_F(BattleToMapTest, APauseShowsAnAdOnlyAfterMinutesOfPlay) {
  // One star for each of levels 1 to 3 meets the level condition, which leaves the time conditions
  // to decide.
  TheDataManager::Instance->THE_DATA_PLAYER.LIST_STAR = {1, 1, 1};
  const HouseAds& house = *World()
                               .Find("TheAdsManager")
                               ->GetTransform()
                               .Find("HouseAds")
                               ->Object()
                               .GetComponent<HouseAds>();
  // Pauses, closes the ad if one came, and resumes, so it can be called again and again. The
  // result tells whether an ad was shown.
  auto pauseAndResume = [&] {
    Tap(*Gameplay().buPause);
    const bool card = house.IsShowing();
    if (card) {
      // The card's close button is tapped just after its waiting time has passed, and before the
      // pause popup's own button is used.
      harness->StepSeconds(HouseAds::kCloseAfterSeconds + 0.1f);
      Tap(*house.buClose);
    }
    Tap(*PopupOf<Pause>(POP_UP::pause).buBack);
    return card;
  };
  // About 100 s into the run is short of the 180 s needed. At about 200 s both limits are met, and
  // a further 200 s exceeds two minutes even if the count starts anew after an ad.
  harness->StepSeconds(100.0f);
  EXPECT_FALSE(pauseAndResume()) << "an ad in the first three minutes";
  harness->StepSeconds(100.0f);
  EXPECT_TRUE(pauseAndResume());
  harness->StepSeconds(200.0f);
  EXPECT_TRUE(pauseAndResume());
}

// A save that fails says so on screen without stopping the battle, and the next save point tries
// again.
TEST_F(BattleToMapTest, AFailedSaveShowsANoticeAndTheNextSaveTriesAgain) {
  const engine::Text& notice = *World()
                                    .Find("TheUiManager")
                                    ->GetTransform()
                                    .Find("CanvasOfPopup/SaveProblemNotice/txtNotice")
                                    ->Object()
                                    .GetComponent<engine::Text>();
  {
    // The limit lasts for this block only. Its end lifts it, so the second save below can succeed.
    FileSizeLimit full(64);
    EXPECT_FALSE(TheDataManager::Instance->SaveDataPlayer());
  }
  harness->StepFrames(1);
  EXPECT_TRUE(notice.Object().ActiveInHierarchy());
  // rfind with position 0 matches at the very start alone, so this checks the opening words and
  // leaves the reason after them free.
  EXPECT_EQ(notice.text.rfind("Progress could not be saved: ", 0), 0u) << notice.text;
  EXPECT_EQ(Gameplay().eGameStatus, GAME_STATUS::playing) << "it does not block play";
  EXPECT_TRUE(TheDataManager::Instance->SaveDataPlayer());
  harness->StepFrames(1);
  EXPECT_FALSE(notice.Object().ActiveInHierarchy());
}

TEST_F(BattleToMapTest, TheGameOverPopupsShopOpensTheRealShop) {
  ShootStartTarget();
  ASSERT_TRUE(harness->StepUntil([&] { return Showing(POP_UP::gameover); }, 300.0f));
  Tap(*PopupOf<Gameover>(POP_UP::gameover).buShop);
  ASSERT_TRUE(Showing(POP_UP::shop));
  EXPECT_FALSE(PopupOf<Shop>(POP_UP::shop).LIST_ROW.empty());
}

// Leaving the game (to the background, or another window) pauses a battle in play behind the
// pause popup and saves at once; coming back keeps it paused until the player resumes.
TEST_F(BattleToMapTest, LeavingTheGamePausesTheBattleAndSavesAtOnce) {
  const std::filesystem::path save = harness->DataDir() / kSaveFileName;
  // Any earlier save is removed, so a file found later must have been written as the game was
  // left. The end of each round removes it again for the same reason.
  std::filesystem::remove(save);
  for (const bool background : {true, false}) {
    SCOPED_TRACE(background ? "to the background" : "the focus lost");
    // The second round needs the battle that the first one resumed, so a resume that failed stops
    // the test here.
    ASSERT_EQ(Gameplay().eGameStatus, GAME_STATUS::playing);
    if (background) {
      World().input.InjectBackground(true);
    } else {
      World().input.InjectFocus(false);
    }
    harness->StepFrames(2);
    EXPECT_TRUE(Showing(POP_UP::pause));
    EXPECT_EQ(World().time.Scale(), 0.0f);
    EXPECT_TRUE(std::filesystem::exists(save)) << "saved as the game left";
    EXPECT_TRUE(harness->Audio().MusicPaused());

    if (background) {
      World().input.InjectBackground(false);
    } else {
      World().input.InjectFocus(true);
    }
    harness->StepSeconds(1.0f);
    EXPECT_TRUE(Showing(POP_UP::pause)) << "still paused on return";
    EXPECT_EQ(World().time.Scale(), 0.0f);
    // The music comes back with the player although the battle stays paused: the two are paused
    // separately.
    EXPECT_FALSE(harness->Audio().MusicPaused());
    Tap(*PopupOf<Pause>(POP_UP::pause).buBack);  // resume
    ASSERT_TRUE(harness->StepUntil([&] { return !Showing(POP_UP::pause); }, 2.0f));
    std::filesystem::remove(save);
  }
}

// The back key in a battle: it pauses, and on the pause popup it resumes; a result keeps its
// own buttons.
TEST_F(BattleToMapTest, TheBackKeyPausesAndResumesTheBattle) {
  auto back = [&] { harness->PressKey(engine::Key::Back); };
  back();
  EXPECT_TRUE(Showing(POP_UP::pause));
  EXPECT_EQ(Gameplay().eGameStatus, GAME_STATUS::pause);
  back();
  // The popup may take some frames to close, so the test waits for it before it looks at the time
  // scale and the status.
  ASSERT_TRUE(harness->StepUntil([&] { return !Showing(POP_UP::pause); }, 2.0f));
  EXPECT_GT(World().time.Scale(), 0.0f);
  EXPECT_EQ(Gameplay().eGameStatus, GAME_STATUS::playing);

  // Setting the status by hand is enough to bring up the victory popup, without playing the battle
  // through.
  Gameplay().SetGameStartus(GAME_STATUS::victory);
  ASSERT_TRUE(harness->StepUntil([&] { return Showing(POP_UP::victory); }, 3.0f));
  back();
  EXPECT_TRUE(Showing(POP_UP::victory)) << "the result is not closed by the back key";
}

}  // namespace
}  // namespace holdline_test
