/*
 * Describes in code how the player's guns, their projectiles, the zombies' shots and the lightning
 * line are put together, and registers each as a named template. RegisterGunTemplates is the entry
 * point: it stores factories, and the objects and animation clips are made only when a factory
 * runs. A gun comes from its row in kGuns through BuildHand, which joins picture, animator,
 * behaviour and muzzle flash. Projectile factories mostly share one helper and then set the speed,
 * damage or owner on the component they add. Callers find the templates by the names that the
 * functions at the end compute.
 */
#include "battle/arms/gun_templates.h"

#include <array>
#include <memory>
#include <string_view>

#include "battle/arms/guns.h"
#include "battle/arms/projectiles.h"
#include "battle/arms/soldier_template.h"
#include "battle/fx/effect_templates.h"
#include "battle/fx/effects.h"
#include "engine/animator.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"

namespace {

using POOLING_OBJECT = TheEnumManager::POOLING_OBJECT;
using WEAPON = TheEnumManager::WEAPON;
using ZOMBIE = TheEnumManager::ZOMBIE;
using engine::SceneObject;
using engine::Vector2;
using engine::World;

// Drawing orders: the flash over the gun, projectiles over the zombies and under the impacts.
constexpr int kFlashOrder = kSoldierOrder + 2;
// Below kProjectileOrder, so the rocket is drawn over its own trail.
constexpr int kSmokeOrder = 38;
constexpr int kProjectileOrder = 40;
constexpr int kLightningOrder = 45;

// Authored speeds, in world units per second.
constexpr float kBulletSpeed = 28.0f;
constexpr float kPelletSpeed = 24.0f;
constexpr float kFlameSpeed = 12.0f;
constexpr float kZombieBulletSpeed = 6.0f;
constexpr float kFireballSpeed = 7.0f;

// Authored damage of the boss projectiles.
constexpr float kStoneDamage = 20.0f;
constexpr int kSlimeDamage = 15;
constexpr int kFireballDamage = 40;

// Large enough that a puff still shows when it has faded out (it shrinks 0.01 a frame).
constexpr float kSmokeScale = 1.6f;
// In seconds; BuildMuzzle hands it to the TimeLife on the beam.
constexpr float kMuzzleFlashLife = 0.06f;
// Drawn half as large again as its art, so that a shot reads on a phone's screen.
constexpr float kMuzzleFlashScale = 1.5f;

// Selects the gun component in AddBehaviour, so that several weapons can share one class.
enum class Behaviour { normal, shotgun, fire, electric, bazoka };

// One gun's art: its pivot (the grip) and the muzzle anchor, in the SVG's units.
struct GunArt {
  // Pivot and muzzle are measured in the same picture, with y running downwards; only their
  // difference places the flash.
  WEAPON weapon;
  Vector2 pivot;
  Vector2 muzzle;
  bool bigFlash;
  Behaviour behaviour;
};

// One template is registered for each row, so a weapon without a row has no hand template.
constexpr std::array kGuns{
    GunArt{WEAPON::colt_python, {20, 31}, {70, 17}, false, Behaviour::normal},
    GunArt{WEAPON::shotgun, {53, 29}, {143, 15}, true, Behaviour::shotgun},
    GunArt{WEAPON::shotgun2barrel, {51, 31}, {137, 18}, true, Behaviour::shotgun},
    GunArt{WEAPON::fn_p90, {43, 45}, {101, 31}, false, Behaviour::normal},
    GunArt{WEAPON::ak47, {55, 33}, {147, 18.5f}, false, Behaviour::normal},
    GunArt{WEAPON::m16, {55, 38}, {153, 23.5f}, false, Behaviour::normal},
    GunArt{WEAPON::m134, {41, 53}, {145, 38}, true, Behaviour::normal},
    GunArt{WEAPON::firegun, {53, 31}, {149, 15.5f}, true, Behaviour::fire},
    GunArt{WEAPON::bazoka, {65, 47}, {159, 27.5f}, true, Behaviour::bazoka},
    GunArt{WEAPON::stun_gun, {25, 33}, {97, 16}, false, Behaviour::electric},
};

// The flash frames turn about their middle; the child is shifted so that the flash's base sits
// on the muzzle. Base (18, 28) of 77 × 56 units, and (23, 40) of 108 × 80 for the big one.
constexpr Vector2 kFlashShift{(38.5f - 18.0f) / engine::kSvgUnitsPerWorldUnit, 0.0f};
// Half the picture's width less the base's x: 54 - 23 = 31 units here and 38.5 - 18 = 20.5 for the
// small flash. The base lies at half height in both pictures, hence the 0 in y.
constexpr Vector2 kBigFlashShift{(54.0f - 23.0f) / engine::kSvgUnitsPerWorldUnit, 0.0f};

// Way points of the rocket's three paths, from the soldier's feet. Each starts at the muzzle of
// the level bazooka and climbs before it dives onto the touch point (which replaces the last).
const std::vector<Vector2> kPathFar{
    {1.45f, 1.2f}, {4.0f, 2.6f}, {8.5f, 3.6f}, {13.0f, 3.0f}, {15.0f, 1.0f}};
const std::vector<Vector2> kPathNear{{1.45f, 1.2f}, {4.0f, 2.3f}, {7.5f, 2.8f}, {11.0f, 1.0f}};
const std::vector<Vector2> kPathCloser{{1.45f, 1.2f}, {3.5f, 1.9f}, {6.0f, 1.0f}};

// SVG's y axis points down and the world's points up, so y changes sign as the units are scaled.
Vector2 SvgToWorld(Vector2 svg) {
  return {svg.x / engine::kSvgUnitsPerWorldUnit, -svg.y / engine::kSvgUnitsPerWorldUnit};
}

// The pivot is given in the picture's own units, like those in kGuns. The path is joined with
// append, which accepts a string_view directly.
engine::Sprite Art(std::string_view folder, std::string_view name, Vector2 pivot) {
  return engine::Sprite(std::string("sprites/battle/").append(folder).append("/").append(name),
                        pivot);
}

std::shared_ptr<const engine::AnimationClip> Clip(World& world, const char* name) {
  return engine::LoadAnimationClip(world.resources, std::string("animations/").append(name));
}

// The gun's animator: state 0 the recoil, the default state the gun at rest.
std::shared_ptr<const engine::AnimatorController> GunController(World& world) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters.push_back({"isShooting", true, 0});
  // Must be pushed before "idle", since defaultState below picks the resting state by its index,
  // 1. BuildHand gives the gun this same state name to play.
  controller->states.push_back({kGunShakeState, Clip(world, "guns/recoil"), 1.0f, false});
  controller->states.push_back({"idle", Clip(world, "guns/idle"), 1.0f, false});
  controller->defaultState = 1;
  return controller;
}

