/*
 * Runs the armory screen: it sets up the tabs, panels and equip bars and handles leaving for the
 * map or the battle. Awake claims Instance before Start builds the panels, because they look each
 * other up through it. Start fills the equip bars last, since filling the gun bar raises events
 * that the list entries answer.
 */
#include "menus/armory/main_code_weapon.h"

#include "core/the_data_manager.h"
#include "core/the_weapon_manager.h"
#include "engine/world.h"
#include "menus/armory/armory_purse.h"
#include "menus/popups/popup_actions.h"
#include "menus/popups/the_ui_manager.h"

namespace {

using SOUND = TheSoundManagerEnums::SOUND;
using SCENE = TheUiManagerEnums::SCENE;
using POP_UP = TheUiManagerEnums::POP_UP;
using namespace popup_actions;

}  // namespace

void MainCode_Weapon::Awake() {
  instanceClaim_.Claim();
  if (TheUiManager::Instance) TheUiManager::Instance->SetCameraForPopupCanvas(GetWorld().camera);
}

void MainCode_Weapon::Start() {
  Init_PanelManager();
  for (engine::Button* button : {buBack, buStart})
    button->AddListener([this, button] { SetButton(*button); });
  m_MainPanelWeapon.Init(GetWorld());
  m_MainPanelDefense.Init(GetWorld());
  m_MainPanelSupport.Init();
  SetupEquipList();
}

void MainCode_Weapon::Update() {
  TheUiManager* ui = TheUiManager::Instance;
  // Without a UI manager the Back key does nothing here.
  if (!GetWorld().input.KeyDown(engine::Key::Back) || !ui) return;
  // Back closes the popup on top first, then leaves for the map.
  if (ui->BackClosesTopmost()) return;
  SetButton(*buBack);
}

void MainCode_Weapon::OnDisable() {
  if (TheDataManager::Instance) TheDataManager::Instance->SaveDataPlayer();
}

void MainCode_Weapon::OnDestroy() {
  instanceClaim_.Release();
}

void MainCode_Weapon::Init_PanelManager() {
  for (PanelManager& tab : LIST_PANEL_MANAGER)
    tab.Init(*this);
  // Follows the loop because it moves the buttons: Init must record their original positions
  // first. front() needs at least one tab.
  LIST_PANEL_MANAGER.front().ButtonThis(*this);
  if (TheDataManager::TutorialUnfinished(TheTutorialManagerEnums::TUTORIAL::weapon)) {
    // Starts at 1 so that the first tab, selected above, stays usable during the tutorial.
    for (std::size_t i = 1; i < LIST_PANEL_MANAGER.size(); ++i)
      LIST_PANEL_MANAGER[i].buPanel->SetInteractable(false);
  }
}

void MainCode_Weapon::SetupEquipList() {
  // A copy: equipping a gun again appends to the list being read.
  const std::vector<GunData*> equipped = TheWeaponManager::Instance->LIST_EQUIPED_WEAPON;
  for (GunData* gun : equipped)
    m_mainEquitpedWeapon.AddEquipedWeapon(gun);
  // Adding a defence raises no event and leaves LIST_DEFENSE alone, so this loop needs no copy.
  for (DefenseData& defense : TheWeaponManager::Instance->LIST_DEFENSE)
    if (defense.DATA().bEquiped) m_mainEquitpedDefense.AddEquipedDefense(&defense);
}

// The Back key comes through here too, so the gate also holds for it.
void MainCode_Weapon::SetButton(engine::Button& button) {
  if (!armory::Gated()) return;
  if (&button == buBack) {
    Play(SOUND::ui_click_back);
    LoadScene(SCENE::LevelSelection);
  } else if (&button == buStart) {
    Play(SOUND::ui_click_next);
    Play(SOUND::sfx_zombie_gruzz_boss);
    LoadScene(SCENE::Gameplay);
  }
}

void MainCode_Weapon::PanelManager::Init(MainCode_Weapon& screen) {
  vOriginalPosOfButton = buPanel->Object().GetTransform().localPosition;
  // The listener keeps this tab's address, so LIST_PANEL_MANAGER must not be resized after this.
  buPanel->AddListener([this, &screen] { ButtonThis(screen); });
}

void MainCode_Weapon::PanelManager::ButtonThis(MainCode_Weapon& screen) {
  Play(SOUND::ui_click_next);
  for (PanelManager& tab : screen.LIST_PANEL_MANAGER) {
    const bool selected = &tab == this;
    armory::ImageOf(*tab.buPanel).color = selected ? engine::Color::White() : kUnselectedTab;
    // Starts from the recorded position, so repeated switches do not add up. kRaisedTab is 0.15 *
    // 108 = 16.2: a tab recorded at y = 300 stands at 316.2 unselected and at 300 selected.
    tab.buPanel->Object().GetTransform().localPosition =
        tab.vOriginalPosOfButton + engine::Vector3{0.0f, selected ? 0.0f : kRaisedTab, 0.0f};
    tab.objPanel->SetActive(selected);
  }
}
