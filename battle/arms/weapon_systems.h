#pragma once

// The guns the soldier carries into a battle: one clone of each equipped gun's hand template,
// made once per battle and switched only by activating one and deactivating the others, so
// every gun keeps its magazine, cooldown and reload while it is out of hand.

#include <vector>

#include "core/vocabulary.h"
#include "engine/math.h"

namespace engine {
class SceneObject;
class Transform;
class World;
}  // namespace engine

class GunData;
class HandOfWeapon;

// Where the soldier holds a gun: the part of his body it hangs on and its place there.
struct HandMount {
  engine::Transform* body = nullptr;
  engine::Vector3 position;

  // Hangs the gun there, unturned.
  void Hold(engine::SceneObject& gun) const;
};

class WeaponSystems {
 public:
  struct Weapon {
    GunData* GUN_DATA = nullptr;
    engine::SceneObject* objHandWeapon = nullptr;

    // Clones the gun's hand template, inactive, onto the soldier's body.
    Weapon(GunData& gun, const HandMount& hand, engine::World& world);
    void Init(const HandMount& hand, engine::World& world);
  };

  GunData* CURRENT_GUN_DATA = nullptr;
  HandOfWeapon* CURRENT_WEAPON = nullptr;
  std::vector<Weapon> LIST_WEAPON;

  // One entry per gun, in list order; no gun is in hand afterwards.
  void Init(const std::vector<GunData*>& guns, const HandMount& hand, engine::World& world);
  // Puts the gun of that kind in hand (again, if it already is) and announces it.
  void ChooseWeapon(TheEnumManager::WEAPON weapon);
};
