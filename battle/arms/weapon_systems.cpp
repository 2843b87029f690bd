/*
 * Clones the hand object of each equipped gun and later puts one of them in the soldier's hand.
 * Init fills the list and has to come before ChooseWeapon, which makes the matching entry current,
 * announces it and then copies the gun's figures into its hand component.
 */
#include "battle/arms/weapon_systems.h"

#include <string>

#include "battle/arms/hand_of_weapon.h"
#include "core/definitions.h"
#include "core/the_event_manager.h"
#include "engine/world.h"
#include "services/the_analytics_manager.h"

void HandMount::Hold(engine::SceneObject& gun) const {
  engine::Transform& transform = gun.GetTransform();
  // Parenting comes first, because the position and rotation set next are relative to the body.
  transform.SetParent(body, false);
  transform.localPosition = position;
  transform.localRotation = 0.0f;
}

WeaponSystems::Weapon::Weapon(GunData& gun, const HandMount& hand, engine::World& world)
    : GUN_DATA(&gun) {
  Init(hand, world);
}

void WeaponSystems::Weapon::Init(const HandMount& hand, engine::World& world) {
  objHandWeapon = &world.Instantiate(world.GetTemplate(GUN_DATA->objPrefabHand));
  objHandWeapon->SetActive(false);
  hand.Hold(*objHandWeapon);
}

void WeaponSystems::Init(const std::vector<GunData*>& guns, const HandMount& hand,
                         engine::World& world) {
  for (GunData* gun : guns) {
    // A gun without its hand template is an authoring fault; the battle goes on without it.
    if (!world.GetTemplate(gun->objPrefabHand).Valid()) {
      world.log.Error("WEAPON: no hand template " + gun->objPrefabHand);
      continue;
    }
    LIST_WEAPON.emplace_back(*gun, hand, world);
  }
}

void WeaponSystems::ChooseWeapon(TheEnumManager::WEAPON weapon) {
  for (Weapon& entry : LIST_WEAPON) {
    if (entry.GUN_DATA->DATA().eWeapon != weapon) {
      entry.objHandWeapon->SetActive(false);
      // The loop goes on after the match as well, so guns later in the list are also put away.
      continue;
    }
    entry.objHandWeapon->SetActive(true);
    CURRENT_WEAPON = entry.objHandWeapon->GetComponent<HandOfWeapon>();
    CURRENT_GUN_DATA = entry.GUN_DATA;
    // Listeners see the new gun but the fields copied below still hold the previous values.
    TheEventManager::Weapon_OnChangedWeapon(CURRENT_GUN_DATA);
    // A hand object without a HandOfWeapon still becomes visible and is announced, but there is
    // nothing to copy the figures into.
    if (CURRENT_WEAPON) {
      const GunData& gun = *CURRENT_GUN_DATA;
      CURRENT_WEAPON->fTimeloadOfBullet = gun.fTimeloadOrBullet;
      // The damage is worked out for the gun's level at this moment and stored as a plain number.
      CURRENT_WEAPON->iDamageOfGun = gun.GetDamage(gun.DATA().eLevel);
      CURRENT_WEAPON->fRangeOfGBullet = gun.fRangeOfBullet;
      CURRENT_WEAPON->sprBullet = engine::Sprite(gun.sprBullet);
      CURRENT_WEAPON->vScaleOfBullet = {gun.vScaleOfBullet.x, gun.vScaleOfBullet.y, 0.0f};
    }
    if (TheAnalyticsManager::Instance)
      TheAnalyticsManager::Instance->PostEvent_UsedWeapon(std::string(ToString(weapon)));
  }
}