// Wraps a single clip in a controller of one state, which loops or not as the clip itself says.
std::shared_ptr<const engine::AnimatorController> OneClip(World& world, const char* clip) {
  auto controller = std::make_shared<engine::AnimatorController>();
  auto loaded = Clip(world, clip);
  controller->states.push_back({"play", loaded, 1.0f, loaded->loop});
  return controller;
}

// The switch has no default, so a compiler that checks enum switches can point out a new kind that
// is not handled. The normal gun leaves the switch and is made by the last line.
HandOfWeapon& AddBehaviour(SceneObject& hand, Behaviour behaviour) {
  switch (behaviour) {
    case Behaviour::shotgun:
      return hand.AddComponent<Gun_Shotgun>();
    case Behaviour::fire:
      return hand.AddComponent<Gun_Fire>();
    case Behaviour::electric:
      return hand.AddComponent<Gun_Electric>();
    case Behaviour::bazoka:
      return hand.AddComponent<Gun_Bazoka>();
    case Behaviour::normal:
      break;
  }
  return hand.AddComponent<Gun_Normal>();
}

// The points become child objects in list order, so the order of the children is the order of the
// path.
engine::Transform& PathGroup(World& world, SceneObject& paths, const char* name,
                             const std::vector<Vector2>& points) {
  SceneObject& group = world.CreateObject(name, &paths);
  for (const Vector2 point : points)
    world.CreateObject("WayPoint", &group).GetTransform().localPosition = point;
  return group.GetTransform();
}

// The paths stand apart from the gun, which turns as it aims; the gun hangs them on the soldier.
void BuildRocketPaths(World& world, Gun_Bazoka& gun) {
  // Created without a parent; the gun receives just the three group transforms.
  SceneObject& paths = world.CreateObject("BazokaPaths");
  gun.GROUP_PATH_FAR = &PathGroup(world, paths, "GROUP_PATH_FAR", kPathFar);
  gun.GROUP_PATH_NEAR = &PathGroup(world, paths, "GROUP_PATH_NEAR", kPathNear);
  gun.GROUP_PATH_CLOSER = &PathGroup(world, paths, "GROUP_PATH_CLOSER", kPathCloser);
}

