#pragma once

// Owner of the player record: creates it for a new game, loads it from and saves it to the
// save file, binds the item catalogues to it at start, resets the game, and keeps the authored
// rewards and settings. One instance for the whole run: it survives scene changes, and a second
// copy (from a reloaded Menu scene) destroys its own object.
//
// Start-up runs in Start, after every manager of the Menu scene has awoken, so the catalogues
// are loaded before they are bound. A save file that exists but cannot be read is moved aside
// as "PlayerData.xml.unreadable-YYYYMMDD-HHMMSS", an error is logged, and a new game starts.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/definitions.h"
#include "core/save_file.h"
#include "core/the_player_data.h"
#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/run_instance.h"
#include "engine/world.h"

class TheDataManager final : public engine::Behaviour, public TheDataManagerEnums {
 public:
  static inline TheDataManager* Instance = nullptr;

  // Preference that marks an installation which has started before; without it an old save
  // file is not picked up.
  static constexpr const char* kFirstTimeKey = "firsttime";
  static constexpr engine::Vector3 kTutorialPosition{0.0f, 0.0f, -2.0f};

  MODE eMode = MODE::Release;
  InfoGame GAME_INFO;
  PriceUnitConfig PRICE_CONFIG;
  int TOTAL_LEVEL_IN_GAME = 45;
  ThePlayerData THE_DATA_PLAYER;
  std::string PATH_OF_PLAYER_DATA_XML;
  std::vector<RewardData> LIST_REWARD;

  // Hooks of the tutorial, which a later layer provides. The template cloned for a player
  // without stars (while it is empty, no tutorial is created), and the object of the running
  // tutorial manager, if any, which a reset destroys.
  engine::Template prefabTUTORIAL_SYSTEM;
  std::function<engine::SceneObject*()> findTutorialSystem;
  // The running tutorial's input gate: whether a touch may act now. Without a tutorial every
  // touch may.
  std::function<bool()> isCheckRightInput;
  // Whether the running tutorial has that part still to come. Without a tutorial, none has.
  std::function<bool(TheTutorialManagerEnums::TUTORIAL)> isTutorialUnfinished;
  // Loads the Menu scene through the popup manager's fading loader (installed by
  // TheUiManager), which does nothing while a load is under way. Without it a reset loads the
  // scene directly.
  std::function<void()> loadMenuScene;

  void Awake() override;
  void Start() override;
  // A phone may end a game in the background without a word: leaving it saves at once.
  void Update() override;
  void OnDestroy() override;

  // Starts the data: a new-game record, the save file loaded (or a new one written), the
  // catalogues bound, and the tutorial for a player without stars.
  void Init();
  // Writes the player record to the save file; false when it could not (the old file stays).
  // Does nothing without a path.
  bool SaveDataPlayer();
  // Why the last save failed; empty once a save has succeeded again.
  const std::string& SaveProblem() const { return saveProblem_; }
  // Erases all progress and settings and restarts at the Menu scene.
  void ResetGame();
  // Stars earned by winning on the current difficulty (1, 2 or 3); -1 for any other value.
  int CalculateStar() const;
  // The first reward record of that kind, or nullptr.
  RewardData* GetReward(TheEnumManager::REWARD reward);

  // The one place every gated button and battle touch asks first: false while a tutorial step
  // wants another control.
  static bool TutorialAllowsInput() {
    return !Instance || !Instance->isCheckRightInput || Instance->isCheckRightInput();
  }
  static bool TutorialUnfinished(TheTutorialManagerEnums::TUTORIAL tutorial) {
    return Instance && Instance->isTutorialUnfinished && Instance->isTutorialUnfinished(tutorial);
  }

 private:
  engine::InstanceClaim<TheDataManager> instanceClaim_{Instance, *this};
  void LoadDataPlayer();
  void SetAsideOldFileOnFirstStart();
  bool SetAside(const std::filesystem::path& file, std::string_view label, const std::string& what);
  bool FallBackToTheBackup(SaveFileState mainState);
  void ReportCorrections(const std::filesystem::path& file,
                         const std::vector<std::string>& corrections);
  void BindCatalogues();
  void CreateTutorialSystem();
  std::filesystem::path SavePath() const { return PATH_OF_PLAYER_DATA_XML; }

  std::string key_;
  std::string saveProblem_;
  std::string savedRecord_;  // the record the save file holds, as this run last wrote it
  std::filesystem::path savedPath_;
};
