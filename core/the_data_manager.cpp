#include "core/the_data_manager.h"

#include <algorithm>
#include <system_error>

#include "core/catalogues.h"
#include "core/save_crypto.h"
#include "core/save_file.h"
#include "core/save_xml.h"
#include "core/the_upgrade_manager.h"
#include "core/the_weapon_manager.h"
#include "engine/files.h"

namespace fs = std::filesystem;

void TheDataManager::Awake() {
  if (!instanceClaim_.ClaimForTheRun()) return;
  if (LIST_REWARD.empty()) {
    const engine::Resources& resources = GetWorld().resources;
    GAME_INFO = LoadInfoGame(resources);
    PRICE_CONFIG = LoadPriceUnitConfig(resources);
    LIST_REWARD = LoadRewards(resources);
  }
}

void TheDataManager::Start() {
  if (Instance == this) Init();
}

void TheDataManager::OnDestroy() {
  if (Instance != this) return;
  SaveDataPlayer();
  instanceClaim_.Release();
}

void TheDataManager::Init() {
  THE_DATA_PLAYER = ThePlayerData();
  // The data directory is the one the engine keeps its preferences in; without one (a world
  // living in memory only) nothing is saved.
  const fs::path dataDir = GetWorld().preferences.File().parent_path();
  PATH_OF_PLAYER_DATA_XML = dataDir.empty() ? std::string() : SaveFilePath(dataDir).string();
  key_ = TheEncryptionManager::KEY_FOR_ENCRYPTION();
  if (TheEncryptionManager::IsKeyOverrideTooShort()) {
    GetWorld().log.Warning(std::string("SERIALZER: ") + TheEncryptionManager::kKeyVariable +
                           " is shorter than 16 bytes and is ignored");
  }
  LoadDataPlayer();
  BindCatalogues();
  if (THE_DATA_PLAYER.GetTotalStar() == 0) CreateTutorialSystem();
}

void TheDataManager::LoadDataPlayer() {
  GetWorld().log.Debug("SERIALZER: PATH OF PLAYER DATA: " + PATH_OF_PLAYER_DATA_XML);
  if (PATH_OF_PLAYER_DATA_XML.empty()) return;
  engine::RemoveLeftoverTemporaries(SavePath());
  SetAsideOldFileOnFirstStart();
  LoadedSaveFile loaded = ReadSaveFile(SavePath(), key_);
  if (loaded.state == SaveFileState::readable) {
    THE_DATA_PLAYER = std::move(loaded.data);
    ReportCorrections(SavePath(), loaded.corrections);
    GetWorld().log.Debug("SERIALZER: GET PLAYER DATA DONE!");
    return;
  }
  if (loaded.state == SaveFileState::unreadable &&
      !SetAside(SavePath(), "unreadable",
                std::string(kSaveFileName) + " cannot be read (" + loaded.error + ")"))
    return;
  if (!FallBackToTheBackup(loaded.state)) {
    if (loaded.state == SaveFileState::unreadable)
      GetWorld().log.Error(std::string("SERIALZER: ") + kSaveFileName +
                           " could not be read and there is no good backup: a new game starts");
  }
  SaveDataPlayer();
}

// A fresh installation, or one whose preferences were cleared, never picks up an old file; the
// file is kept aside all the same. A preferences file that is there but cannot be read is not a
// fresh installation: the save stays and the preferences are made anew.
void TheDataManager::SetAsideOldFileOnFirstStart() {
  engine::Preferences& preferences = GetWorld().preferences;
  if (preferences.GetInt(kFirstTimeKey, 0) != 0) return;
  preferences.SetInt(kFirstTimeKey, 1);  // written at once
  if (preferences.FileWasThere()) {
    GetWorld().log.Warning(
        "SERIALZER: the preferences could not be read; the save is kept and "
        "the preferences are made anew");
    return;
  }
  std::error_code code;
  if (!fs::exists(SavePath(), code)) return;
  SetAside(SavePath(), "first-start",
           std::string(kSaveFileName) + " was left there before this installation's first start");
}

// The file is kept for whoever wants to look at it; if it cannot even be moved, this run saves
// nothing rather than overwrite it.
bool TheDataManager::SetAside(const fs::path& file, std::string_view label,
                              const std::string& what) {
  std::string error;
  const std::optional<fs::path> aside =
      engine::MoveAside(file, label, std::chrono::system_clock::now(), error);
  if (!aside) {
    GetWorld().log.Error("SERIALZER: " + what + " nor moved aside (" + error +
                         "); a new game starts and is not saved");
    PATH_OF_PLAYER_DATA_XML.clear();
    return false;
  }
  GetWorld().log.Error("SERIALZER: " + what + "; it was moved aside as " +
                       aside->filename().string());
  return true;
}