// Makes two levels: the beam sits on the muzzle and carries the animator and the lifetime, and its
// child carries the flash picture, shifted so that its base meets the muzzle.
SceneObject& BuildMuzzle(World& world, SceneObject& hand, const GunArt& art,
                         const std::shared_ptr<const engine::AnimatorController>& flashClip) {
  SceneObject& beam = world.CreateObject("Beam", &hand);
  // The colt's muzzle (70, 17) less its grip (20, 31) is (50, -14), which SvgToWorld turns into a
  // point to the right of the grip and above it.
  const Vector2 muzzle = SvgToWorld(art.muzzle - art.pivot);
  beam.GetTransform().localPosition = {muzzle.x, muzzle.y, -0.001f};
  // The child's shift is scaled along with the picture, so the flash's base stays on the muzzle at
  // any scale.
  beam.GetTransform().localScale = engine::Vector2::One() * kMuzzleFlashScale;
  SceneObject& flash = world.CreateObject("Flash", &beam);
  const Vector2 shift = art.bigFlash ? kBigFlashShift : kFlashShift;
  flash.GetTransform().localPosition = shift;
  const char* first = art.bigFlash ? "muzzle_flash_big_1" : "muzzle_flash_1";
  flash.AddComponent<engine::SpriteRenderer>(
      engine::Sprite(std::string("sprites/battle/guns/") + first), kFlashOrder);
  beam.AddComponent<engine::Animator>(flashClip);
  auto& life = beam.AddComponent<TimeLife>();
  life.eType = TYPE::Active;
  life.fTimeLife = kMuzzleFlashLife;
  // Made inactive, so a new gun shows no flash; the hand keeps it in objBeam.
  beam.SetActive(false);
  return beam;
}

// Controllers shared by the hands of all the guns, filled in when the first hand is built.
struct GunClips {
  std::shared_ptr<const engine::AnimatorController> gun, flash, bigFlash;
};

SceneObject& BuildHand(World& world, SceneObject* parent, const GunArt& art,
                       const GunClips& clips) {
  SceneObject& hand = world.CreateObject(std::string("hand_").append(ToString(art.weapon)), parent);
  SceneObject& picture = world.CreateObject("Gun", &hand);
  picture.AddComponent<engine::SpriteRenderer>(Art("guns", ToString(art.weapon), art.pivot),
                                               kSoldierOrder);
  // The animator goes on the hand while the picture sits on a child, and it is made before the
  // behaviour that receives a pointer to it.
  auto& animator = hand.AddComponent<engine::Animator>(clips.gun);
  HandOfWeapon& gun = AddBehaviour(hand, art.behaviour);
  gun.m_animator = &animator;
  gun.aniGunShake = kGunShakeState;
  gun.objBeam = &BuildMuzzle(world, hand, art, art.bigFlash ? clips.bigFlash : clips.flash);
  // The extra parts are chosen by the component's real type, so a row in kGuns needs no field for
  // them. The lightning template is looked up when a hand is built, so it may be registered after
  // the guns.
  if (auto* electric = dynamic_cast<Gun_Electric*>(&gun))
    electric->objElectricLine = world.GetTemplate(kElectricLineTemplate);
  if (auto* bazoka = dynamic_cast<Gun_Bazoka*>(&gun)) BuildRocketPaths(world, *bazoka);
  return hand;
}

// --- Projectiles ------------------------------------------------------------------------------

SceneObject& Projectile(World& world, SceneObject* parent, const char* name,
                        const engine::Sprite& sprite, int order,
                        engine::SpriteRenderer** renderer = nullptr) {
  // Common start of the sprite projectiles. The optional out parameter returns the renderer to
  // factories whose component needs a pointer to it.
  SceneObject& object = world.CreateObject(name, parent);
  auto& drawn = object.AddComponent<engine::SpriteRenderer>(sprite, order);
  if (renderer) *renderer = &drawn;
  return object;
}

engine::Template::Factory PlayerBullet(const char* name, engine::Sprite sprite, float speed) {
  // Captures by value, so the factory owns its sprite and speed; `name` stays a pointer and must
  // be a literal or otherwise outlive it.
  return [=](World& world, SceneObject* parent) -> SceneObject& {
    engine::SpriteRenderer* renderer = nullptr;
    SceneObject& object = Projectile(world, parent, name, sprite, kProjectileOrder, &renderer);
    auto& bullet = object.AddComponent<Bullet>();
    bullet.m_SpriteRenderer = renderer;
    bullet.fSpeed = speed;
    return object;
  };
}

