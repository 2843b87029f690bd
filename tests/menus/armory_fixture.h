/*
 * Each test owns one Harness and reaches the game through singletons; the accessors look the
 * Instance up on each call, so they keep no pointer from a scene that has gone. SetUp starts the
 * game without the armory. A test then edits gems, levels or unlocks in the catalogue and the
 * player's record, calls OpenArmory, and only after that uses armory(), the panels or TrackOf.
 * Taps go through the harness as a player's would, and results are read back from widgets,
 * catalogue and record.
 */
#pragma once

// The real game with the armory open: the player's record is set up first, then the Weapon scene
// is loaded as the difficulty popup's Start loads it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/the_data_manager.h"
#include "core/the_weapon_manager.h"
#include "game/holdline_game.h"
#include "menus/armory/main_code_weapon.h"
#include "menus/popups/note.h"
#include "menus/popups/the_ui_manager.h"
#include "menus/tutorial/the_tutorial_manager.h"
#include "support/harness.h"

namespace holdline_test {

class ArmoryTest : public ::testing::Test {
 protected:
  using POP_UP = TheUiManagerEnums::POP_UP;
  using SCENE = TheUiManagerEnums::SCENE;
  using WEAPON = TheEnumManager::WEAPON;
  using DEFENSE = TheEnumManager::DEFENSE;
  using SUPPORT = TheEnumManager::SUPPORT;
  using ITEM_LEVEL = TheEnumManager::ITEM_LEVEL;

  void SetUp() override {
    StartHoldline(world());
    harness.StepFrames(2);
    ASSERT_NE(TheWeaponManager::Instance, nullptr);
    // A player past the tutorial: its guards on the armory are tested on their own.
    if (TheTutorialManager::Instance) world().Destroy(TheTutorialManager::Instance->Object());
    harness.StepFrames(1);
  }

  void OpenArmory() {
    ui().LoadScene(SCENE::Weapon);
    ASSERT_TRUE(harness.StepUntil([] { return MainCode_Weapon::Instance != nullptr; }, 2.0f));
    harness.StepSeconds(1.0f);
  }

  engine::World& world() { return harness.World(); }
  TheUiManager& ui() { return *TheUiManager::Instance; }
  TheDataManager& data() { return *TheDataManager::Instance; }
  ThePlayerData& player() { return data().THE_DATA_PLAYER; }
  TheWeaponManager& catalogue() { return *TheWeaponManager::Instance; }
  MainCode_Weapon& armory() { return *MainCode_Weapon::Instance; }
  MainPanelWeapon& guns() { return armory().m_MainPanelWeapon; }
  MainPanelDefense& defenses() { return armory().m_MainPanelDefense; }
  MainPanelSupport& supports() { return armory().m_MainPanelSupport; }

  GunData& Gun(WEAPON weapon) { return *catalogue().GetWeapon(weapon); }
  // Searches the entries by the gun they carry. A missing entry throws instead of returning null,
  // which gtest reports as a failure of the calling test.
  TrackWeapon& TrackOf(WEAPON weapon) {
    for (TrackWeapon* track : guns().LIST_TRACK)
      if (track->GUN_DATA->DATA().eWeapon == weapon) return *track;
    throw std::logic_error("no entry for that gun");
  }
  TrackDefense& TrackOf(DEFENSE defense) {
    for (TrackDefense* track : defenses().LIST_TRACK)
      if (track->DEFENSE_DATA->DATA().eDefense == defense) return *track;
    throw std::logic_error("no entry for that defence");
  }
  TrackSupport& TrackOf(SUPPORT support) {
    for (TrackSupport* track : supports().LIST_TRACK)
      if (track->eSupport == support) return *track;
    throw std::logic_error("no entry for that support");
  }
  void Tap(const engine::Button& button) {
    harness.TapButton(button);
    harness.StepFrames(2);
  }
  // 0 is guns, 1 defences, 2 supports; at() throws for any other index the list lacks.
  void OpenTab(int tab) { Tap(*armory().LIST_PANEL_MANAGER.at(tab).buPanel); }
  // Relies on the label being the button's first child.
  static std::string LabelOf(const engine::Button& button) {
    return button.Object().GetTransform().GetChild(0).Object().GetComponent<engine::Text>()->text;
  }
  // The log is emptied first, so the result holds just what act caused, in order.
  std::vector<std::string> SoundsOf(const std::function<void()>& act) {
    harness.Audio().ClearPlayed();
    act();
    return harness.PlayedSounds();
  }
  // The content is a static of Note, separate from whether the popup is up, so both are checked.
  bool NoGemNote() { return ui().isShowing(POP_UP::note) && Note::NOTE_CONTENT == "no_gem"; }

  Harness harness;
};

}  // namespace holdline_test
