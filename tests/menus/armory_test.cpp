// The armory: the gun tab's purchases with the rules' numbers (ammunition packs, upgrades at the
// exact price and one gem short, the top level), the equip bar (full, the default gun's slot,
// removing), unlocks (for gems and by progress, several at once), the defence and support tabs,
// the tutorial's guards, Back and Start, and purchases surviving a restart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "armory_fixture.h"
#include "core/save_crypto.h"
#include "core/save_file.h"
#include "menus/results/victory_reward.h"

namespace {

using holdline_test::ArmoryTest;
using Sounds = std::vector<std::string>;

// What the save file in the data folder holds now.
LoadedSaveFile Saved() {
  // Reads the disk with the game's own path and key instead of the record in memory, so a test
  // sees only what has really been written.
  return ReadSaveFile(TheDataManager::Instance->PATH_OF_PLAYER_DATA_XML,
                      TheEncryptionManager::KEY_FOR_ENCRYPTION());
}

class GunTabTest : public ArmoryTest {
 protected:
  // The python, unlocked, with the rules' example numbers for its ammunition.
  GunData& Python() {
    // This changes the catalogue's own entry, which the armory reads, and returns a reference to
    // it. Ten rounds for 25 gems make 2.5 gems a round, and a maximum of 20 is small enough for
    // the second pack to be a partial one.
    GunData& gun = Gun(WEAPON::colt_python);
    gun.DATA().bUnlocked = true;
    gun.iMaxAmmo = 20;
    gun.iAmmoToBuy = 10;
    gun.iPriceToBuyAmmo = 25;
    return gun;
  }
  // Selects the gun by tapping its entry. The panel's buy, upgrade and unlock buttons act on the
  // selected gun, so this comes before any of them.
  void Show(WEAPON weapon) { Tap(*TrackOf(weapon).buThis); }
};

// From 7 of 20 the first pack is whole: 7 + 10 = 17 rounds and 100 - 25 = 75 gems. Another ten
// would make 27, so only the three missing rounds are sold, and 75 - 8 = 67 gems remain. The third
// tap is refused and costs nothing.
TEST_F(GunTabTest, AmmunitionComesInPacksThenTheMissingRoundsThenNoMore) {
  GunData& python = Python();
  python.DATA().iCurrentAmmo = 7;
  player().iGem = 100;
  OpenArmory();
  Show(WEAPON::colt_python);
  EXPECT_EQ(guns().txtPriceToBuyAmmo->text, "25");
  EXPECT_EQ(SoundsOf([&] { Tap(*guns().buBuyAmmo); }), Sounds{"ui_purchase"});
  EXPECT_EQ(python.DATA().iCurrentAmmo, 17);
  EXPECT_EQ(player().iGem, 75);
  EXPECT_EQ(guns().txtAmmo->text, "17");
  Tap(*guns().buBuyAmmo);
  EXPECT_EQ(python.DATA().iCurrentAmmo, 20);
  EXPECT_EQ(player().iGem, 67) << "three rounds at 2.5 gems each, rounded up, cost 8";
  EXPECT_EQ(LabelOf(*guns().buBuyAmmo), "MAX");
  EXPECT_EQ(SoundsOf([&] { Tap(*guns().buBuyAmmo); }), Sounds{"ui_cannot"});
  EXPECT_EQ(player().iGem, 67);
}

TEST_F(GunTabTest, AnUpgradeAtTheExactPriceLeavesNoGemsAndOneGemShortChangesNothing) {
  GunData& python = Python();
  // The price is looked up by the level the gun has now, not the one it is going to.
  const int price = python.GetPriceToUpgrade(ITEM_LEVEL::level_1);
  player().iGem = price - 1;
  OpenArmory();
  Show(WEAPON::colt_python);
  EXPECT_EQ(guns().txtPriceToUpgrade->text, std::to_string(price));
  Tap(*guns().buUpgrade);
  EXPECT_TRUE(NoGemNote());
  EXPECT_EQ(python.DATA().eLevel, ITEM_LEVEL::level_1);
  EXPECT_EQ(player().iGem, price - 1);
  // The refusal left the note up; it is closed so that the next tap is aimed at the panel again.
  ui().HidePopup(POP_UP::note);

  // The armory stays open while the gems change, so the tap has to go by the record as it is now.
  player().iGem = price;
  // Both bars are read before the purchase, because afterwards the current bar must stand exactly
  // where the preview stood.
  const float barBefore = guns().imaBarOfDamage->fillAmount;
  const float nextBefore = guns().imaBarOfDamage_NextLevel->fillAmount;
  EXPECT_GT(nextBefore, barBefore) << "the next level's damage is not shown";
  EXPECT_EQ(SoundsOf([&] { Tap(*guns().buUpgrade); }), Sounds{"ui_upgrade"});
  EXPECT_EQ(player().iGem, 0);
  EXPECT_EQ(python.DATA().eLevel, ITEM_LEVEL::level_2);
  // The level must reach the player's record as well as the catalogue's view of the gun.
  EXPECT_EQ(player().GetWeapon(WEAPON::colt_python)->eLevel, ITEM_LEVEL::level_2);
  EXPECT_FLOAT_EQ(guns().imaBarOfDamage->fillAmount, nextBefore);
  EXPECT_EQ(guns().imaLevelOfWeapon->sprite.path, "sprites/armory/level_2");
}

TEST_F(GunTabTest, AtTheTopLevelTheUpgradeSaysSoAndCannot) {
  GunData& python = Python();
  // Set before the armory opens, so the panel is first filled with the top level. The large sum of
  // gems rules out a refusal for want of money.
  python.DATA().eLevel = ITEM_LEVEL::level_7;
  player().iGem = 10000;
  OpenArmory();
  Show(WEAPON::colt_python);
  EXPECT_EQ(LabelOf(*guns().buUpgrade), "MAX LEVEL");
  EXPECT_EQ(guns().imaBarOfDamage_NextLevel->fillAmount, 0.0f);
  EXPECT_EQ(guns().txtPriceToUpgrade->text, "0");
  EXPECT_EQ(SoundsOf([&] { Tap(*guns().buUpgrade); }), Sounds{"ui_cannot"});
  EXPECT_EQ(player().iGem, 10000);
}

TEST_F(GunTabTest, ALockedGunSaysHowItUnlocksAndUnlocksForGemsAtOnce) {
  // Gun is used here and not Python(), which would unlock it.
  GunData& python = Gun(WEAPON::colt_python);
  ASSERT_FALSE(python.bUNLOCKED());
  // Exactly the unlock price, so a balance of zero afterwards shows that the full price was taken.
  player().iGem = python.iPriceToUnlock;
  OpenArmory();
  Show(WEAPON::colt_python);
  EXPECT_EQ(guns().txtUnlocked->text, "UNLOCKS ON LEVEL " + std::to_string(python.iLevelToUnlock));
  EXPECT_TRUE(guns().buUnlockNow->Object().ActiveSelf());
  EXPECT_FALSE(guns().buUpgrade->Object().ActiveSelf());
  EXPECT_FALSE(TrackOf(WEAPON::colt_python).buEquip->Object().ActiveSelf());
  Tap(*guns().buUnlockNow);
  EXPECT_TRUE(python.bUNLOCKED());
  EXPECT_EQ(player().iGem, 0);
  EXPECT_EQ(guns().txtUnlocked->text, "STATE: UNLOCKED");
  EXPECT_TRUE(ui().isShowing(POP_UP::reward)) << "the new gun is not presented";
  // Saved at once: the file already says so.
  const LoadedSaveFile saved = Saved();
  // The state is asserted before the data is used, and the reader's own error is printed if the
  // file could not be read.
  ASSERT_EQ(saved.state, SaveFileState::readable) << saved.error;
  EXPECT_TRUE(saved.data.GetWeapon(WEAPON::colt_python)->bUnlocked);
}

TEST_F(GunTabTest, TooFewGemsToUnlockOpensTheNoteWhoseDoneOpensTheShop) {
  player().iGem = 0;
  OpenArmory();
  Show(WEAPON::colt_python);
  Tap(*guns().buUnlockNow);
  ASSERT_TRUE(NoGemNote());
  EXPECT_FALSE(Gun(WEAPON::colt_python).bUNLOCKED());
  Tap(*Note::Instance->buDone);
  EXPECT_TRUE(ui().isShowing(POP_UP::shop));
}

TEST_F(GunTabTest, TheBarTakesGunsUpToItsSlotsAndKeepsTheDefaultGun) {
  // With all guns unlocked, what the equip buttons do depends on the bar alone.
  for (GunData& gun : catalogue().LIST_WEAPON)
    gun.DATA().bUnlocked = true;
  OpenArmory();
  auto& bar = armory().m_mainEquitpedWeapon;
  ASSERT_EQ(bar.LIST_BUTTON_WEAPON_EQUITPED.size(), 4u);
  // This refers to the slot, not to the gun in it, so reading _gundata again later tells what the
  // slot holds at that moment.
  SubWeapon& first = bar.LIST_BUTTON_WEAPON_EQUITPED[0];
  ASSERT_NE(first._gundata, nullptr);
  EXPECT_TRUE(first._gundata->DATA().bIsDefaultGun);
  EXPECT_EQ(first.txtAmmo->text, "");

  // Three guns join the default one and fill the four slots. They are appended in the order
  // tapped, which is why m16 is at the back.
  for (WEAPON weapon : {WEAPON::fn_p90, WEAPON::colt_python, WEAPON::m16})
    Tap(*TrackOf(weapon).buEquip);
  EXPECT_EQ(catalogue().LIST_EQUIPED_WEAPON.size(), 4u);
  EXPECT_EQ(catalogue().LIST_EQUIPED_WEAPON.back(), &Gun(WEAPON::m16));
  EXPECT_EQ(LabelOf(*TrackOf(WEAPON::m16).buEquip), "EQUIPPED");

  // The refusal sounds first and the equip sound still follows, so the sounds alone do not tell
  // whether the gun was taken; the flag below does.
  EXPECT_EQ(SoundsOf([&] { Tap(*TrackOf(WEAPON::ak47).buEquip); }),
            (Sounds{"ui_cannot", "ui_equiped"}));
  EXPECT_FALSE(Gun(WEAPON::ak47).DATA().bEquiped) << "a full bar took another gun";

  Tap(*first._button);
  EXPECT_EQ(first._gundata->DATA().eWeapon, WEAPON::shotgun) << "the default gun left the bar";

  // The slot is found by its gun, so the test does not depend on the position. Taking a gun off
  // succeeds with the same ui_cannot sound that a refusal makes, hence the checks on the flag, the
  // bar and the label.
  SubWeapon& python = *bar.GetSubWeapon(&Gun(WEAPON::colt_python));
  EXPECT_EQ(SoundsOf([&] { Tap(*python._button); }), Sounds{"ui_cannot"});
  EXPECT_FALSE(Gun(WEAPON::colt_python).DATA().bEquiped);
  EXPECT_EQ(bar.GetSubWeapon(&Gun(WEAPON::colt_python)), nullptr);
  EXPECT_EQ(LabelOf(*TrackOf(WEAPON::colt_python).buEquip), "EQUIP");
  // The same gun that was refused by the full bar is tried again: with three slots taken, it now
  // fits.
  Tap(*TrackOf(WEAPON::ak47).buEquip);
  EXPECT_TRUE(Gun(WEAPON::ak47).DATA().bEquiped) << "the freed slot took no gun";
}

TEST_F(ArmoryTest, GunsUnlockedByProgressArePresentedOneAfterAnother) {
  // Ten levels won with one star each, so guns that unlock at level 10 or earlier are due.
  player().LIST_STAR.assign(10, 1);
  // The list has to be made before the armory opens. Opening it unlocks these guns, and the search
  // for locked ones would then miss them.
  std::vector<WEAPON> due;
  for (GunData& gun : catalogue().LIST_WEAPON)
    if (!gun.bUNLOCKED() && !gun.bIsOnlyCoinUnlock && gun.iLevelToUnlock <= 10)
      due.push_back(gun.DATA().eWeapon);
  ASSERT_GE(due.size(), 2u) << "the test needs two guns unlocking at once";
  OpenArmory();
  for (WEAPON weapon : due)
    EXPECT_TRUE(Gun(weapon).bUNLOCKED()) << ToString(weapon);
  // The guns, then any defence the same progress unlocked: each shown once, none lost.
  std::vector<std::string> shown;
  // Each Receive brings up the next reward or closes the popup. The limit of 20 ends the loop if
  // it never closes, and the check after the loop then fails.
  for (int i = 0; i < 20 && ui().isShowing(POP_UP::reward); ++i) {
    shown.push_back(VictoryReward::Instance->REWARD->strContent);
    Tap(*VictoryReward::Instance->buReceive);
  }
  EXPECT_FALSE(ui().isShowing(POP_UP::reward));
  EXPECT_GE(shown.size(), due.size());
  for (std::size_t i = 1; i < shown.size(); ++i)
    EXPECT_NE(shown[i], shown[i - 1]);
}

TEST_F(ArmoryTest, DefencesUnlockUpgradeAndLeaveTheirSlotButTheDefaultStays) {
  DefenseData& metal = *catalogue().GetDefense(DEFENSE::metal);
  // Enough for the unlock and the first upgrade and nothing more, so zero gems at the end proves
  // that both were charged at their price.
  player().iGem = metal.iPriteToUnlock + metal.GetPriceToUpgrade(ITEM_LEVEL::level_1);
  OpenArmory();
  OpenTab(1);
  Tap(*TrackOf(DEFENSE::metal).buThis);
  // rfind from position 0 returns 0 only when the text starts with the word; the level number that
  // may follow is left open.
  EXPECT_EQ(defenses().txtUnlockState->text.rfind("UNLOCKS", 0), 0u);
  Tap(*defenses().buUnlockNow);
  EXPECT_TRUE(metal.bUNLOCKED());
  // Clears whatever popup the unlock raised, so that the upgrade button can be tapped.
  ui().HideAll();
  Tap(*defenses().buUpgrade);
  EXPECT_EQ(metal.DATA().eLevel, ITEM_LEVEL::level_2);
  EXPECT_EQ(player().iGem, 0);

  EXPECT_EQ(SoundsOf([&] { Tap(*TrackOf(DEFENSE::metal).buEquip); }), Sounds{"ui_equiped"});
  EXPECT_TRUE(metal.DATA().bEquiped);
  auto& bar = armory().m_mainEquitpedDefense;
  SubDefense* slot = bar.GetSubWeapon(&metal);
  ASSERT_NE(slot, nullptr);
  // Tapping Equip on a defence already in the bar gives the same sound again. It is taken off by
  // tapping its slot in the bar, as the next step does.
  EXPECT_EQ(SoundsOf([&] { Tap(*TrackOf(DEFENSE::metal).buEquip); }), Sounds{"ui_equiped"});
  Tap(*slot->_button);
  EXPECT_FALSE(metal.DATA().bEquiped);
  EXPECT_EQ(LabelOf(*TrackOf(DEFENSE::metal).buEquip), "EQUIP");

  // The first slot belongs to the default defence. The tap is refused, and the slot must still
  // hold it.
  SubDefense& home = bar.LIST_BUTTON_DEFENSE_EQUITPED[0];
  ASSERT_NE(home._data, nullptr);
  ASSERT_TRUE(home._data->DATA().bDefault);
  EXPECT_EQ(SoundsOf([&] { Tap(*home._button); }), Sounds{"ui_cannot"});
  EXPECT_EQ(home._data->DATA().eDefense, DEFENSE::home);
}

TEST_F(ArmoryTest, ADefenceAtTheTopLevelShowsMax) {
  DefenseData& home = *catalogue().GetDefense(DEFENSE::home);
  // The default defence is used because it needs no unlocking. Its button reads "MAX" where a
  // gun's reads "MAX LEVEL".
  home.DATA().eLevel = ITEM_LEVEL::level_7;
  OpenArmory();
  OpenTab(1);
  Tap(*TrackOf(DEFENSE::home).buThis);
  EXPECT_EQ(LabelOf(*defenses().buUpgrade), "MAX");
  EXPECT_EQ(defenses().imaBarOfDefenseNextLevel->fillAmount, 0.0f);
  EXPECT_EQ(defenses().txtPriceToUpgrade->text, "0");
}

TEST_F(ArmoryTest, SupportsAreBoughtOneAtATimeUpToTheirMost) {
  SupportData& grenade = *catalogue().GetSupport(SUPPORT::grenade);
  // One below the maximum, with gems for one purchase, so a single tap reaches both limits. With a
  // maximum of 5 the panel would go from "4+1" to "5" and the entry would read "5/5".
  grenade.DATA().iCurrentValue = grenade.iMaxValue - 1;
  player().iGem = grenade.iPrice;
  OpenArmory();
  OpenTab(2);
  Tap(*TrackOf(SUPPORT::grenade).buThis);
  EXPECT_EQ(supports().txtValue->text, std::to_string(grenade.iMaxValue - 1) + "+1");
  EXPECT_EQ(LabelOf(*supports().buBuy), "BUY");
  EXPECT_EQ(SoundsOf([&] { Tap(*supports().buBuy); }), Sounds{"ui_purchase"});
  EXPECT_EQ(player().iGem, 0);
  EXPECT_EQ(grenade.DATA().iCurrentValue, grenade.iMaxValue);
  EXPECT_EQ(supports().txtValue->text, std::to_string(grenade.iMaxValue));
  EXPECT_EQ(LabelOf(*supports().buBuy), "MAX");
  EXPECT_EQ(TrackOf(SUPPORT::grenade).txtCurrentValue->text,
            std::to_string(grenade.iMaxValue) + "/" + std::to_string(grenade.iMaxValue));
  EXPECT_EQ(SoundsOf([&] { Tap(*supports().buBuy); }), Sounds{"ui_cannot"});

  // The grenade took the last gems, so this purchase fails for want of gems and not because of a
  // maximum.
  Tap(*TrackOf(SUPPORT::freeze).buThis);
  Tap(*supports().buBuy);
  EXPECT_TRUE(NoGemNote());
}

TEST_F(ArmoryTest, WhileTheArmoryTutorialIsUnfinishedOnlyTheGunTabWorksAndTheListStays) {
  // Set before the armory opens, because the tabs and the list are expected to be locked from the
  // start. Only the weapon tutorial is reported as unfinished.
  data().isTutorialUnfinished = [](TheTutorialManagerEnums::TUTORIAL tutorial) {
    return tutorial == TheTutorialManagerEnums::TUTORIAL::weapon;
  };
  OpenArmory();
  EXPECT_FALSE(armory().LIST_PANEL_MANAGER[1].buPanel->Interactable());
  EXPECT_FALSE(armory().LIST_PANEL_MANAGER[2].buPanel->Interactable());
  EXPECT_FALSE(guns().m_ScrollRect->Interactable());
  // The tap lands on a tab that cannot be used, so the gun panel must stay the active one.
  OpenTab(1);
  EXPECT_TRUE(armory().LIST_PANEL_MANAGER[0].objPanel->ActiveSelf());
  data().isTutorialUnfinished = nullptr;
}

TEST_F(ArmoryTest, AGatedTapDoesNothingWhileTheTutorialWantsAnotherControl) {
  Gun(WEAPON::colt_python).DATA().bUnlocked = true;
  OpenArmory();
  // Installed after the scene is up, so opening is not affected. From here on the check answers no
  // to every control, the equip button and Back alike.
  data().isCheckRightInput = [] { return false; };
  Tap(*TrackOf(WEAPON::colt_python).buEquip);
  EXPECT_FALSE(Gun(WEAPON::colt_python).DATA().bEquiped);
  Tap(*armory().buBack);
  // A second is long enough for Back to change the scene elsewhere in these tests, so an armory
  // still standing afterwards means the tap was ignored.
  harness.StepSeconds(1.0f);
  EXPECT_NE(MainCode_Weapon::Instance, nullptr);
  data().isCheckRightInput = nullptr;
}

TEST_F(ArmoryTest, BackLeadsToTheMapAndStartToTheBattle) {
  // Replaces the battle with a scene holding one named object, so reaching it can be seen without
  // running a battle. It must be registered before Start is tapped.
  world().RegisterScene("Gameplay", [](engine::World& w) { w.CreateObject("BattleStandIn"); });
  OpenArmory();
  Tap(*armory().buStart);
  harness.StepSeconds(1.0f);
  EXPECT_NE(world().Find("BattleStandIn"), nullptr);
  // Start has left the armory, so it is opened again for Back.
  OpenArmory();
  Tap(*armory().buBack);
  harness.StepSeconds(1.0f);
  EXPECT_EQ(ui().CURRENT_SCENE, SCENE::LevelSelection);
}

TEST_F(ArmoryTest, APurchaseKeptWhenTheSceneIsLeftSurvivesARestart) {
  Gun(WEAPON::colt_python).DATA().bUnlocked = true;
  player().iGem = 1000;
  OpenArmory();
  // Upgrade and ammunition act on the gun shown, so it is selected first; Equip belongs to the
  // entry itself.
  Tap(*TrackOf(WEAPON::colt_python).buThis);
  Tap(*guns().buUpgrade);
  Tap(*guns().buBuyAmmo);
  Tap(*TrackOf(WEAPON::colt_python).buEquip);
  // Taken after the last purchase and before leaving, to be compared with the balance in the file.
  const int gems = player().iGem;
  ui().LoadScene(SCENE::Menu);
  harness.StepSeconds(1.0f);

  const LoadedSaveFile saved = Saved();
  ASSERT_EQ(saved.state, SaveFileState::readable) << saved.error;
  const WeData& python = *saved.data.GetWeapon(WEAPON::colt_python);
  EXPECT_EQ(python.eLevel, ITEM_LEVEL::level_2);
  // Only "some" is asked for, since this test uses the gun's real pack size and not the numbers
  // Python() sets.
  EXPECT_GT(python.iCurrentAmmo, 0);
  EXPECT_TRUE(python.bEquiped);
  EXPECT_EQ(saved.data.iGem, gems);
}

}  // namespace
