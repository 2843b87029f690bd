// The small popups: the settings' switches (what they show, what they change, what is kept), the
// links, the about box's reset and its confirmation, the message box's answers and the shop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/the_data_manager.h"
#include "game/holdline_game.h"
#include "menus/popups/about_us.h"
#include "menus/popups/note.h"
#include "menus/popups/setting.h"
#include "menus/popups/shop.h"
#include "menus/popups/the_ui_manager.h"
#include "services/music_manager.h"
#include "services/the_ads_manager.h"
#include "services/the_sound_manager.h"
#include "support/harness.h"
#include "support/screenshots.h"

namespace {

using POP_UP = TheUiManagerEnums::POP_UP;

// Drives the small popups on the running title scene by opening them through the popup manager and
// tapping their real buttons. Open shows a popup, steps a frame and hands back its component, and
// Tap steps a frame after each press so that its effects can be read. The tests then compare
// labels, colours, opened links, stored preferences and the player data with what the tap should
// have changed. Player data and popups are reached through singletons, so they are usable only
// after SetUp has started the game.
class SmallPopupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartHoldline(world());
    harness.StepFrames(2);
    ASSERT_NE(TheUiManager::Instance, nullptr);
  }

  template <class Popup>
  Popup& Open(POP_UP popup) {
    ui().ShowPopup(popup);
    harness.StepFrames(1);
    return *ui().PopupObject(popup).GetComponent<Popup>();
  }
  void Tap(const engine::Button& button) {
    harness.TapButton(button);
    harness.StepFrames(1);
  }
  // Relies on the button's first child carrying the Text; another child placed before it would
  // break the lookup.
  static std::string LabelOf(const engine::Button& button) {
    return button.Object().GetTransform().GetChild(0).Object().GetComponent<engine::Text>()->text;
  }
  // The cast is unchecked, so this may only be used on buttons whose target graphic is an Image.
  static engine::Color ColorOf(const engine::Button& button) {
    return static_cast<const engine::Image*>(button.targetGraphic)->color;
  }
  // Needs at least one opened link, since back() on an empty list is undefined; call it after a
  // tap that opens one.
  const std::string& LastLink() { return world().links.Opened().back(); }

  engine::World& world() { return harness.World(); }
  TheUiManager& ui() { return *TheUiManager::Instance; }
  ThePlayerData& player() { return TheDataManager::Instance->THE_DATA_PLAYER; }

  holdline_test::Harness harness;
};

TEST_F(SmallPopupsTest, TheSettingsShowEachSwitchAsItIsAndActAtOnce) {
  // Muted before the popup opens, so the two switches start in opposite states and a mix-up
  // between them would show.
  MusicManager::Instance->Mute(true);
  Setting& setting = Open<Setting>(POP_UP::setting);
  EXPECT_EQ(LabelOf(*setting.buMusic), "MUSIC OFF");
  EXPECT_EQ(ColorOf(*setting.buMusic), Setting::kOff);
  EXPECT_EQ(LabelOf(*setting.buSound), "SOUND ON");
  EXPECT_EQ(ColorOf(*setting.buSound), engine::Color::White());

  Tap(*setting.buMusic);
  EXPECT_EQ(LabelOf(*setting.buMusic), "MUSIC ON");
  EXPECT_EQ(ColorOf(*setting.buMusic), engine::Color::White());
  EXPECT_FALSE(MusicManager::Instance->Mute());
  // The stored word gives the state of the switch and not of the mute: unmuted music is kept as
  // "on", muted sound as "off".
  EXPECT_EQ(world().preferences.GetString(MusicManager::kMuteKey), "on");

  Tap(*setting.buSound);
  EXPECT_EQ(LabelOf(*setting.buSound), "SOUND OFF");
  EXPECT_TRUE(TheSoundManager::Instance->Mute());
  EXPECT_EQ(world().preferences.GetString(TheSoundManager::kMuteKey), "off");
}

TEST_F(SmallPopupsTest, TheSettingsRereadTheSwitchesEveryTimeTheyOpen) {
  // The reference stays in use after hiding and reopening, since the manager switches the same
  // popup object off and on.
  Setting& setting = Open<Setting>(POP_UP::setting);
  ui().HidePopup(POP_UP::setting);
  MusicManager::Instance->Mute(true);
  Open<Setting>(POP_UP::setting);
  EXPECT_EQ(LabelOf(*setting.buMusic), "MUSIC OFF");
}

