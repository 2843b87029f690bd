/*
 * Registers the templates from which flyers and bosses are cloned. For each kind,
 * RegisterFlyerTemplates sets up a lazy rig and animator controller and a function that assembles
 * one zombie when the template is built. That function makes the tagged root with its animator,
 * adds the zombie behaviour, lets BodyBuilder add parts, points and collider, and then fills in
 * the definition and muzzle. The order matters: the body writes into the behaviour, and the muzzle
 * hangs on a part that the body has made.
 */
#include "battle/enemies/flyer_templates.h"

#include <memory>

#include "battle/arms/gun_templates.h"
#include "battle/enemies/flying_zombie.h"
#include "battle/enemies/zombie_body.h"
#include "battle/enemies/zombie_boss.h"
#include "battle/enemies/zombie_templates.h"
#include "battle/fx/rig_builder.h"
#include "core/authored_data.h"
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

// A flyer's health bar is a little smaller than a walking zombie's.
constexpr float kHpBarScale = 0.5f;

// Both the anchor looked for in the rig's parts and the name of the point made from it.
constexpr const char* kMuzzleAnchor = "muzzle";
constexpr const char* kFlyerAnimator = "animations/flying/flyer";
constexpr const char* kZombieBulletSprite = "sprites/battle/projectiles/zombie_bullet";

// What differs between a flyer and a boss when the body is built.
struct BodyLook {
  Vector2 colliderSize;
  Vector3 fireScale;
  Vector3 iceScale;
  // False for bosses: Build then makes no bar and leaves _tranOfHpBar alone.
  bool hpBar;
};

// Builds the body of a rig under a new root; the zombie behaviour is added by the caller first.
class BodyBuilder {
 public:
  // Keeps references to the world and the rig, so both must outlive the builder; the template
  // functions use it as a local.
  BodyBuilder(engine::World& world, const Rig& rig)
      : world_(world), rig_(rig), parts_(world, rig) {}

  void Build(SceneObject& root, Zombie& zombie, const BodyLook& look) {
    // Chooses the parts that flash on a hit: those with a sprite renderer, except the shadow on
    // the ground.
    const auto flashWhenHit = [&zombie](const RigPart& part, SceneObject&,
                                        engine::SpriteRenderer* drawn) {
      if (drawn && part.name != "shadow") zombie.LIST_FLASH_PART.push_back(drawn);
    };
    parts_.Build(root, {kZombieShadowOrder, kZombieOrder}, flashWhenHit);

    const Vector2 center = rig_.points.at("center");
    zombie._tranOfCenter = &parts_.AddPoint("center", center, root);
    zombie._tranOfFreeze = &parts_.AddPoint("freeze", rig_.points.at("freeze"), root);
    if (look.hpBar)
      zombie._tranOfHpBar = &AddZombieHpBar(world_, root, rig_.points.at("hp_bar"), kHpBarScale);
    zombie.vScaleOfFire = look.fireScale;
    zombie.vScaleOfFree = look.iceScale;
    auto& collider = root.AddComponent<engine::BoxCollider>(look.colliderSize);
    // The box is centred on the rig's center point and not on the root's origin, which for a boss
    // is at its feet.
    collider.offset = center;
  }

  // The muzzle point, on the part that carries the anchor so that it follows the clips.
  engine::Transform* Muzzle() {
    // The first part in rig order that has the anchor wins. The point becomes a child of that
    // part's object, so call this after Build. A rig without the anchor throws, naming its file,
    // so a shooter is not left without a muzzle.
    for (const RigPart& part : rig_.parts) {
      const auto anchor = part.anchors.find(kMuzzleAnchor);
      if (anchor == part.anchors.end()) continue;
      return &parts_.AddPoint(kMuzzleAnchor, AnchorOffset(part, anchor->second),
                              parts_.Object(part.name));
    }
    throw AuthoredDataError(rig_.file + ": no part has the anchor " + kMuzzleAnchor);
  }

 private:
  engine::World& world_;
  const Rig& rig_;
  RigBuilder parts_;
};

// For example, ruoi gives "sprites/battle/flying/ruoi" and boss_mug gives
// "sprites/battle/bosses/boss_mug". A new boss kind must be added to this test as well as to
// BossZombieKinds, or its rig is looked for among the flyers.
std::string RigFolder(ZOMBIE kind) {
  const bool boss =
      kind == ZOMBIE::boss_mug || kind == ZOMBIE::boss_soldier || kind == ZOMBIE::boss_frog;
  return std::string(boss ? "sprites/battle/bosses/" : "sprites/battle/flying/") +
         std::string(ToString(kind));
}

// Names the points that Build looks up. hp_bar is asked of boss rigs too, though Build reads it
// only when the look has a bar.
Rig LoadFlyerRig(const engine::Resources& resources, const std::string& folder) {
  return LoadRig(resources, folder + "/rig", {"center", "freeze", "hp_bar"});
}

// How each flyer looks beyond its rig.
struct FlyerLook {
  Vector2 colliderSize;
  Vector3 bulletScale;
};

// muoi gets a wider box and a bullet 15% larger in x and y; other kinds take the plain look.
FlyerLook FlyerLookOf(ZOMBIE kind) {
  if (kind == ZOMBIE::muoi) return {{1.3f, 0.9f}, {1.15f, 1.15f, 1.0f}};
  return {{1.1f, 0.9f}, {1.0f, 1.0f, 1.0f}};
}

