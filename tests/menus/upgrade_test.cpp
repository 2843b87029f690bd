// The star upgrades: the budget of stars earned less stars equipped, equipping and removing with
// the cost shown first, refused changes saving nothing, Back, and a picture of the screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save_crypto.h"
#include "core/save_file.h"
#include "core/the_data_manager.h"
#include "core/the_upgrade_manager.h"
#include "core/the_weapon_manager.h"
#include "engine/files.h"
#include "game/holdline_game.h"
#include "menus/popups/note.h"
#include "menus/popups/the_ui_manager.h"
#include "menus/upgrades/main_code_upgrade.h"
#include "support/harness.h"
#include "support/screenshots.h"

namespace {

using KIND = TheEnumManager::KIND_OF_UPGRADE;
using POP_UP = TheUiManagerEnums::POP_UP;
using Sounds = std::vector<std::string>;

// Drives the star upgrades screen by its real buttons, with costs and earned stars set by each
// test. Stars earned come from the player's LIST_STAR and stars spent from the equipped upgrades,
// and the screen shows both as spent/earned. A test usually sets up the budget, opens the screen,
// selects an upgrade and taps equip or remove on the board, then checks the text, the sound and
// the save file. The budget is set before Open, so the screen shows it from the start.
class UpgradeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartHoldline(world());
    harness.StepFrames(2);
    ASSERT_NE(TheUpgradeManager::Instance, nullptr);
  }

  void Open() {
    TheUiManager::Instance->LoadScene(TheUiManagerEnums::SCENE::Upgrade);
    // The screen's Instance appears only when the scene has been swapped, so this waits for it,
    // for two seconds at most. The further second lets the loading overlay clear before anything
    // is tapped.
    ASSERT_TRUE(harness.StepUntil([] { return MainCode_Upgrade::Instance != nullptr; }, 2.0f));
    harness.StepSeconds(1.0f);
  }

  // Ten stars earned, seven of them in equipped upgrades (costs authored here for the test).
  void BudgetOfTenWithSevenEquipped() {
    // 3 + 3 + 3 + 1 makes the ten stars; the two costs below, 4 and 3, make the seven equipped.
    player().LIST_STAR = {3, 3, 3, 1};
    Upgrade(KIND::freeze_time50).iStar = 4;
    Upgrade(KIND::freeze_range25).iStar = 3;
    Upgrade(KIND::freeze_time50).Upgrade();
    Upgrade(KIND::freeze_range25).Upgrade();
    ASSERT_EQ(TheUpgradeManager::Instance->GetTotalStarEquied(), 7);
  }

  // Searches by the button's upgrade and not by its place in the grid. FAIL ends only this helper,
  // so the calling test runs on after a miss.
  void Select(KIND kind) {
    for (int i = 0; i < grid().ChildCount(); ++i)
      if (auto* button = grid().GetChild(i).Object().GetComponent<ButtonUpgrade>();
          button && button->eUpgrade == kind) {
        harness.TapButton(*button->buThis);
        harness.StepFrames(2);
        return;
      }
    FAIL() << "no button for that upgrade";
  }
  void Tap(const engine::Button& button) {
    harness.TapButton(button);
    harness.StepFrames(2);
  }
  std::vector<std::string> SoundsOf(const std::function<void()>& act) {
    // Cleared first, so the result holds only the sounds that the action itself caused.
    harness.Audio().ClearPlayed();
    act();
    return harness.PlayedSounds();
  }
  std::string SaveFileBytes() {
    std::string error;
    return engine::ReadWholeFile(TheDataManager::Instance->PATH_OF_PLAYER_DATA_XML, 1 << 22, error)
        .value_or("<none>");
  }

  engine::World& world() { return harness.World(); }
  ThePlayerData& player() { return TheDataManager::Instance->THE_DATA_PLAYER; }
  UpgradeData& Upgrade(KIND kind) { return *TheUpgradeManager::Instance->GetUpgrade(kind); }
  MainCode_Upgrade& screen() { return *MainCode_Upgrade::Instance; }
  MainCode_Upgrade::BoardInfo& board() { return screen().m_BoardInfo; }
  // Works only while the upgrades screen is loaded, since both lookups are dereferenced unchecked.
  engine::Transform& grid() {
    return *world().Find("CanvasUpgrade")->GetTransform().Find("Upgrades");
  }

  holdline_test::Harness harness;
};

TEST_F(UpgradeTest, TheBoardOpensOnTheZombiesSlowdownAndTheBudgetShowsEquippedOverEarned) {
  BudgetOfTenWithSevenEquipped();
  Open();
  EXPECT_EQ(screen().txtStar_Yellow->text, "7/10");
  ASSERT_NE(board().DATA, nullptr);
  EXPECT_EQ(board().DATA->DATA().eUpgrade, KIND::zombie_all_speed10);
  EXPECT_EQ(board().txtName->text, Upgrade(KIND::zombie_all_speed10).strName);
  EXPECT_EQ(board().txtContent->text, Upgrade(KIND::zombie_all_speed10).strContent);
  // 10 earned less 7 equipped leaves 3.
  EXPECT_EQ(board().txtFreeStars->text, "FREE STARS: 3");
}

