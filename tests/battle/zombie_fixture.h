#pragma once

// A battle world for zombies: the battle controller (playing), sounds, the effect pools, a
// support catalogue, the item pictures and the zombie templates. Zombies are released the way the
// wave routine releases them, with hit points set by the test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/enemies/zombie.h"
#include "battle/enemies/zombie_templates.h"
#include "battle/fx/effect_templates.h"
#include "battle/fx/effects.h"
#include "battle/fx/the_object_pooling_manager.h"
#include "battle/fx/the_sprite_manager.h"
#include "battle/gameplay_layout.h"
#include "battle/main_code_gameplay.h"
#include "core/definitions.h"
#include "core/the_event_manager.h"
#include "core/the_weapon_manager.h"
#include "engine/animator.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"
#include "services/the_sound_manager.h"
#include "support/harness.h"

namespace holdline_test {

inline SupportData MakeSupport(TheEnumManager::SUPPORT kind, float range, int damage,
                               float seconds) {
  SupportData support;
  support.ORIGINAL_DATA._support = kind;
  support.fRange = range;
  support.iDamage = damage;
  support.fEffectTime = seconds;
  return support;
}

// Counts the blows that reach the defences.
struct BlowCounter {
  std::vector<float> blows;
  void HandleZombieAttack(float damage) { blows.push_back(damage); }
};

class ZombieWorld : public testing::Test {
 protected:
  using ZOMBIE = TheEnumManager::ZOMBIE;
  using STATUS = TheEnumManager::ZOMBIE_STATUS;
  using SUPPORT = TheEnumManager::SUPPORT;
  using WEAPON = TheEnumManager::WEAPON;
  using POOLING_OBJECT = TheEnumManager::POOLING_OBJECT;

  static constexpr SUPPORT kGrenade = SUPPORT::grenade;
  static constexpr float kSupportRange = 2.0f;

  void SetUp() override {
    ClearEvents();
    harness = std::make_unique<Harness>();
    engine::World& world = World();
    RegisterEffectTemplates(world);
    RegisterZombieTemplates(world);
    {
      engine::World::BuildScope scope(world);
      auto& catalogue = world.CreateObject("TheWeaponManager").AddComponent<TheWeaponManager>();
      catalogue.LIST_WEAPON.emplace_back();  // a non-empty catalogue is not read from files
      catalogue.LIST_SUPPORT = {MakeSupport(SUPPORT::grenade, kSupportRange, 40, 0.0f),
                                MakeSupport(SUPPORT::freeze, kSupportRange, 0, 3.0f),
                                MakeSupport(SUPPORT::poison, kSupportRange, 5, 3.0f),
                                MakeSupport(SUPPORT::big_bomb, kSupportRange, 70, 0.0f)};
      CreateSoundManagerObject(world);
      gameplay = &world.CreateObject("MainCode_Gameplay").AddComponent<MainCode_Gameplay>();
      BuildGameplayHud(world, *gameplay);
      CreateObjectPoolingManagerObject(world);
      CreateSpriteManagerObject(world);
    }
    harness->StepFrames(1);
    TheEventManager::OnZombieAttack.Subscribe<&BlowCounter::HandleZombieAttack>(&blows);
  }

  void TearDown() override {
    harness.reset();
    ClearEvents();
  }

  static void ClearEvents() {
    TheEventManager::OnZombieAttack.Clear();
    TheEventManager::OnZombieBorn.Clear();
    TheEventManager::OnZombieDie.Clear();
    TheEventManager::OnBulletCompleted.Clear();
    TheEventManager::OnSupportCompleted.Clear();
    TheEventManager::OnStartNewWave.Clear();
    TheEventManager::OnShowPopup.Clear();
    TheEventManager::OnHidePopup.Clear();
    TheEventManager::OnChangedWeapon.Clear();
    TheEventManager::OnGameWin.Clear();
    TheEventManager::OnGameover.Clear();
  }

  engine::World& World() { return harness->World(); }

  // A zombie of `kind` taken the way the pools make them: cloned at the parking place, inactive.
  Zombie& MakeZombie(ZOMBIE kind = ZOMBIE::zombie_1) {
    engine::SceneObject& object = World().Instantiate(World().GetTemplate(ZombieTemplateName(kind)),
                                                      Zombie::kParkingPlace, 0.0f);
    object.SetActive(false);
    return *object.GetComponent<Zombie>();
  }

  // Released at `start` with the items given and a body of `body` points (hat and shield points
  // as the items give them), then activated.
  Zombie& Release(engine::Vector2 start = {4.0f, -1.0f}, bool special = false,
                  ZOMBIE kind = ZOMBIE::zombie_1) {
    Zombie& zombie = MakeZombie(kind);
    ReleaseAgain(zombie, start, special);
    return zombie;
  }

  void ReleaseAgain(Zombie& zombie, engine::Vector2 start, bool special = false) {
    zombie.Init(start, special);
    zombie.ITEM_SYSTEM->SetItem(TheEnumManager::HAT_OF_ZOMBIE::NO_HAT);
    zombie.ITEM_SYSTEM->SetItem(TheEnumManager::WEAPON_OF_ZOMBIE::NO_WEAPON);
    zombie.ITEM_SYSTEM->SetItem(TheEnumManager::SHIELD_OF_ZOMBIE::NO_SHIELD);
    zombie.ResetHealth(1, 0);
    zombie.Object().SetActive(true);
  }

  // Sets the points of body, hat and shield (wearing the items that carry points).
  static void SetPoints(Zombie& zombie, float body, float hat = 0.0f, float shield = 0.0f) {
    if (hat > 0.0f) zombie.ITEM_SYSTEM->SetItem(TheEnumManager::HAT_OF_ZOMBIE::Hat_Ong);
    if (shield > 0.0f) zombie.ITEM_SYSTEM->SetItem(TheEnumManager::SHIELD_OF_ZOMBIE::shield_wood);
    ZombieHealth& health = *zombie.HEALTH;
    health.iHP = body;
    health.iItemHat_Hp = hat;
    health.iItemShield_Hp = shield;
    health.iOriginalHp = health.iCurrentTotalHeath = body + hat + shield;
  }

  // Every damage number on the field, in pool order.
  std::vector<std::string> DamageNumbers() {
    std::vector<std::string> texts;
    auto* pool = TheObjectPoolingManager::Instance->GetObjectPooling(POOLING_OBJECT::text_blood);
    for (engine::SceneObject* object : pool->LIST_POOL)
      if (object->ActiveSelf())
        texts.push_back(object->GetComponent<TextValue>()->m_TextMesh->text);
    return texts;
  }

  int ActiveOf(POOLING_OBJECT kind) {
    int count = 0;
    for (engine::SceneObject* object :
         TheObjectPoolingManager::Instance->GetObjectPooling(kind)->LIST_POOL)
      count += object->ActiveSelf() ? 1 : 0;
    return count;
  }

  static void Land(WEAPON weapon, engine::Vector2 point, float range, int damage) {
    TheEventManager::PostEvent_OnBulletCompleted(weapon, point, range, damage);
  }

  std::unique_ptr<Harness> harness;
  MainCode_Gameplay* gameplay = nullptr;
  BlowCounter blows;
};

}  // namespace holdline_test