using LazyController = engine::Lazy<std::shared_ptr<const engine::AnimatorController>>;

// The path is captured by copy but the resources by reference, so the resources must still exist
// when Get first loads the controller.
LazyController ControllerOf(engine::Resources& resources, std::string path) {
  return LazyController(
      [&resources, path] { return engine::LoadAnimatorController(resources, path); });
}

engine::Lazy<Rig> RigOf(engine::Resources& resources, ZOMBIE kind) {
  return engine::Lazy<Rig>([&resources, kind] { return LoadFlyerRig(resources, RigFolder(kind)); });
}

// A zombie's root object, tagged, with its animator; the zombie's behaviour comes next.
struct ZombieRoot {
  SceneObject& object;
  engine::Animator& animator;
};
// The animator goes on before the caller adds the behaviour, which receives a pointer to it later.
ZombieRoot MakeZombieRoot(engine::World& world, ZOMBIE kind, SceneObject* parent,
                          const LazyController& controller) {
  SceneObject& root = world.CreateObject(std::string(ToString(kind)), parent);
  root.SetTag(kZombieTag);
  return {root, root.AddComponent<engine::Animator>(controller.Get())};
}

void RegisterFlyer(engine::World& world, ZOMBIE kind, const ZombieCatalogue& catalogue,
                   const LazyController& controller) {
  const engine::Lazy<Rig> rig = RigOf(world.resources, kind);
  // The function runs long after this call returns, so it captures the catalogue, rig and
  // controller by copy; a reference to the parameters would dangle.
  world.RegisterTemplate(
      ZombieTemplateName(kind),
      [catalogue, rig, controller, kind](engine::World& w, SceneObject* parent) -> SceneObject& {
        const auto [root, animator] = MakeZombieRoot(w, kind, parent, controller);
        // Added before the body is built, because Build stores the flash parts, points and scales
        // in it.
        auto& flyer = root.AddComponent<FlyingZombie>();
        const FlyerLook look = FlyerLookOf(kind);
        BodyBuilder body(w, rig.Get());
        body.Build(root, flyer,
                   {look.colliderSize, {0.7f, 0.55f, 1.0f}, {0.8f, 0.55f, 1.0f}, true});
        flyer.DATA = TemplateDefinition(kind, catalogue);
        flyer.m_animator = &animator;
        flyer.m_TranOfOriginalBulletPos = body.Muzzle();
        flyer.vScaleOfBullet = look.bulletScale;
        flyer.sprBullet = engine::Sprite(kZombieBulletSprite);
        return root;
      });
}

void RegisterBoss(engine::World& world, ZOMBIE kind, const ZombieCatalogue& catalogue) {
  const engine::Lazy<Rig> rig = RigOf(world.resources, kind);
  // Each boss has a controller of its own, named after its kind, where the flyers share one.
  const LazyController controller =
      ControllerOf(world.resources, "animations/bosses/" + std::string(ToString(kind)));
  world.RegisterTemplate(
      ZombieTemplateName(kind),
      [catalogue, rig, controller, kind](engine::World& w, SceneObject* parent) -> SceneObject& {
        const auto [root, animator] = MakeZombieRoot(w, kind, parent, controller);
        auto& boss = root.AddComponent<ZombieBoss>();
        BodyBuilder body(w, rig.Get());
        // The origin is at the feet, so twice the height of the center makes a box that stands on
        // the ground: a center at y 1.5 gives a height of 3.0, from 0 to 3.0.
        const Vector2 size{1.8f, rig.Get().points.at("center").y * 2.0f};
        body.Build(root, boss, {size, {1.8f, 1.8f, 1.0f}, {2.0f, 2.0f, 1.0f}, false});
        boss.DATA = TemplateDefinition(kind, catalogue);
        boss.m_animator = &animator;
        boss.m_TranOfOriginalBulletPos = body.Muzzle();
        // Looked up at each clone, so the projectiles may be registered before or after.
        boss.prefabBossBullet = w.GetTemplate(BossBulletTemplate(kind));
        return root;
      });
}

}  // namespace

// This list decides which kinds RegisterFlyerTemplates registers as flyers; a kind added here
// needs a rig in its RigFolder.
const std::vector<ZOMBIE>& FlyingZombieKinds() {
  static const std::vector<ZOMBIE> kinds{ZOMBIE::ruoi, ZOMBIE::muoi};
  return kinds;
}

const std::vector<ZOMBIE>& BossZombieKinds() {
  static const std::vector<ZOMBIE> kinds{ZOMBIE::boss_mug, ZOMBIE::boss_soldier, ZOMBIE::boss_frog};
  return kinds;
}

void RegisterFlyerTemplates(engine::World& world, const ZombieCatalogue& catalogue) {
  // Made once and handed to every flyer, as they play the same clips.
  const LazyController flyerController = ControllerOf(world.resources, kFlyerAnimator);
  for (ZOMBIE kind : FlyingZombieKinds())
    RegisterFlyer(world, kind, catalogue, flyerController);
  for (ZOMBIE kind : BossZombieKinds())
    RegisterBoss(world, kind, catalogue);
}
