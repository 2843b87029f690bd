/*
 * Assembles a battle in a fixed order: the random seed and the recorder come first, then the
 * controller with its HUD and managers, and last the default walls, the soldier and the support
 * manager. Building the HUD fills the panel references in the controller, and the weapon buttons
 * and the support manager are then built on those panels. RegisterGameplayScene makes the
 * templates known and ties the scene's name to a build with a default BattleStart, so a battle
 * started by name draws its own seed and keeps its recording.
 */
#include "battle/gameplay_scene.h"

#include "battle/battle_recorder.h"

#include "battle/arms/button_choose_weapon.h"
#include "battle/arms/defense_systems.h"
#include "battle/arms/gun_templates.h"
#include "battle/arms/item_of_support.h"
#include "battle/arms/soldier.h"
#include "battle/arms/soldier_template.h"
#include "battle/arms/the_support_manager.h"
#include "battle/enemies/the_zombie_manager.h"
#include "battle/enemies/zombie_templates.h"
#include "battle/fx/effect_camera.h"
#include "battle/fx/effect_templates.h"
#include "battle/fx/the_sprite_manager.h"
#include "battle/gameplay_layout.h"
#include "battle/main_code_gameplay.h"
#include "battle/scene/level_templates.h"
#include "core/the_weapon_manager.h"
#include "engine/world.h"

namespace {

constexpr engine::Vector3 kSoldierPosition{-7.5f, -1.2f, 0.0f};

// A default defence has no object of its own: its wall is part of the battlefield's scenery.
void BuildDefaultWalls(engine::World& world) {
  if (!TheWeaponManager::Instance) return;
  for (DefenseData& defense : TheWeaponManager::Instance->LIST_DEFENSE) {
    if (!defense.DATA().bDefault) continue;
    engine::Template wall = world.GetTemplate(defense.bjPrefab);
    if (!wall.Valid()) {
      // A missing template costs only this one wall: the loop goes on with the next defence.
      world.log.Error("DEFENSE: no wall template " + defense.bjPrefab);
      continue;
    }
    world.Instantiate(wall).SetName("DefaultWall");
  }
}

void BuildSoldier(engine::World& world) {
  world.Instantiate(world.GetTemplate(kSoldierTemplate)).GetTransform().localPosition =
      kSoldierPosition;
}

}  // namespace

MainCode_Gameplay& BuildBattleControllerAndManagers(engine::World& world) {
  auto& gameplay = world.CreateObject("MainCode_Gameplay").AddComponent<MainCode_Gameplay>();
  BuildGameplayHud(world, gameplay);
  // PANEL_WEAPON is null until BuildGameplayHud has set it, so the HUD must be built before this
  // dereference.
  BuildWeaponButtons(world, *gameplay.PANEL_WEAPON);
  CreateEffectCameraObject(world);
  CreateObjectPoolingManagerObject(world);
  CreateEffectManagerObject(world);
  CreateZombieManagerObject(world);
  CreateSpriteManagerObject(world);
  return gameplay;
}

// The bars around the battle on a screen of another shape: the dark steel of the HUD's frame.
constexpr engine::Color kBattleLetterbox{0.122f, 0.149f, 0.176f, 1.0f};

void BuildGameplayScene(engine::World& world, const BattleStart& start) {
  world.camera.letterbox = kBattleLetterbox;
  // The battle's random numbers start from a seed of their own, so that it can be played again.
  const std::uint32_t seed =
      start.seed.value_or(static_cast<std::uint32_t>(world.random.Range(1, 1 << 30)));
  // A drawn seed comes from the generator's former state, so the draw has to precede this call;
  // what is built below then draws its numbers from the new seed.
  world.random.Seed(seed);
  auto& recorder = world.CreateObject("BattleRecorder").AddComponent<BattleRecorder>();
  // The recorder gets the seed really in use, whether given or drawn.
  recorder.seed = seed;
  recorder.bKeepFile = start.keepRecording;
  MainCode_Gameplay& gameplay = BuildBattleControllerAndManagers(world);
  BuildDefaultWalls(world);
  BuildSoldier(world);
  CreateSupportManagerObject(world, *gameplay.PANEL_SUPPORT);
}

void RegisterGameplayScene(engine::World& world) {
  RegisterDefenseTemplates(world);
  RegisterZombieTemplates(world);
  RegisterSupportItemTemplates(world);
  RegisterGunTemplates(world);
  RegisterEffectTemplates(world);
  RegisterSoldierTemplate(world);
  RegisterLevelTemplates(world);
  world.RegisterScene(kGameplayScene, [](engine::World& w) { BuildGameplayScene(w); });
}
