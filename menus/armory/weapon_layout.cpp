// The Weapon scene (the armory): the backdrop, Back, the title and the gem counter along the top;
// three tabs over a large panel that holds, for each tab, a list on the left and the detail of
// the item on show on the right; the equip bars and Start on the right of the screen.

#include <string>

#include "core/vocabulary.h"
#include "engine/world.h"
#include "menus/armory/main_code_weapon.h"
#include "menus/popups/board.h"
#include "menus/popups/result_popup_frame.h"

namespace {

using namespace result_popup;
using engine::Vector2;
using engine::Vector3;
using SUPPORT = TheEnumManager::SUPPORT;

// Positions are offsets from the centre of the parent, so on this canvas x runs from -960 to 960
// and y from -540 to 540.
constexpr Vector2 kFullCanvas{1920.0f, 1080.0f};
constexpr engine::Color kBackdropShade{0.02f, 0.02f, 0.05f, 0.55f};
// Fully transparent white, for images that must exist and keep their size while nothing of them is
// seen.
constexpr engine::Color kInvisible{1.0f, 1.0f, 1.0f, 0.0f};
constexpr engine::Color kNextLevelFill{1.0f, 1.0f, 1.0f, 0.35f};

// Shared by Back, the title and the gem counter, so the top row moves as one.
constexpr float kTopY = 470.0f;
constexpr Vector3 kBackPosition{-860.0f, kTopY, 0.0f};
constexpr Vector2 kRoundSize{110.0f, 110.0f};
constexpr Vector3 kTitlePosition{-240.0f, kTopY, 0.0f};
constexpr Vector2 kTitleSize{560.0f, 117.0f};
constexpr float kTitleFontSize = 52.0f;
constexpr Vector3 kBoardPosition{760.0f, kTopY, 0.0f};

constexpr float kTabsY = 362.0f;
// Centre of the first tab; the others follow at -445 and -170. Tabs are 260 wide on a spacing of
// 275, which leaves a gap of 15.
constexpr float kFirstTabX = -720.0f;
constexpr float kTabSpacing = 275.0f;
constexpr Vector2 kTabSize{260.0f, 90.0f};
constexpr float kTabFontSize = 34.0f;

// On the canvas the panel covers x from -930 to 350 and y from -470 to 330. Whatever is placed
// inside it is measured from its centre, not from the canvas's.
constexpr Vector3 kPanelPosition{-290.0f, -70.0f, 0.0f};
constexpr Vector2 kPanelSize{1280.0f, 800.0f};

// Inside the panel: the list on the left, the detail on the right.
constexpr Vector3 kListPosition{-420.0f, -20.0f, 0.0f};
// Covers x from -600 to -240 in the panel and has room for five rows of 130, which take 650 of its
// 660.
constexpr Vector2 kListSize{360.0f, 660.0f};
constexpr Vector2 kRowSize{340.0f, 120.0f};
// The distance from one row to the next: the card's 120 and a gap of 10. The gun and wall panels
// receive it as fTrackHeight, and the support tab places its rows with it.
constexpr float kRowHeight = 130.0f;
constexpr Vector3 kRowIconPosition{-110.0f, 0.0f, 0.0f};
constexpr Vector2 kRowIconSize{100.0f, 80.0f};
constexpr Vector3 kRowNamePosition{50.0f, 26.0f, 0.0f};
constexpr Vector2 kRowNameSize{210.0f, 44.0f};
constexpr float kRowNameFontSize = 30.0f;
constexpr Vector3 kRowEquipPosition{50.0f, -28.0f, 0.0f};
constexpr Vector2 kRowEquipSize{170.0f, 64.0f};
constexpr Vector3 kRowLockPosition{-60.0f, -24.0f, 0.0f};
constexpr Vector2 kRowLockSize{48.0f, 56.0f};
constexpr Vector3 kRowCountPosition{60.0f, -26.0f, 0.0f};

// Centre line of the detail. The widest lines, 640, reach from -120 to 520 around it, clear of the
// list's right edge at -240 and of the panel's at 640.
constexpr float kDetailX = 200.0f;
constexpr Vector3 kNamePosition{kDetailX, 290.0f, 0.0f};
constexpr Vector2 kNameSize{640.0f, 70.0f};
constexpr float kNameFontSize = 54.0f;
constexpr Vector3 kIconPosition{kDetailX - 90.0f, 150.0f, 0.0f};
constexpr Vector2 kIconBox{340.0f, 170.0f};
constexpr Vector3 kBadgePosition{kDetailX + 220.0f, 150.0f, 0.0f};
constexpr Vector2 kBadgeSize{120.0f, 135.0f};
constexpr Vector3 kStatePosition{kDetailX, 50.0f, 0.0f};
constexpr Vector2 kLineSize{640.0f, 50.0f};
constexpr float kLineFontSize = 32.0f;
constexpr Vector2 kBarFrameSize{540.0f, 56.0f};
// Smaller than the frame and moved 26 to the right, so the fill runs from -207 to 259 inside a
// frame that runs from -270 to 270. A change of the frame's size needs this and the offset changed
// with it.
constexpr Vector2 kBarFillSize{466.0f, 36.0f};
constexpr Vector3 kBarFillOffset{26.0f, 0.0f, 0.0f};
constexpr float kFirstBarY = -50.0f;
constexpr float kBarSpacing = 100.0f;
constexpr Vector3 kAmmoPosition{kDetailX, -215.0f, 0.0f};
constexpr float kActionsY = -300.0f;
constexpr Vector2 kActionSize{270.0f, 100.0f};
// Measured from the button's centre, so the price is centred at -374. Its text box, 50 high, ends
// at -399, just inside the panel's lower edge at -400; lowering the actions pushes the prices out.
constexpr float kPriceGap = 74.0f;
constexpr Vector2 kPriceGemSize{46.0f, 40.0f};
constexpr float kPriceFontSize = 36.0f;

// The equip bars and Start, right of the panel.
constexpr float kEquipX = 700.0f;
// The equip bars hang on the canvas itself, so these are canvas positions. The header spans 490 to
// 910, to the right of the panel's edge at 350.
constexpr Vector3 kGunsHeaderPosition{kEquipX, 290.0f, 0.0f};
constexpr Vector2 kHeaderSize{420.0f, 50.0f};
constexpr float kHeaderFontSize = 36.0f;
constexpr Vector2 kGunSlotSize{150.0f, 150.0f};
constexpr float kGunSlotSpacing = 175.0f;
constexpr float kGunSlotsTopY = 180.0f;
constexpr Vector2 kSlotIconBox{120.0f, 80.0f};
constexpr Vector3 kSlotClosePosition{58.0f, 58.0f, 0.0f};
constexpr Vector2 kSlotCloseSize{44.0f, 44.0f};
constexpr Vector3 kSlotAmmoPosition{0.0f, -52.0f, 0.0f};
constexpr Vector3 kDefensesHeaderPosition{kEquipX, -130.0f, 0.0f};
constexpr float kDefenseSlotsY = -225.0f;
constexpr Vector2 kDefenseSlotSize{120.0f, 120.0f};
constexpr float kDefenseSlotSpacing = 135.0f;
constexpr Vector3 kStartPosition{kEquipX, -410.0f, 0.0f};
constexpr Vector2 kStartSize{400.0f, 145.0f};

// The guns are laid out two to a row, the walls in one row centred on its middle slot; another
// number of walls would need a new centring in BuildEquipBars.
constexpr int kGunSlots = 4;
constexpr int kDefenseSlots = 3;
// The order of the rows from top to bottom. BuildSupportTab walks it with a fixed count of 4, so
// both must change together.
constexpr SUPPORT kSupports[] = {SUPPORT::grenade, SUPPORT::freeze, SUPPORT::poison,
                                 SUPPORT::big_bomb};
constexpr const char* kTrackWeaponTemplate = "templates/armory/track_weapon";
constexpr const char* kTrackDefenseTemplate = "templates/armory/track_defense";

engine::Image& Row(engine::World& world, engine::SceneObject* parent, const char* name) {
  engine::SceneObject& object = world.CreateObject(name, parent);
  return object.AddComponent<engine::Image>("sprites/armory/row", kRowSize);
}

// The parts every list entry has: its card (the entry's own button), icon, lock, name and equip
// button. `lock` is the lock's image; the entry keeps it as its type wants.
template <class Track>
Track& BuildTrack(engine::World& world, engine::SceneObject* parent, const char* name,
                  engine::Image*& lock) {
  // One object carries the card's image, the entry and the button, so the whole card can be
  // pressed and the button tints or changes this image as its graphic.
  engine::Image& row = Row(world, parent, name);
  auto& track = row.Object().AddComponent<Track>();
  track.buThis = &row.Object().AddComponent<engine::Button>();
  track.buThis->targetGraphic = &row;
  track.imaIcon = &AddImage(world, row.Object(), "Icon", "", kRowIconPosition, kRowIconSize);
  // The icon lies over the card and must not take the press meant for the card's button; the same
  // goes for the lock below.
  track.imaIcon->raycastTarget = false;
  lock = &AddImage(world, row.Object(), "Lock", "sprites/icons/icon_lock", kRowLockPosition,
                   kRowLockSize);
  lock->raycastTarget = false;
  track.txtName =
      &AddLabel(world, row.Object(), "Name", "", kRowNamePosition, kRowNameSize, kRowNameFontSize);
  // Both faces of the equip button are handed to the entry, which holds them for its two states;
  // the button itself starts with the grey one.
  track.sprButtonGray = engine::Sprite("sprites/ui/button_grey");
  track.sprButtonEquiped = engine::Sprite("sprites/ui/button_green");
  track.buEquip =
      &AddButton(world, row.Object(),
                 {"Equip", "sprites/ui/button_grey", kRowEquipPosition, kRowEquipSize, "EQUIP"});
  // The entry is only a pattern to clone, so it is switched off and does not show up as a row of
  // its own.
  row.Object().SetActive(false);
  return track;
}

// The entries the lists are cloned from.
engine::SceneObject& BuildTrackWeapon(engine::World& world, engine::SceneObject* parent) {
  engine::Image* lock = nullptr;
  auto& track = BuildTrack<TrackWeapon>(world, parent, "TrackWeapon", lock);
  // TrackWeapon keeps the lock as an image, while TrackDefense keeps the object that carries it;
  // that is why BuildTrack hands the lock back instead of storing it.
  track.imaLock = lock;
  return track.Object();
}

engine::SceneObject& BuildTrackDefense(engine::World& world, engine::SceneObject* parent) {
  engine::Image* lock = nullptr;
  auto& track = BuildTrack<TrackDefense>(world, parent, "TrackDefense", lock);
  track.imaLock = &lock->Object();
  return track.Object();
}

// A price under an action's button: the gem and the amount.
engine::Text& AddPrice(engine::World& world, engine::Button& action) {
  // A child of the button, so the price moves and disappears together with its action. The "0" is
  // a placeholder until the panel writes the real amount through the returned text.
  engine::SceneObject& price = world.CreateObject("Price", &action.Object());
  price.GetTransform().localPosition = {0.0f, -kPriceGap, 0.0f};
  AddImage(world, price, "Gem", "sprites/icons/icon_gem", {-50.0f, 0.0f, 0.0f}, kPriceGemSize);
  engine::Text& text =
      AddLabel(world, price, "Value", "0", {20.0f, 0.0f, 0.0f}, {120.0f, 50.0f}, kPriceFontSize);
  text.color = kGold;
  return text;
}

engine::Button& AddAction(engine::World& world, engine::SceneObject& parent, const char* name,
                          const char* sprite, float x, const char* label) {
  // Actions share one height and one size, so a caller chooses only the place along the row.
  return AddButton(world, parent, {name, sprite, {x, kActionsY, 0.0f}, kActionSize, label});
}

struct Bar {
  engine::Image* now = nullptr;
  engine::Image* next = nullptr;
};

// A labelled bar; the next level's fill, when asked for, shows paler behind the current one.
Bar AddBar(engine::World& world, engine::SceneObject& parent, const char* label, int index,
           bool withNext) {
  // Bars stack downwards: index 0 lies at -50 and index 1 at -150, each with its label 40 higher.
  const float y = kFirstBarY - kBarSpacing * static_cast<float>(index);
  AddLabel(world, parent, "BarLabel", label, {kDetailX, y + 40.0f, 0.0f}, kLineSize, kLineFontSize);
  engine::Image& frame = AddImage(world, parent, "Bar", "sprites/ui/hud_defence_bar_frame",
                                  {kDetailX, y, 0.0f}, kBarFrameSize);
  Bar bar;
  auto fill = [&](const char* name) {
    engine::Image& image = AddImage(world, frame.Object(), name, "sprites/ui/hud_defence_bar_fill",
                                    kBarFillOffset, kBarFillSize);
    image.fillMethod = engine::FillMethod::Horizontal;
    // Starts empty; the panel sets the amount, from 0 to 1, when an item is shown.
    image.fillAmount = 0.0f;
    return &image;
  };
  if (withNext) {
    // Must be made before the current fill, since later siblings are drawn on top. With 0.4 now
    // and 0.6 at the next level, the pale colour is then seen only between 0.4 and 0.6; in the
    // other order it would wash over the current fill.
    bar.next = fill("NextLevel");
    bar.next->color = kNextLevelFill;
  }
  bar.now = fill("Fill");
  return bar;
}

engine::SceneObject& AddTabPanel(engine::World& world, engine::SceneObject& panel,
                                 const char* name) {
  return world.CreateObject(name, &panel);
}

void BuildGunTab(engine::World& world, engine::SceneObject& panel, MainCode_Weapon& screen) {
  engine::SceneObject& tab = AddTabPanel(world, panel, "PanelWeapon");
  MainPanelWeapon& guns = screen.m_MainPanelWeapon;

  engine::Image& window = AddImage(world, tab, "List", "", kListPosition, kListSize);
  // The window is needed for its area, not its looks, so it is made transparent instead of being
  // left out.
  window.color = kInvisible;
  guns.m_ScrollRect = &window.Object().AddComponent<engine::ScrollView>();
  engine::SceneObject& content = world.CreateObject("Content", &window.Object());
  // The scroll view and the panel share this transform: the entries are put under the very object
  // that scrolling moves.
  guns.m_ScrollRect->content = &content.GetTransform();
  guns.GROUP_CONTAIN = &content.GetTransform();
  guns.fTrackHeight = kRowHeight;
  // The list is cloned from what BuildTrackWeapon makes; the panel keeps only the reference
  // returned here.
  guns.objPrefab = world.RegisterTemplate(kTrackWeaponTemplate, BuildTrackWeapon);

  guns.txtWeaponName = &AddLabel(world, tab, "Name", "", kNamePosition, kNameSize, kNameFontSize);
  guns.txtWeaponName->color = kGold;
  guns.imaWeaponIcon = &AddImage(world, tab, "Icon", "", kIconPosition, kIconBox);
  guns.imaLevelOfWeapon =
      &AddImage(world, tab, "Level", "sprites/armory/level_1", kBadgePosition, kBadgeSize);
  guns.txtUnlocked = &AddLabel(world, tab, "State", "", kStatePosition, kLineSize, kLineFontSize);
  const Bar damage = AddBar(world, tab, "DAMAGE (PALE: NEXT LEVEL)", 0, true);
  guns.imaBarOfDamage = damage.now;
  guns.imaBarOfDamage_NextLevel = damage.next;
  // Only damage has a next-level fill, so the bar is asked for without one and its `next` stays
  // null.
  guns.imaBarOfFireRate = AddBar(world, tab, "FIRE RATE", 1, false).now;
  AddLabel(world, tab, "AmmoLabel", "AMMO", kAmmoPosition + Vector3{-70.0f, 0.0f, 0.0f},
           {140.0f, 50.0f}, kLineFontSize);
  guns.txtAmmo = &AddLabel(world, tab, "Ammo", "", kAmmoPosition + Vector3{60.0f, 0.0f, 0.0f},
                           {140.0f, 50.0f}, kLineFontSize);

  // Upgrade and Buy Ammo stand side by side, centred at 50 and 350. Unlock Now takes the middle at
  // 200 and, being 270 wide, covers part of both, so it has to be shown in place of them and not
  // beside them.
  guns.buUpgrade =
      &AddAction(world, tab, "Upgrade", "sprites/ui/button_orange", kDetailX - 150.0f, "UPGRADE");
  guns.txtPriceToUpgrade = &AddPrice(world, *guns.buUpgrade);
  guns.buBuyAmmo =
      &AddAction(world, tab, "BuyAmmo", "sprites/ui/button_green", kDetailX + 150.0f, "BUY AMMO");
  guns.txtPriceToBuyAmmo = &AddPrice(world, *guns.buBuyAmmo);
  guns.buUnlockNow =
      &AddAction(world, tab, "UnlockNow", "sprites/ui/button_green", kDetailX, "UNLOCK NOW");
  guns.txtPriceToUnlock = &AddPrice(world, *guns.buUnlockNow);
  // Entry 0 is the GUNS tab. The entry must already exist, as this only fills in its panel.
  screen.LIST_PANEL_MANAGER[0].objPanel = &tab;
}

void BuildDefenseTab(engine::World& world, engine::SceneObject& panel, MainCode_Weapon& screen) {
  engine::SceneObject& tab = AddTabPanel(world, panel, "PanelDefense");
  MainPanelDefense& defenses = screen.m_MainPanelDefense;
  engine::Image& list = AddImage(world, tab, "List", "", kListPosition, kListSize);
  list.color = kInvisible;
  engine::SceneObject& content = world.CreateObject("Content", &list.Object());
  // There is no scroll view here, so the content is set by hand at the list's top edge, 330 above
  // its centre, and the entries run down from there.
  content.GetTransform().localPosition = {0.0f, kListSize.y * 0.5f, 0.0f};
  defenses.GROUP_CONTAIN = &content.GetTransform();
  defenses.fTrackHeight = kRowHeight;
  defenses.objPrefab = world.RegisterTemplate(kTrackDefenseTemplate, BuildTrackDefense);

  defenses.txtWeaponName =
      &AddLabel(world, tab, "Name", "", kNamePosition, kNameSize, kNameFontSize);
  defenses.txtWeaponName->color = kGold;
  defenses.imaWeaponIcon = &AddImage(world, tab, "Icon", "", kIconPosition, kIconBox);
  defenses.imaLevelOfDefense =
      &AddImage(world, tab, "Level", "sprites/armory/level_1", kBadgePosition, kBadgeSize);
  defenses.txtUnlockState =
      &AddLabel(world, tab, "State", "", kStatePosition, kLineSize, kLineFontSize);
  const Bar points = AddBar(world, tab, "DEFENCE (PALE: NEXT LEVEL)", 0, true);
  defenses.imaBarOfDefense = points.now;
  defenses.imaBarOfDefenseNextLevel = points.next;
  defenses.buUpgrade =
      &AddAction(world, tab, "Upgrade", "sprites/ui/button_orange", kDetailX - 150.0f, "UPGRADE");
  defenses.txtPriceToUpgrade = &AddPrice(world, *defenses.buUpgrade);
  // Unlike in the gun tab, Unlock Now has a place of its own beside Upgrade, so the two can be on
  // show together.
  defenses.buUnlockNow = &AddAction(world, tab, "UnlockNow", "sprites/ui/button_green",
                                    kDetailX + 150.0f, "UNLOCK NOW");
  defenses.txtPriteToUnlock = &AddPrice(world, *defenses.buUnlockNow);
  // The repair action does nothing in this game, so it is kept out of sight.
  defenses.buFix = &AddAction(world, tab, "Fix", "sprites/ui/button_grey", kDetailX, "FIX");
  defenses.buFix->Object().SetActive(false);
  // Entry 1 is the WALLS tab, as in the order of the names in BuildTabs.
  screen.LIST_PANEL_MANAGER[1].objPanel = &tab;
}

void BuildSupportTab(engine::World& world, engine::SceneObject& panel, MainCode_Weapon& screen) {
  engine::SceneObject& tab = AddTabPanel(world, panel, "PanelSupport");
  MainPanelSupport& supports = screen.m_MainPanelSupport;
  engine::SceneObject& list = world.CreateObject("List", &tab);
  list.GetTransform().localPosition = kListPosition;
  for (int i = 0; i < 4; ++i) {
    engine::World::BuildScope scope(world);  // the entry finds its support when it wakes
    engine::Image& row = Row(world, &list, "TrackSupport");
    // The half row puts a card's centre, not its edge, in its slot: 330 - 130 * 0.5 = 265 for the
    // first, then 135, 5 and -125.
    row.Object().GetTransform().localPosition = {
        0.0f, kListSize.y * 0.5f - kRowHeight * (static_cast<float>(i) + 0.5f), 0.0f};
    auto& button = row.Object().AddComponent<engine::Button>();
    button.targetGraphic = &row;
    auto& track = row.Object().AddComponent<TrackSupport>();
    // Has to be set before the scope ends. The field starts as grenade, so an entry that woke
    // earlier would look up the grenade whatever its row. The two texts are wired within the scope
    // for the same reason: waking writes to them.
    track.eSupport = kSupports[i];
    // The sprite's name is built from the support's own name, so a new support needs an icon named
    // to match.
    AddImage(world, row.Object(), "Icon",
             ("sprites/icons/icon_" + std::string(ToString(kSupports[i]))).c_str(),
             kRowIconPosition, {80.0f, 80.0f})
        .raycastTarget = false;
    track.txtName = &AddLabel(world, row.Object(), "Name", "", kRowNamePosition, kRowNameSize,
                              kRowNameFontSize);
    track.txtCurrentValue = &AddLabel(world, row.Object(), "Count", "", kRowCountPosition,
                                      kRowNameSize, kRowNameFontSize);
    track.txtCurrentValue->color = kGold;
    // The order of adding counts: Init puts the front of this list on show, which is the grenade.
    supports.LIST_TRACK.push_back(&track);
  }
  supports.txtName = &AddLabel(world, tab, "Name", "", kNamePosition, kNameSize, kNameFontSize);
  supports.txtName->color = kGold;
  supports.imaMainIcon = &AddImage(world, tab, "Icon", "", kIconPosition, {170.0f, 170.0f});
  // Takes the place that the level badge has in the other two tabs, since a support shows a count
  // there instead.
  supports.txtValue = &AddLabel(world, tab, "Value", "", kBadgePosition, {200.0f, 90.0f}, 64.0f);
  supports.txtContent = &AddLabel(world, tab, "Content", "", {kDetailX, -40.0f, 0.0f},
                                  {640.0f, 180.0f}, kLineFontSize);
  supports.buBuy = &AddAction(world, tab, "Buy", "sprites/ui/button_green", kDetailX, "BUY");
  supports.txtPriceToBuy = &AddPrice(world, *supports.buBuy);
  // Supports have no levels: the upgrade action is not offered.
  supports.buUpgrade =
      &AddAction(world, tab, "Upgrade", "sprites/ui/button_grey", kDetailX + 300.0f, "UPGRADE");
  supports.buUpgrade->Object().SetActive(false);
  // Entry 2 is the SUPPORTS tab.
  screen.LIST_PANEL_MANAGER[2].objPanel = &tab;
}

void BuildEquipBars(engine::World& world, engine::SceneObject& canvas, MainCode_Weapon& screen) {
  AddLabel(world, canvas, "GunsHeader", "GUNS TO BATTLE", kGunsHeaderPosition, kHeaderSize,
           kHeaderFontSize);
  for (int i = 0; i < kGunSlots; ++i) {
    // Even slots go left and odd ones right, and i / 2 gives the row: slots 0 and 1 lie at x 612.5
    // and 787.5 on y 180, slots 2 and 3 below them on y 5.
    const Vector3 at{kEquipX + (i % 2 == 0 ? -0.5f : 0.5f) * kGunSlotSpacing,
                     kGunSlotsTopY - kGunSlotSpacing * static_cast<float>(i / 2), 0.0f};
    SubWeapon slot;
    slot._button =
        &AddButton(world, canvas, {"SubWeapon", "sprites/ui/hud_gun_slot", at, kGunSlotSize});
    // The icon and the close mark are made at once but transparent, so an empty slot shows only
    // its frame and filling it needs no new objects.
    AddImage(world, slot._button->Object(), "Icon", "", {0.0f, 8.0f, 0.0f}, kSlotIconBox).color =
        kInvisible;
    AddImage(world, slot._button->Object(), "Close", "sprites/ui/button_round_close",
             kSlotClosePosition, kSlotCloseSize)
        .color = kInvisible;
    slot.txtAmmo = &AddLabel(world, slot._button->Object(), "Ammo", "", kSlotAmmoPosition,
                             {140.0f, 40.0f}, 30.0f);
    // The list stores a copy, so the slot's fields must be filled in before this; a later change
    // to `slot` would not reach the list.
    screen.m_mainEquitpedWeapon.LIST_BUTTON_WEAPON_EQUITPED.push_back(slot);
  }
  AddLabel(world, canvas, "DefensesHeader", "WALLS", kDefensesHeaderPosition, kHeaderSize,
           kHeaderFontSize);
  // The same picture the wall slots are built with, so a slot that is emptied again looks as it
  // did at the start.
  screen.m_mainEquitpedDefense.sprEmpty = engine::Sprite("sprites/ui/hud_support_slot");
  for (int i = 0; i < kDefenseSlots; ++i) {
    SubDefense slot;
    // i - 1 centres the three slots on the bar: x is 565, 700 and 835.
    slot._button = &AddButton(
        world, canvas,
        {"SubDefense",
         "sprites/ui/hud_support_slot",
         {kEquipX + kDefenseSlotSpacing * static_cast<float>(i - 1), kDefenseSlotsY, 0.0f},
         kDefenseSlotSize});
    // The size of 1 by 1 is only a placeholder while the slot is empty and the icon unseen.
    AddImage(world, slot._button->Object(), "Icon", "", {}, {1.0f, 1.0f}).color = kInvisible;
    AddImage(world, slot._button->Object(), "Close", "sprites/ui/button_round_close",
             Vector3{46.0f, 46.0f, 0.0f}, kSlotCloseSize)
        .color = kInvisible;
    screen.m_mainEquitpedDefense.LIST_BUTTON_DEFENSE_EQUITPED.push_back(slot);
  }
  screen.buStart = &AddButton(
      world, canvas, {"Start", "sprites/ui/button_play", kStartPosition, kStartSize, "START"});
}

void BuildTabs(engine::World& world, engine::SceneObject& canvas, MainCode_Weapon& screen) {
  // The position in this list is the tab's index in LIST_PANEL_MANAGER, by which the three tab
  // builders attach their panels. Reordering the names alone would open the wrong panel under a
  // label.
  const char* const names[] = {"GUNS", "WALLS", "SUPPORTS"};
  for (int i = 0; i < 3; ++i) {
    MainCode_Weapon::PanelManager tab;
    tab.buPanel = &AddButton(world, canvas,
                             {"Tab",
                              "sprites/ui/tab_on",
                              {kFirstTabX + kTabSpacing * static_cast<float>(i), kTabsY, 0.0f},
                              kTabSize,
                              names[i]});
    // The label's size is not among the values given to AddButton here, so it is changed
    // afterwards. This relies on the button having a child called "Label" with a text on it;
    // nothing is checked on the way.
    tab.buPanel->Object()
        .GetTransform()
        .Find("Label")
        ->Object()
        .GetComponent<engine::Text>()
        ->fontSize = kTabFontSize;
    // Stored without its panel, which does not exist yet; the tab builders add it later.
    screen.LIST_PANEL_MANAGER.push_back(tab);
  }
}

}  // namespace

