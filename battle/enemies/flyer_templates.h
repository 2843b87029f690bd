#pragma once

// Templates of the flying kinds and the bosses, built from their rigs:
//   assets/sprites/battle/flying/<kind>/rig.json   ruoi, muoi        (FlyingZombie)
//   assets/sprites/battle/bosses/<kind>/rig.json   boss_mug, ...     (ZombieBoss)
//
//   <kind>          the zombie, Animator, BoxCollider (tag "Zombie"); origin: where it hovers
//                   (a flyer) or its feet (a boss)
//     shadow        under it on the ground
//     pose          what the clips move as a whole
//       body ...    the rig's parts; the part with the `muzzle` anchor holds a `muzzle` point
//     center, freeze
//     hp_bar        flyers only (a boss shows its points on the battle's boss bar)
//
// Registered as "templates/zombies/<kind>" like the walking kinds. A boss's prefabBossBullet is
// the gun templates' BossBulletTemplate(kind), looked up when the boss is cloned.

#include <string>
#include <vector>

#include "battle/enemies/zombie_templates.h"
#include "core/vocabulary.h"

namespace engine {
class World;
}

const std::vector<TheEnumManager::ZOMBIE>& FlyingZombieKinds();
const std::vector<TheEnumManager::ZOMBIE>& BossZombieKinds();

// Registers the flyers' and the bosses' templates, their definitions TemplateDefinition's of
// `catalogue`. A rig that cannot be read throws AuthoredDataError naming the file.
void RegisterFlyerTemplates(engine::World& world, const ZombieCatalogue& catalogue);