TEST_F(SmallPopupsTest, TheSettingsLinksAndButtonsGoWhereTheySay) {
  Setting& setting = Open<Setting>(POP_UP::setting);
  const InfoGame& info = TheDataManager::Instance->GAME_INFO;
  Tap(*setting.buFacebook);
  EXPECT_EQ(LastLink(), info.strFacebook);
  Tap(*setting.buLikeUs);
  EXPECT_EQ(LastLink(), info.strLinkLike());
  Tap(*setting.buMoregame);
  EXPECT_EQ(LastLink(), info.strLinkMoreGame);
  Tap(*setting.buReport);
  // rfind with position 0 can only match at the very start, so this tests the prefix and leaves
  // subject and body open.
  EXPECT_EQ(LastLink().rfind("mailto:" + info.strEmailReport, 0), 0u);
  Tap(*setting.buAbout);
  EXPECT_TRUE(ui().isShowing(POP_UP::about_us));
  EXPECT_TRUE(ui().isShowing(POP_UP::setting)) << "the settings stay open under the about box";
  // The tap lands while the about box is on top, so the settings' Back must not receive it. The
  // same tap closes the settings once the box is hidden.
  Tap(*setting.buBack);
  EXPECT_TRUE(ui().isShowing(POP_UP::setting)) << "the about box covers the settings";
  ui().HidePopup(POP_UP::about_us);
  Tap(*setting.buBack);
  EXPECT_FALSE(ui().isShowing(POP_UP::setting));
}

TEST_F(SmallPopupsTest, TheAboutBoxNamesTheAddressAndTheEmail) {
  AboutUs& about = Open<AboutUs>(POP_UP::about_us);
  const InfoGame& info = TheDataManager::Instance->GAME_INFO;
  EXPECT_EQ(about.txtContent->text, "Add: " + info.strAddress + "\n Email: " + info.strEmailReport);
  EXPECT_EQ(about.imaLogo->sprite.path, info.sprLogoPNG);
}

TEST_F(SmallPopupsTest, TheResetAsksFirstAndItsBackOnlyCloses) {
  player().LIST_STAR = {3, 2};
  player().iGem = 900;
  ASSERT_TRUE(TheDataManager::Instance->SaveDataPlayer());
  AboutUs& about = Open<AboutUs>(POP_UP::about_us);
  Tap(*about.buResetGame);
  ASSERT_TRUE(ui().isShowing(POP_UP::note));
  EXPECT_EQ(Note::Instance->txtContent->text, "You will lost all data! \n Do you want continue?");
  // Back on the confirmation must leave both the stars and the gems as they were.
  Tap(*Note::Instance->buBack);
  EXPECT_FALSE(ui().isShowing(POP_UP::note));
  EXPECT_EQ(player().LIST_STAR.size(), 2u);
  EXPECT_EQ(player().iGem, 900);
}

TEST_F(SmallPopupsTest, TheResetsDoneStartsANewGameAtTheTitle) {
  player().LIST_STAR = {3, 2};
  player().iGem = 900;
  ASSERT_TRUE(TheDataManager::Instance->SaveDataPlayer());
  // Only the manager's field is changed here, while the Menu scene is still the one running.
  // Finding Menu in it afterwards shows that the reset asked for a scene change.
  ui().CURRENT_SCENE = TheUiManager::SCENE::LevelSelection;
  AboutUs& about = Open<AboutUs>(POP_UP::about_us);
  Tap(*about.buResetGame);
  Tap(*Note::Instance->buDone);
  EXPECT_FALSE(ui().isShowing(POP_UP::note));
  // The reset ends in a scene change with its fade, so the new state is read only after a second.
  harness.StepSeconds(1.0f);
  EXPECT_TRUE(player().LIST_STAR.empty());
  // Compared with the old amount only, so the test does not depend on how many gems a new game
  // starts with.
  EXPECT_NE(player().iGem, 900);
  EXPECT_EQ(ui().CURRENT_SCENE, TheUiManager::SCENE::Menu);
  EXPECT_NE(world().Find("MainCode_Menu"), nullptr);
}

// One note and whether its Done button is expected to lead on to the shop.
struct DoneCase {
  NoteEnums::NOTE note;
  bool opensShop;
};

TEST_F(SmallPopupsTest, DoneOnAGemNoteOpensTheShopAndOnAStarNoteOnlyCloses) {
  Open<Note>(POP_UP::note);
  for (const DoneCase& c :
       {DoneCase{NoteEnums::NOTE::no_gem, true}, DoneCase{NoteEnums::NOTE::no_enought_star, false},
        DoneCase{NoteEnums::NOTE::no_enought_star_to_upgrade, false}}) {
    SCOPED_TRACE(ToString(c.note));
    // The no_gem case leaves the shop open, which would make the star cases after it fail.
    ui().HidePopup(POP_UP::shop);
    ui().ShowPopup(POP_UP::note);
    // SetNote takes the note's name as a string key, and TextOf looks up the expected text by the
    // same key.
    Note::SetNote(std::string(ToString(c.note)));
    EXPECT_EQ(Note::Instance->txtContent->text, Note::TextOf(ToString(c.note)));
    Tap(*Note::Instance->buDone);
    EXPECT_FALSE(ui().isShowing(POP_UP::note));
    EXPECT_EQ(ui().isShowing(POP_UP::shop), c.opensShop);
  }
}

TEST_F(SmallPopupsTest, AnUnknownNoteKeyLeavesTheTextAsItWas) {
  Open<Note>(POP_UP::note);
  // Sets a known text first, so that there is something for the unknown key to leave alone. The
  // key itself is still stored in NOTE_CONTENT.
  Note::SetNote("no_gem");
  Note::SetNote("something_else");
  EXPECT_EQ(Note::Instance->txtContent->text, Note::TextOf("no_gem"));
  EXPECT_EQ(Note::NOTE_CONTENT, "something_else");
}

