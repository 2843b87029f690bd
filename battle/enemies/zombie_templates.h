#pragma once

// Templates of the walking zombie kinds, built from assets/sprites/zombies/<kind>/rig.json:
//
//   <kind>                  NormalZombie, Animator, BoxCollider (tag "Zombie"); feet at its origin
//     shadow                stays flat on the ground
//     pose                  what the clips move as a whole (bob, lunge, fall)
//       body ...            the rig's parts as nested child objects (the item slots among them)
//     center, freeze        the rig's points
//     hp_bar/frame, fill    the small health bar; `fill` is the zombie's _tranOfHpBar
//
// Registered under the names the zombie catalogue gives as objPrefab: "templates/zombies/<kind>".
// Flying kinds and bosses have templates of their own elsewhere.

#include <memory>
#include <string>
#include <vector>

#include "core/vocabulary.h"
#include "engine/lazy.h"

namespace engine {
class World;
}
struct ZombieData;

inline constexpr const char* kZombieTag = "Zombie";

// "templates/zombies/zombie_1" and so on.
std::string ZombieTemplateName(TheEnumManager::ZOMBIE kind);

// The kinds that walk and have a rig: zombie_1 … zombie_6, dog, spdier_blue, spider_yellow.
const std::vector<TheEnumManager::ZOMBIE>& WalkingZombieKinds();

// The animator controller a kind's template uses ("animations/zombies/humanoid", ...).
std::string ZombieAnimatorFor(TheEnumManager::ZOMBIE kind);

// The authored zombie catalogue the templates fall back on, read the first time a zombie is built
// without a battle's manager: a battle's manager reads its own, so a battle reads the file once.
using ZombieCatalogue = engine::Lazy<std::shared_ptr<std::vector<ZombieData>>>;

// The definition (DATA) a clone of `kind` is made with: the running battle's, else the
// catalogue's.
ZombieData* TemplateDefinition(TheEnumManager::ZOMBIE kind, const ZombieCatalogue& catalogue);

// Registers one template per walking kind, and the flyers' and the bosses'. The zombie definition
// of each is TemplateDefinition's when a clone is made. A rig that cannot be read throws
// AuthoredDataError naming the file.
void RegisterZombieTemplates(engine::World& world);
