/*
 * Registers a template for each walking kind, then hands the same catalogue on for the flying
 * kinds and the bosses. Registration here only stores builders: a kind's rig and animator
 * controller sit behind Lazy and are asked for when a clone is built. The builder then passes them
 * to BuildZombie(), which creates the parts, points, health bar and collider and wires them into
 * the NormalZombie. The definition is looked up anew for each clone, so it follows the battle
 * running at that moment.
 */
#include "battle/enemies/zombie_templates.h"

#include <memory>

#include "battle/enemies/flyer_templates.h"
#include "battle/enemies/the_zombie_manager.h"
#include "battle/enemies/zombie.h"
#include "battle/enemies/zombie_body.h"
#include "battle/fx/rig_builder.h"
#include "core/authored_data.h"
#include "core/catalogues.h"
#include "core/definitions.h"
#include "engine/animator.h"
#include "engine/lazy.h"
#include "engine/physics.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"

namespace {

using ZOMBIE = TheEnumManager::ZOMBIE;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// The walking kinds' health bar is a little larger than a flyer's.
constexpr float kHpBarScale = 0.6f;

enum class BodyType { humanoid, dog, spider };

// What a body type adds to its rig. The collider's height is absent because BuildZombie() derives
// it from the rig's centre.
struct BodyLook {
  const char* animator;
  float colliderWidth;
  Vector3 fireScale;
  Vector3 iceScale;
};

BodyLook LookOf(BodyType type) {
  switch (type) {
    case BodyType::dog:
      return {"animations/zombies/dog", 1.2f, {0.9f, 0.8f, 1.0f}, {1.3f, 0.75f, 1.0f}};
    case BodyType::spider:
      return {"animations/zombies/spider", 1.3f, {0.9f, 0.75f, 1.0f}, {1.4f, 0.7f, 1.0f}};
    case BodyType::humanoid:
      break;
  }
  return {"animations/zombies/humanoid", 0.7f, {0.8f, 0.8f, 1.0f}, {1.0f, 1.0f, 1.0f}};
}

// A kind not listed here counts as humanoid, so a new kind with another body needs its own case or
// it gets the humanoid animator, collider width and effect scales.
BodyType BodyOf(ZOMBIE kind) {
  switch (kind) {
    case ZOMBIE::dog:
      return BodyType::dog;
    case ZOMBIE::spdier_blue:
    case ZOMBIE::spider_yellow:
      return BodyType::spider;
    default:
      return BodyType::humanoid;
  }
}

// Builds one zombie from its rig: the parts, their item slots (empty and hidden until a release
// dresses them), the rig's points, the health bar and the collider.
SceneObject& BuildZombie(engine::World& world, const Rig& rig, const std::string& name,
                         SceneObject* parent, BodyType body,
                         std::shared_ptr<const engine::AnimatorController> controller,
                         ZombieData* data) {
  SceneObject& root = world.CreateObject(name, parent);
  root.SetTag(kZombieTag);
  const BodyLook look = LookOf(body);
  auto& animator = root.AddComponent<engine::Animator>(std::move(controller));
  auto& zombie = root.AddComponent<NormalZombie>();

  // Called for the rig's parts during Build(). A null `drawn` means the part has no renderer yet;
  // it is treated as an item slot and gets one with a blank sprite, which the zombie keeps by slot
  // name.
  const auto dress = [&zombie](const RigPart& part, SceneObject& object,
                               engine::SpriteRenderer* drawn) {
    if (drawn) {
      // The shadow stays out of the list, so whatever is applied to the listed renderers leaves it
      // alone.
      if (part.name != "shadow") zombie.LIST_FLASH_PART.push_back(drawn);
      return;
    }
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(engine::Sprite(), kZombieOrder);
    zombie.LIST_FLASH_PART.push_back(&renderer);
    if (part.slot == "hat") zombie.sprItem_Hat = &renderer;
    if (part.slot == "weapon") zombie.sprItem_Weapon = &renderer;
    if (part.slot == "shield") zombie.sprItem_Shield = &renderer;
    object.SetActive(false);  // nothing worn until the release says so
  };
  RigBuilder parts(world, rig);
  parts.Build(root, {kZombieShadowOrder, kZombieOrder}, dress);

  // at() throws for an absent name. LoadZombieRig() requires the same three points, so a point
  // newly used here belongs in that list too.
  const Vector2 center = rig.points.at("center");
  zombie.DATA = data;
  zombie.m_animator = &animator;
  zombie._tranOfCenter = &parts.AddPoint("center", center, root);
  zombie._tranOfFreeze = &parts.AddPoint("freeze", rig.points.at("freeze"), root);
  zombie._tranOfHpBar = &AddZombieHpBar(world, root, rig.points.at("hp_bar"), kHpBarScale);
  zombie.vScaleOfFire = look.fireScale;
  zombie.vScaleOfFree = look.iceScale;

  // The feet are at y = 0, so twice the centre's height, centred on that point, reaches from the
  // ground up: a centre at y = 0.9 gives a box 1.8 high, from 0 to 1.8.
  auto& collider =
      root.AddComponent<engine::BoxCollider>(Vector2{look.colliderWidth, center.y * 2.0f});
  collider.offset = center;
  return root;
}

Rig LoadZombieRig(const engine::Resources& resources, ZOMBIE kind) {
  return LoadRig(resources, "sprites/zombies/" + std::string(ToString(kind)) + "/rig",
                 {"center", "freeze", "hp_bar"});
}

}  // namespace

