/*
 * Runs the screen on which earned stars are allotted to upgrades. A pressed button hands itself to
 * the information board, which looks up the upgrade's data and shows it; Equip or Remove then
 * changes that data, redraws the board, the button and the star total, and saves. The free stars
 * are worked out from the data and upgrade managers whenever they are needed, so there is no
 * stored balance to keep in step. Buttons and board find the screen through its Instance, which
 * Awake claims before the Start methods use it.
 */
#include "menus/upgrades/main_code_upgrade.h"

#include <string>

#include "core/the_data_manager.h"
#include "core/the_upgrade_manager.h"
#include "engine/world.h"
#include "menus/popups/popup_actions.h"
#include "menus/popups/the_ui_manager.h"

namespace {

using SOUND = TheSoundManagerEnums::SOUND;
using SCENE = TheUiManagerEnums::SCENE;
using POP_UP = TheUiManagerEnums::POP_UP;
using KIND = TheEnumManager::KIND_OF_UPGRADE;
using namespace popup_actions;

const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// Gives null when there is no upgrade manager, so callers test the result before using it.
UpgradeData* UpgradeOf(KIND kind) {
  return TheUpgradeManager::Instance ? TheUpgradeManager::Instance->GetUpgrade(kind) : nullptr;
}

// Counts as 0 without a data manager, as StarsEquipped does without an upgrade manager; with
// neither, the total reads "0/0".
int StarsEarned() {
  return TheDataManager::Instance ? TheDataManager::Instance->THE_DATA_PLAYER.GetTotalStar() : 0;
}

int StarsEquipped() {
  return TheUpgradeManager::Instance ? TheUpgradeManager::Instance->GetTotalStarEquied() : 0;
}

void Save() {
  if (TheDataManager::Instance) TheDataManager::Instance->SaveDataPlayer();
}

// The cast is unchecked: the button's targetGraphic must be set and must be an Image.
engine::Image& ImageOf(engine::Button& button) {
  return *static_cast<engine::Image*>(button.targetGraphic);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The buttons

void ButtonUpgrade::Start() {
  buThis->AddListener([this] { ClickMe(); });
  Init();
  // The board opens on the zombies' slowdown.
  if (eUpgrade == KIND::zombie_all_speed10) Invoke([this] { ClickMe(); }, kFirstSelectionDelay);
}

// Runs at Start and again from the board after each change, so it reads the equipped state afresh
// and picks the coloured or the grey icon.
void ButtonUpgrade::Init() {
  const UpgradeData* upgrade = UpgradeOf(eUpgrade);
  if (!upgrade) return;
  txtValue->text = std::to_string(upgrade->iStar);
  ImageOf(*buThis).sprite =
      engine::Sprite(upgrade->bEQUIPED() ? upgrade->sprIcon : upgrade->sprIcon_gray);
  if (MainCode_Upgrade::Instance) imaStar->sprite = MainCode_Upgrade::Instance->sprStar;
}

void ButtonUpgrade::ClickMe() {
  MainCode_Upgrade* screen = MainCode_Upgrade::Instance;
  if (!screen) return;
  Play(SOUND::ui_click_next);
  screen->m_BoardInfo.Show(*this);
  // The local position can be copied as it is because the ring and the buttons have the same
  // parent, the grid object.
  screen->tranOfYellowCirle->localPosition = GetTransform().localPosition;
}

// ---------------------------------------------------------------------------------------------
// The board

void MainCode_Upgrade::BoardInfo::Show(ButtonUpgrade& button) {
  m_ButtonUpgrade = &button;
  // Show runs on each selection and again after each change, so the old listeners go first;
  // otherwise one press would act several times. Clearing them before the data test also means an
  // upgrade without data leaves both buttons doing nothing.
  buReset->RemoveAllListeners();
  buUpgrade->RemoveAllListeners();
  DATA = UpgradeOf(button.eUpgrade);
  if (!DATA) return;
  buReset->AddListener([this] { SetButton(*buReset); });
  buUpgrade->AddListener([this] { SetButton(*buUpgrade); });
  txtValueStar->text = std::to_string(DATA->iStar);
  txtName->text = DATA->strName;
  txtContent->text = DATA->strContent;
  imaStar->sprite = MainCode_Upgrade::Instance->sprStar;
  const bool equipped = DATA->bEQUIPED();
  imaIcon->sprite = engine::Sprite(equipped ? DATA->sprIcon : DATA->sprIcon_gray);
  // Grey is only a look: the button keeps its listener, and SetButton answers the press with the
  // refusal sound.
  ImageOf(*buUpgrade).color = equipped ? kGrey : engine::Color::White();
  ImageOf(*buReset).color = equipped ? engine::Color::White() : kGrey;
  if (txtFreeStars)
    txtFreeStars->text = "FREE STARS: " + std::to_string(MainCode_Upgrade::FreeStars());
}

void MainCode_Upgrade::BoardInfo::SetButton(engine::Button& button) {
  if (!DATA) return;
  if (&button == buReset) {
    if (!DATA->bEQUIPED()) {
      Play(SOUND::ui_cannot);
      return;
    }
    Play(SOUND::ui_click_next);
    DATA->Remove();
  } else if (&button == buUpgrade) {
    if (DATA->bEQUIPED()) {
      Play(SOUND::ui_cannot);
      return;
    }
    // With 10 stars earned and 8 in equipped upgrades, 2 are free: an upgrade costing 3 is refused
    // with a note, one costing 2 is accepted and leaves 0.
    if (MainCode_Upgrade::FreeStars() < DATA->iStar) {
      Play(SOUND::ui_cannot);
      ShowNote(NoteEnums::NOTE::no_enought_star_to_upgrade);
      return;
    }
    Play(SOUND::ui_click_next);
    DATA->Upgrade();
  }
  // Reached only after a real change, since the refusals return earlier without redrawing or
  // saving. The data has already changed here, so the redraws show the new state.
  Show(*m_ButtonUpgrade);
  m_ButtonUpgrade->Init();
  MainCode_Upgrade::Instance->UpdateTextStar();
  Save();
}

// ---------------------------------------------------------------------------------------------
// The screen

void MainCode_Upgrade::Awake() {
  instanceClaim_.Claim();
  if (TheUiManager::Instance) TheUiManager::Instance->SetCameraForPopupCanvas(GetWorld().camera);
}

void MainCode_Upgrade::Start() {
  buBack->AddListener([this] { SetButton(*buBack); });
  UpdateTextStar();
}

void MainCode_Upgrade::Update() {
  TheUiManager* ui = TheUiManager::Instance;
  if (!GetWorld().input.KeyDown(engine::Key::Back) || !ui) return;
  // Back closes the popup on top first, then leaves for the map.
  if (ui->BackClosesTopmost()) return;
  // Goes through the same path as the Back button, so the key gives the same sound and the same
  // destination.
  SetButton(*buBack);
}

void MainCode_Upgrade::OnDisable() {
  Save();
}

void MainCode_Upgrade::OnDestroy() {
  instanceClaim_.Release();
}

int MainCode_Upgrade::FreeStars() {
  return StarsEarned() - StarsEquipped();
}

void MainCode_Upgrade::UpdateTextStar() {
  txtStar_Yellow->text = std::to_string(StarsEquipped()) + "/" + std::to_string(StarsEarned());
}

void MainCode_Upgrade::SetButton(engine::Button& button) {
  if (&button == buBack) {
    Play(SOUND::ui_click_next);
    LoadScene(SCENE::LevelSelection);
  }
}
