#pragma once

// The templates of the held guns and of everything they and the zombies fire, built from the art
// in sprites/battle/guns/ and sprites/battle/projectiles/.
//
//   "templates/guns/hand_<WEAPON name>"  the ten hand templates (GunData::objPrefabHand): the gun
//        picture with its pivot at the grip on the object, a recoil state "recoil" on its
//        animator (with the boolean "isShooting"), and the muzzle "Beam" (objBeam) at the barrel's
//        end carrying the muzzle flash, which hides itself again after a few hundredths of a
//        second.
//   "templates/pooling/<kind>" for bullet, bullet_of_shotgun, bullet_fire, bullet_of_bazoka,
//        smock_of_bazoka and bullet_of_zombie (the pools' templates, see effect_templates.h).
//   kElectricLineTemplate, and one projectile per boss kind (BossBulletTemplate).

#include <string>

#include "core/vocabulary.h"

namespace engine {
class World;
}  // namespace engine

inline constexpr const char* kElectricLineTemplate = "templates/projectiles/electric_line";
// The state of the guns' recoil clip.
inline constexpr const char* kGunShakeState = "recoil";

// "templates/guns/hand_ak47" and so on.
std::string GunHandTemplateName(TheEnumManager::WEAPON weapon);

// The projectile a boss throws (its prefabBossBullet): boss_mug a lobbed stone
// (ZombieBullet_Bezier), boss_frog a lobbed slime (BulletBoss_Frog), boss_soldier a fireball
// (BulletBoss_Soldier). Empty for any other kind.
std::string BossBulletTemplate(TheEnumManager::ZOMBIE boss);

// Registers all of the above. Call it before RegisterEffectTemplates, which keeps the projectile
// templates it finds.
void RegisterGunTemplates(engine::World& world);
