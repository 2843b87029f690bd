/*
 * Registers the scenes, requests the menu and applies optional development settings. StartHoldline
 * only queues work: the menu is built when the world's first frame ends. A development object then
 * checks each frame for the data manager, writes the chosen values into the player record and may
 * request another scene. The house ads get a callback through which they read the battle's state.
 */
#include "game/holdline_game.h"

#include "battle/gameplay_scene.h"
#include "battle/state/battle_state.h"
#include "core/the_data_manager.h"
#include "engine/world.h"
#include "menus/armory/main_code_weapon.h"
#include "menus/main_code_menu.h"
#include "menus/map/main_code_level_selection.h"
#include "menus/popups/the_ui_manager.h"
#include "menus/upgrades/main_code_upgrade.h"
#include "services/house_ads.h"

namespace {

constexpr const char* kMenuScene = "Menu";

// Applies a development start once the data manager has loaded the player record. It lives
// across the first scene change and goes away when done.
class DevelopmentStart final : public engine::Behaviour {
 public:
  explicit DevelopmentStart(HoldlineStart start) : start_(std::move(start)) {}

  void Update() override {
    TheDataManager* data = TheDataManager::Instance;
    // Returning leaves the object alive, so the check is repeated next frame until the data
    // manager has started.
    if (!data || !data->HasStarted()) return;
    if (start_.debugMode) data->eMode = TheDataManager::MODE::Debug;
    // The option counts from 1 and the record from 0: level 5 is stored as 4.
    if (start_.level) data->THE_DATA_PLAYER.iCurrentLevel = *start_.level - 1;
    if (start_.difficulty) data->THE_DATA_PLAYER.CURRENT_DIFFICUFT = *start_.difficulty;
    TheUiManager::SCENE scene;
    // The menu is already the scene StartHoldline asked for, so naming it requests no second load.
    if (start_.scene != kMenuScene && TryParse(start_.scene, scene)) {
      if (GetWorld().HasScene(start_.scene)) {
        // LoadScene only stores a name in the world, so the UI manager's idea of the current scene
        // is set separately.
        TheUiManager::Instance->CURRENT_SCENE = scene;
        GetWorld().LoadScene(start_.scene);
      } else {
        GetWorld().log.Error("Scene \"" + start_.scene + "\" is not part of this build.");
      }
    }
    // Reached whether or not a scene was requested, so the settings are applied once.
    GetWorld().Destroy(Object());
  }

 private:
  HoldlineStart start_;
};

// The house ads hold a full-screen card back over a battle paused early; the battle's play time
// is known only up here, where the battle and the ads meet.
void PaceHouseAdsByTheBattle(engine::World& world) {
  engine::SceneObject* ads = world.Find("TheAdsManager");
  engine::Transform* house = ads ? ads->GetTransform().Find("HouseAds") : nullptr;
  // Without either object no callback is installed.
  if (!house) return;
  // Captures nothing and looks the battle up at each call, so it never holds on to one that has
  // ended. No value means there is no battle or it is not paused.
  house->Object().GetComponent<HouseAds>()->pacing.pausedBattlePlay = []() -> std::optional<float> {
    const BattleState* battle = BattleState::Current();
    if (!battle || battle->eGameStatus != BattleState::GAME_STATUS::pause) return std::nullopt;
    return battle->fPlayedSeconds;
  };
}

}  // namespace

void RegisterHoldlineScenes(engine::World& world) {
  world.RegisterScene(kMenuScene, BuildMenuScene);
  // Keyed by the enum's text, the same form in which DevelopmentStart passes its scene name to
  // HasScene.
  world.RegisterScene(std::string(ToString(TheUiManager::SCENE::LevelSelection)),
                      BuildLevelSelectionScene);
  world.RegisterScene(std::string(ToString(TheUiManager::SCENE::Weapon)), BuildWeaponScene);
  world.RegisterScene(std::string(ToString(TheUiManager::SCENE::Upgrade)), BuildUpgradeScene);
  RegisterGameplayScene(world);
}

void StartHoldline(engine::World& world, const HoldlineStart& start) {
  RegisterHoldlineScenes(world);
  world.LoadScene(kMenuScene);
  PaceHouseAdsByTheBattle(world);
  const bool plainStart = (start.scene.empty() || start.scene == kMenuScene) && !start.debugMode &&
                          !start.level && !start.difficulty;
  if (plainStart) return;
  engine::SceneObject& developer = world.CreateObject("DevelopmentStart");
  developer.KeepAcrossScenes();
  developer.AddComponent<DevelopmentStart>(start);
}