engine::Template::Factory Flame() {
  // No world is at hand when the factory is made, so the controller is loaded on the first flame.
  // The shared holder lets the factory, and copies of it, reuse that one for later flames.
  auto clip = std::make_shared<std::shared_ptr<const engine::AnimatorController>>();
  return [clip](World& world, SceneObject* parent) -> SceneObject& {
    if (!*clip) *clip = OneClip(world, "guns/flame");
    SceneObject& object = world.CreateObject("BulletFire", parent);
    // The flame's frames turn about their middle: a child carries them for the animator.
    SceneObject& frames = world.CreateObject("Sprite", &object);
    frames.AddComponent<engine::SpriteRenderer>(
        engine::Sprite("sprites/battle/projectiles/flame_1"), kProjectileOrder);
    object.AddComponent<engine::Animator>(*clip);
    auto& bullet = object.AddComponent<Bullet>();
    bullet.fSpeed = kFlameSpeed;
    object.AddComponent<BulletFire>();
    return object;
  };
}

// Unlike the bullets, the rocket gets no speed here; the gun's way points belong to Gun_Bazoka.
SceneObject& Rocket(World& world, SceneObject* parent) {
  SceneObject& object = Projectile(world, parent, "BulletBazoka",
                                   Art("projectiles", "rocket", {67, 20}), kProjectileOrder);
  object.AddComponent<BulletBazoka>();
  return object;
}

SceneObject& Smoke(World& world, SceneObject* parent) {
  engine::SpriteRenderer* renderer = nullptr;
  SceneObject& object =
      Projectile(world, parent, "SmockOfBazoka", Art("projectiles", "rocket_smoke", {27, 27}),
                 kSmokeOrder, &renderer);
  // The starting scale set here belongs to a new puff, before any shrinking.
  object.GetTransform().localScale = {kSmokeScale, kSmokeScale};
  object.AddComponent<SmockOfBazoka>().m_SpriteRenderder = renderer;
  return object;
}

SceneObject& FlyerBullet(World& world, SceneObject* parent) {
  engine::SpriteRenderer* renderer = nullptr;
  SceneObject& object =
      Projectile(world, parent, "ZombieBullet", Art("projectiles", "zombie_bullet", {25, 23}),
                 kProjectileOrder, &renderer);
  auto& bullet = object.AddComponent<ZombieBullet>();
  bullet.m_SpriteRenderer = renderer;
  bullet.fSpeed = kZombieBulletSpeed;
  return object;
}

// Used for two templates, the pooled stone and the boss's own, both with boss_mug as the owner.
engine::Template::Factory LobbedStone(ZOMBIE zombie) {
  return [zombie](World& world, SceneObject* parent) -> SceneObject& {
    SceneObject& object = Projectile(world, parent, "ZombieBullet_Bezier",
                                     Art("projectiles", "boss_stone", {29, 29}), kProjectileOrder);
    auto& stone = object.AddComponent<ZombieBullet_Bezier>();
    stone.eZombie = zombie;
    stone.fDamage = kStoneDamage;
    return object;
  };
}

SceneObject& FrogSlime(World& world, SceneObject* parent) {
  SceneObject& object = Projectile(world, parent, "BulletBoss_Frog",
                                   Art("projectiles", "boss_slime", {27, 27}), kProjectileOrder);
  auto& slime = object.AddComponent<BulletBoss_Frog>();
  // The owner is written on the projectile itself, as for the stone and the fireball.
  slime.eZombie = ZOMBIE::boss_frog;
  slime.iDamage = kSlimeDamage;
  return object;
}

SceneObject& Fireball(World& world, SceneObject* parent) {
  SceneObject& object = Projectile(world, parent, "BulletBoss_Soldier",
                                   Art("projectiles", "boss_fireball", {43, 35}), kProjectileOrder);
  auto& fireball = object.AddComponent<BulletBoss_Soldier>();
  fireball.eZombie = ZOMBIE::boss_soldier;
  fireball.fSpeed = kFireballSpeed;
  fireball.iDamage = kFireballDamage;
  return object;
}