TEST_F(UpgradeTest, AnUpgradeThatFitsTheFreeStarsEquipsAndOneThatDoesNotSaysSo) {
  BudgetOfTenWithSevenEquipped();
  // With three stars free, a cost of 3 just fits and a cost of 4 is one too many.
  Upgrade(KIND::grenade_damage25).iStar = 3;
  Upgrade(KIND::grenade_range25).iStar = 4;
  // Saved with the new costs in place, so there is a file whose bytes can be compared around the
  // refused change.
  ASSERT_TRUE(TheDataManager::Instance->SaveDataPlayer());
  Open();

  Select(KIND::grenade_range25);
  const std::string before = SaveFileBytes();
  EXPECT_EQ(SoundsOf([&] { Tap(*board().buUpgrade); }), Sounds{"ui_cannot"});
  EXPECT_FALSE(Upgrade(KIND::grenade_range25).bEQUIPED());
  EXPECT_TRUE(TheUiManager::Instance->isShowing(POP_UP::note));
  EXPECT_EQ(Note::Instance->txtContent->text, "You don't have enough stars to upgrade!");
  EXPECT_EQ(SaveFileBytes(), before) << "a refused change was saved";
  // The note lies over the board and has to go before the next upgrade can be tapped.
  TheUiManager::Instance->HidePopup(POP_UP::note);

  Select(KIND::grenade_damage25);
  EXPECT_EQ(SoundsOf([&] { Tap(*board().buUpgrade); }), Sounds{"ui_click_next"});
  EXPECT_TRUE(Upgrade(KIND::grenade_damage25).bEQUIPED());
  EXPECT_EQ(screen().txtStar_Yellow->text, "10/10");
  EXPECT_NE(SaveFileBytes(), before) << "the equip was not saved at once";
  // Reads the file back through the game's own loader, to show that the changed bytes really
  // contain the equipped upgrade.
  const LoadedSaveFile saved = ReadSaveFile(TheDataManager::Instance->PATH_OF_PLAYER_DATA_XML,
                                            TheEncryptionManager::KEY_FOR_ENCRYPTION());
  EXPECT_TRUE(saved.data.GetUpgarde(KIND::grenade_damage25)->bEquiped);
  EXPECT_EQ(SoundsOf([&] { Tap(*board().buUpgrade); }), Sounds{"ui_cannot"}) << "equipped twice";
}

TEST_F(UpgradeTest, RemovingFreesTheStarsAtOnceAndRemovingAnUnequippedOneCannot) {
  BudgetOfTenWithSevenEquipped();
  Open();
  Select(KIND::freeze_time50);
  EXPECT_EQ(SoundsOf([&] { Tap(*board().buReset); }), Sounds{"ui_click_next"});
  EXPECT_FALSE(Upgrade(KIND::freeze_time50).bEQUIPED());
  // Removing the upgrade that costs 4 brings the seven equipped stars down to 3; the ten earned
  // stay.
  EXPECT_EQ(screen().txtStar_Yellow->text, "3/10");
  EXPECT_EQ(board().imaIcon->sprite.path, Upgrade(KIND::freeze_time50).sprIcon_gray);
  EXPECT_EQ(SoundsOf([&] { Tap(*board().buReset); }), Sounds{"ui_cannot"});
}

TEST_F(UpgradeTest, AnEquippedUpgradeChangesWhatTheBattleUses) {
  // Ten levels with three stars each give 30, so the budget does not stand in the way here.
  player().LIST_STAR.assign(10, 3);
  const SupportData& grenade =
      *TheWeaponManager::Instance->GetSupport(TheEnumManager::SUPPORT::grenade);
  const int before = grenade.GetDamage();
  Open();
  Select(KIND::grenade_damage25);
  Tap(*board().buUpgrade);
  ASSERT_TRUE(Upgrade(KIND::grenade_damage25).bEQUIPED());
  // The bonus is cut to a whole number, not rounded: a base of 50 would give 62.5 and so 62. The
  // same SupportData reference is asked twice, so the damage has to be worked out at the call.
  EXPECT_EQ(grenade.GetDamage(), static_cast<int>(static_cast<float>(before) * 1.25f));
}

TEST_F(UpgradeTest, BackLeadsToTheMap) {
  Open();
  Tap(*screen().buBack);
  harness.StepSeconds(1.0f);
  // Leaving the scene must clear Instance, which Open relies on to tell when the screen has
  // arrived.
  EXPECT_EQ(MainCode_Upgrade::Instance, nullptr);
  EXPECT_EQ(TheUiManager::Instance->CURRENT_SCENE, TheUiManagerEnums::SCENE::LevelSelection);
}

TEST_F(UpgradeTest, ThePictureShowsEquippedUpgradesInColourAndTheOthersGrey) {
  BudgetOfTenWithSevenEquipped();
  Open();
  const engine::Picture picture =
      holdline_test::RenderAndKeep(world(), "upgrades", "upgrades", 1920, 1080);
  // The spread between the strongest and the weakest colour channel: a pure grey gives 0 and a
  // strong colour comes close to 1. An upgrade without a button gives -1, below any real value.
  auto colourfulness = [&](KIND kind) {
    for (int i = 0; i < grid().ChildCount(); ++i)
      if (auto* button = grid().GetChild(i).Object().GetComponent<ButtonUpgrade>();
          button && button->eUpgrade == kind) {
        // Off the badge's white picture, on its coloured disc.
        const engine::Vector2 at =
            engine::CanvasCenterOf(button->Object()) + engine::Vector2{-44.0f, 0.0f};
        // Turns the centred, upward canvas point into a pixel counted from the top left, so the
        // canvas centre is (960, 540).
        const engine::Color c =
            picture.At(static_cast<int>(at.x + 960.0f), static_cast<int>(540.0f - at.y));
        return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
      }
    return -1.0f;
  };
  EXPECT_GT(colourfulness(KIND::freeze_time50), colourfulness(KIND::grenade_damage25) + 0.1f);
}

}  // namespace