void TheDataManager::ReportCorrections(const fs::path& file,
                                       const std::vector<std::string>& corrections) {
  if (corrections.empty()) return;
  std::string said;
  for (const std::string& correction : corrections)
    said += (said.empty() ? "" : "; ") + correction;
  GetWorld().log.Warning("SERIALZER: " + file.filename().string() + ": " + said +
                         "; those values were brought into range");
}

// The main file is missing or was set aside: the previous good save takes its place.
bool TheDataManager::FallBackToTheBackup(SaveFileState mainState) {
  const fs::path backup = BackupPathFor(SavePath());
  LoadedSaveFile loaded = ReadSaveFile(backup, key_);
  if (loaded.state != SaveFileState::readable) return false;
  THE_DATA_PLAYER = std::move(loaded.data);
  ReportCorrections(backup, loaded.corrections);
  GetWorld().log.Warning(std::string("SERIALZER: ") + kSaveFileName +
                         (mainState == SaveFileState::missing ? " is missing" : " was unreadable") +
                         "; the game goes on from " + backup.filename().string());
  return true;
}

void TheDataManager::BindCatalogues() {
  if (TheWeaponManager::Instance) {
    TheWeaponManager::Instance->Init(THE_DATA_PLAYER, PRICE_CONFIG, [this] { SaveDataPlayer(); });
  }
  if (TheUpgradeManager::Instance) TheUpgradeManager::Instance->Init(THE_DATA_PLAYER);
}

void TheDataManager::CreateTutorialSystem() {
  if (!prefabTUTORIAL_SYSTEM.Valid()) return;
  GetWorld().Instantiate(prefabTUTORIAL_SYSTEM, kTutorialPosition, 0.0f);
}

void TheDataManager::Update() {
  if (Instance == this && GetWorld().input.LeftTheGame()) SaveDataPlayer();
}

bool TheDataManager::SaveDataPlayer() {
  if (PATH_OF_PLAYER_DATA_XML.empty()) return false;
  // A record the file already holds is not written again (the many save points of a battle's
  // end often find nothing new): no disk flush, and the backup stays one step behind.
  std::string record = PlayerDataToXml(THE_DATA_PLAYER);
  std::error_code ignored;
  if (record == savedRecord_ && SavePath() == savedPath_ &&
      fs::is_regular_file(SavePath(), ignored))
    return true;
  std::string error;
  if (!WriteSaveFile(SavePath(), THE_DATA_PLAYER, key_, error)) {
    GetWorld().log.Error("SERIALZER: SAVE FAILED: " + error);
    saveProblem_ = error;
    savedRecord_.clear();
    return false;
  }
  savedRecord_ = std::move(record);
  savedPath_ = SavePath();
  saveProblem_.clear();
  GetWorld().log.Debug("SERIALZER: SAVE DONE!!!!");
  return true;
}

void TheDataManager::ResetGame() {
  engine::World& world = GetWorld();
  if (engine::SceneObject* tutorial = findTutorialSystem ? findTutorialSystem() : nullptr) {
    world.Destroy(tutorial);
  }
  world.preferences.DeleteAll();  // also the sound and music settings
  std::error_code ignored;
  if (!PATH_OF_PLAYER_DATA_XML.empty()) fs::remove(SavePath(), ignored);
  Init();
  if (loadMenuScene) {
    loadMenuScene();
  } else if (!world.SceneChangePending()) {
    world.LoadScene(std::string(ToString(TheUiManagerEnums::SCENE::Menu)));
  }
}

int TheDataManager::CalculateStar() const {
  switch (THE_DATA_PLAYER.CURRENT_DIFFICUFT) {
    case TheEnumManager::DIFFICUFT::easy:
    case TheEnumManager::DIFFICUFT::normal:
    case TheEnumManager::DIFFICUFT::nightmare:
      return static_cast<int>(THE_DATA_PLAYER.CURRENT_DIFFICUFT) + 1;
  }
  return -1;
}

RewardData* TheDataManager::GetReward(TheEnumManager::REWARD reward) {
  const auto found = std::find_if(LIST_REWARD.begin(), LIST_REWARD.end(),
                                  [reward](const RewardData& r) { return r.eReward == reward; });
  return found == LIST_REWARD.end() ? nullptr : &*found;
}