// The bolt's picture runs right from its left end; the core line joins the two points.
SceneObject& Lightning(World& world, SceneObject* parent) {
  SceneObject& object = world.CreateObject("ElectricLine", parent);
  auto& line = object.AddComponent<ElectricLine>();
  // The bolt starts with an empty sprite; its art is in the two looks stored below.
  line.sprBolt = &object.AddComponent<engine::SpriteRenderer>(engine::Sprite(), kLightningOrder);
  line.line_renderer = &object.AddComponent<engine::LineRenderer>();
  // One above the bolt, 46 over 45, so the core line is drawn on top of the picture.
  line.line_renderer->order = kLightningOrder + 1;
  line.maThunder1 = {Art("projectiles", "lightning_1", {19, 43}), engine::Color::Hex(0xF4FBFF),
                     0.05f};
  line.maThunder2 = {Art("projectiles", "lightning_2", {19, 43}), engine::Color::Hex(0xD9F1FF),
                     0.035f};
  return object;
}

// Registers under the name PoolTemplateName gives for the kind, so code that knows the kind can
// find the template without a separate table.
void RegisterPoolTemplate(World& world, POOLING_OBJECT kind, engine::Template::Factory factory) {
  world.RegisterTemplate(PoolTemplateName(kind), std::move(factory));
}

}  // namespace

// Registration uses this same function, so a name asked for here matches the registered one for
// each weapon in kGuns.
std::string GunHandTemplateName(WEAPON weapon) {
  return std::string("templates/guns/hand_").append(ToString(weapon));
}

// Empty for a zombie that is not one of the three bosses, so a caller must check the name before
// using it.
std::string BossBulletTemplate(ZOMBIE boss) {
  switch (boss) {
    case ZOMBIE::boss_mug:
    case ZOMBIE::boss_frog:
    case ZOMBIE::boss_soldier:
      return std::string("templates/projectiles/").append(ToString(boss));
    default:
      return {};
  }
}

void RegisterGunTemplates(World& world) {
  // One set of clips is shared by the factories of all the guns; each holds a reference to it, so
  // it lives as long as the last of them.
  auto clips = std::make_shared<GunClips>();
  for (const GunArt& art : kGuns) {
    // `art` is captured by copy, so the factory does not depend on the loop variable.
    world.RegisterTemplate(GunHandTemplateName(art.weapon),
                           [art, clips](World& w, SceneObject* parent) -> SceneObject& {
                             // The three controllers are set together, so testing the first is
                             // enough. Loading waits for the first hand, when a world is passed in
                             // to load from.
                             if (!clips->gun) {
                               clips->gun = GunController(w);
                               clips->flash = OneClip(w, "guns/muzzle_flash");
                               clips->bigFlash = OneClip(w, "guns/muzzle_flash_big");
                             }
                             return BuildHand(w, parent, art, *clips);
                           });
  }
  RegisterPoolTemplate(
      world, POOLING_OBJECT::bullet,
      PlayerBullet("Bullet", Art("projectiles", "bullet", {47, 14}), kBulletSpeed));
  RegisterPoolTemplate(
      world, POOLING_OBJECT::bullet_of_shotgun,
      PlayerBullet("BulletOfShotgun", Art("projectiles", "pellet", {23, 11}), kPelletSpeed));
  RegisterPoolTemplate(world, POOLING_OBJECT::bullet_fire, Flame());
  // Rocket, Smoke and FlyerBullet need no settings, so the functions are the factories themselves,
  // while Flame() and LobbedStone() are called to produce one.
  RegisterPoolTemplate(world, POOLING_OBJECT::bullet_of_bazoka, Rocket);
  RegisterPoolTemplate(world, POOLING_OBJECT::smock_of_bazoka, Smoke);
  RegisterPoolTemplate(world, POOLING_OBJECT::bullet_of_zombie, FlyerBullet);
  RegisterPoolTemplate(world, POOLING_OBJECT::bullet_bezier_of_zombie,
                       LobbedStone(ZOMBIE::boss_mug));
  world.RegisterTemplate(kElectricLineTemplate, Lightning);
  // The bosses' shots are registered under their own names rather than a pool kind, through the
  // function that callers use to look them up.
  world.RegisterTemplate(BossBulletTemplate(ZOMBIE::boss_mug), LobbedStone(ZOMBIE::boss_mug));
  world.RegisterTemplate(BossBulletTemplate(ZOMBIE::boss_frog), FrogSlime);
  world.RegisterTemplate(BossBulletTemplate(ZOMBIE::boss_soldier), Fireball);
}