std::string ZombieTemplateName(ZOMBIE kind) {
  return "templates/zombies/" + std::string(ToString(kind));
}

const std::vector<ZOMBIE>& WalkingZombieKinds() {
  static const std::vector<ZOMBIE> kinds{
      ZOMBIE::zombie_1, ZOMBIE::zombie_2,    ZOMBIE::zombie_3,
      ZOMBIE::zombie_4, ZOMBIE::zombie_5,    ZOMBIE::zombie_6,
      ZOMBIE::dog,      ZOMBIE::spdier_blue, ZOMBIE::spider_yellow};
  return kinds;
}

std::string ZombieAnimatorFor(ZOMBIE kind) {
  return LookOf(BodyOf(kind)).animator;
}

// The result points into a list owned elsewhere and must not be deleted. The catalogue is touched
// only when the running battle has no entry, which spares reading it otherwise. Null when neither
// knows the kind.
ZombieData* TemplateDefinition(ZOMBIE kind, const ZombieCatalogue& catalogue) {
  // The running battle's catalogue when there is one, so both speak of one definition.
  if (TheZombieManager::Instance) {
    if (ZombieData* running = TheZombieManager::Instance->GetZombie(kind)) return running;
  }
  for (ZombieData& entry : *catalogue.Get())
    if (entry.eZombie == kind) return &entry;
  return nullptr;
}

void RegisterZombieTemplates(engine::World& world) {
  engine::Resources& resources = world.resources;
  const ZombieCatalogue catalogue(
      [&resources] { return std::make_shared<std::vector<ZombieData>>(LoadZombies(resources)); });
  for (ZOMBIE kind : WalkingZombieKinds()) {
    // `kind` is captured by value because the loop variable is gone when the loader runs.
    // `resources` refers to the world's own member, so that reference outlives this function.
    const engine::Lazy<Rig> rig([&resources, kind] { return LoadZombieRig(resources, kind); });
    const engine::Lazy<std::shared_ptr<const engine::AnimatorController>> controller(
        [&resources, kind] {
          return engine::LoadAnimatorController(resources, ZombieAnimatorFor(kind));
        });
    world.RegisterTemplate(
        ZombieTemplateName(kind),
        [catalogue, rig, controller, kind](engine::World& w, SceneObject* parent) -> SceneObject& {
          return BuildZombie(w, rig.Get(), std::string(ToString(kind)), parent, BodyOf(kind),
                             controller.Get(), TemplateDefinition(kind, catalogue));
        });
  }
  RegisterFlyerTemplates(world, catalogue);  // the flying kinds and the bosses
}