void BuildWeaponScene(engine::World& world) {
  world.camera.letterbox = result_popup::kMenuLetterbox;
  engine::SceneObject& canvas = world.CreateObject("CanvasWeapon");
  canvas.AddComponent<engine::Canvas>(0);
  // The order of creation is the order of drawing: the picture, the dark shade over it, then
  // everything that must stay bright.
  AddImage(world, canvas, "Background", "sprites/ui/menu_background", {}, kFullCanvas);
  AddImage(world, canvas, "Shade", "", {}, kFullCanvas).color = kBackdropShade;

  // The controller sits on an object of its own outside the canvas. It is made early because the
  // builders below write the widgets they create into its fields.
  auto& screen = world.CreateObject("MainCode_Weapon").AddComponent<MainCode_Weapon>();
  // Levels count from 1 but the list from 0, so the badge of level n is at index n - 1.
  for (int level = 1; level <= kItemLevelCount; ++level)
    screen.LIST_STAR_SPRITE_FOR_WEAPON_LEVEL.emplace_back("sprites/armory/level_" +
                                                          std::to_string(level));
  screen.buBack = &AddButton(world, canvas,
                             {"Back", "sprites/ui/button_round_back", kBackPosition, kRoundSize});
  engine::Image& title =
      AddImage(world, canvas, "Title", "sprites/ui/ribbon_banner", kTitlePosition, kTitleSize);
  AddLabel(world, title.Object(), "Label", "ARMORY", {0.0f, 6.0f, 0.0f}, {420.0f, 70.0f},
           kTitleFontSize)
      .color = kTitleColor;
  BuildBoard(world, canvas, kBoardPosition);

  // Has to come before the three tab builders: it adds the entries 0 to 2 that they fill in, and
  // without them they would index an empty list.
  BuildTabs(world, canvas, screen);
  engine::SceneObject& panel =
      AddImage(world, canvas, "Panel", "sprites/ui/panel_large", kPanelPosition, kPanelSize)
          .Object();
  BuildGunTab(world, panel, screen);
  BuildDefenseTab(world, panel, screen);
  BuildSupportTab(world, panel, screen);
  BuildEquipBars(world, canvas, screen);
}