TEST_F(SmallPopupsTest, TheShopListsEarnedPacksWithoutAPriceAndEachGoesWhereItSays) {
  Shop& shop = Open<Shop>(POP_UP::shop);
  ASSERT_EQ(shop.LIST_ROW.size(), 4u);
  for (const Shop::Row& row : shop.LIST_ROW) {
    SCOPED_TRACE(row.PACK.strTitle);
    for (const char* money : {"$", "\xE2\x82\xAC", "USD", "price"})
      EXPECT_EQ(row.PACK.strContent.find(money), std::string::npos);
  }
  // Finds a row by where it leads and not by its position, so reordering the packs does not break
  // the test. The reference points into LIST_ROW. A missing pack throws, which GoogleTest reports
  // as a failure.
  auto rowOf = [&](ShopEnums::WAY way) -> const Shop::Row& {
    for (const Shop::Row& row : shop.LIST_ROW)
      if (row.PACK.eWay == way) return row;
    throw std::logic_error("no such pack");
  };
  // No video is ready this early: the free pack says so and cannot be tapped.
  EXPECT_FALSE(rowOf(ShopEnums::WAY::free_gem).buGet->Interactable());
  EXPECT_NE(rowOf(ShopEnums::WAY::free_gem).txtContent->text.find("No video"), std::string::npos);

  Tap(*rowOf(ShopEnums::WAY::video_gifts).buGet);
  EXPECT_TRUE(ui().isShowing(POP_UP::video_reward));
  // The gift popup must be hidden again before the next row of the shop can be tapped.
  ui().HidePopup(POP_UP::video_reward);
  Tap(*rowOf(ShopEnums::WAY::check_in).buGet);
  EXPECT_TRUE(ui().isShowing(POP_UP::check_in));
  ui().HidePopup(POP_UP::check_in);
  // The battles pack closes the shop itself, so the shop is opened once more to test its Back
  // button.
  Tap(*rowOf(ShopEnums::WAY::battles).buGet);
  EXPECT_FALSE(ui().isShowing(POP_UP::shop));
  Open<Shop>(POP_UP::shop);
  Tap(*shop.buBack);
  EXPECT_FALSE(ui().isShowing(POP_UP::shop));
}

}  // namespace

namespace {

using holdline_test::ColorNear;

// The colour at a canvas point of a 1920x1080 picture.
engine::Color AtCanvas(const engine::Picture& picture, engine::Vector2 point) {
  // Canvas points start at the centre with y upwards, picture pixels at the top left with y
  // downwards. The point (-60, 100) becomes pixel (900, 440). The halves 960 and 540 fit only a
  // 1920x1080 picture.
  return picture.At(static_cast<int>(point.x + 960.0f), static_cast<int>(540.0f - point.y));
}

// Adds pictures to the popup tests: each is rendered after a short wait and kept under the popup's
// own name.
class SmallPopupsScreenshot : public SmallPopupsTest {
 protected:
  engine::Picture Keep(POP_UP popup) {
    harness.StepSeconds(0.3f);
    return holdline_test::RenderAndKeep(world(), "popups", std::string(ToString(popup)), 1920,
                                        1080);
  }
};

TEST_F(SmallPopupsScreenshot, EachSmallPopupAsAPlayerSeesIt) {
  MusicManager::Instance->Mute(true);
  Setting& setting = Open<Setting>(POP_UP::setting);
  const engine::Picture settings = Keep(POP_UP::setting);
  // The muted switch is grey, the other keeps its colour: a grey's channels are alike.
  const engine::Color music = AtCanvas(
      settings, engine::CanvasCenterOf(setting.buMusic->Object()) + engine::Vector2{-60.0f, 0.0f});
  const engine::Color sound = AtCanvas(
      settings, engine::CanvasCenterOf(setting.buSound->Object()) + engine::Vector2{-60.0f, 0.0f});
  // The pixel is compared with a grey made from its own green channel, so any brightness of grey
  // passes and only a tint fails.
  EXPECT_TRUE(ColorNear(music, {music.g, music.g, music.g, 1.0f}, 0.03f));
  EXPECT_FALSE(ColorNear(sound, {sound.g, sound.g, sound.g, 1.0f}, 0.03f));
  ui().HidePopup(POP_UP::setting);

  // These two are only rendered and kept; no pixel in them is checked.
  for (POP_UP popup : {POP_UP::about_us, POP_UP::shop}) {
    ui().ShowPopup(popup);
    Keep(popup);
    ui().HidePopup(popup);
  }
  ui().ShowPopup(POP_UP::note);
  Note::SetNote("no_gem");
  const engine::Picture note = Keep(POP_UP::note);
  // The OK button is green.
  const engine::Color ok = AtCanvas(note, engine::CanvasCenterOf(Note::Instance->buDone->Object()) +
                                              engine::Vector2{0.0f, -45.0f});
  // Green must lead red by a clear margin of 0.15, so a grey or white button would fail.
  EXPECT_GT(ok.g, ok.r + 0.15f);
}

}  // namespace
