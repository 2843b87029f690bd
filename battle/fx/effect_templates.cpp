/*
 * Turns the field art into factories that build battle effects, and registers each factory as a
 * template under a fixed name. The factories share a few helpers: one puts the drawing on a child
 * object, others add an animation clip or a fade, and a timer ends the effect by deactivating or
 * destroying it. RegisterEffectTemplates has to run before CreateObjectPoolingManagerObject,
 * because the latter looks the templates up by name and stores them in the manager. State kept
 * inside a factory, such as a loaded clip or a clone counter, is shared by all the clones it
 * makes.
 */
#include "battle/fx/effect_templates.h"

#include <memory>
#include <optional>

#include "battle/fx/effects.h"
#include "battle/fx/the_effect_manager.h"
#include "battle/fx/the_object_pooling_manager.h"
#include "battle/fx/wall_fire_templates.h"
#include "core/the_weapon_manager.h"
#include "engine/animator.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"

namespace {

using POOLING_OBJECT = TheEnumManager::POOLING_OBJECT;
using engine::Vector2;

// Prefix for the names in the art table, which are given without a folder: "impact_1" becomes
// "sprites/battle/effects/impact_1".
constexpr const char* kEffectSprites = "sprites/battle/effects/";

// One sprite of the field art: its file, its pivot and its viewBox, in SVG units.
struct EffectArt {
  const char* sprite;
  Vector2 pivot;
  Vector2 box;
};

constexpr EffectArt kImpact{"impact_1", {29.5f, 29.5f}, {59.0f, 59.0f}};
constexpr EffectArt kBloodBurst{"blood_burst_1", {48.5f, 48.5f}, {97.0f, 97.0f}};
constexpr EffectArt kBloodSplash1{"blood_splash_1", {48.5f, 22.5f}, {97.0f, 45.0f}};
constexpr EffectArt kBloodSplash2{"blood_splash_2", {48.5f, 22.5f}, {97.0f, 45.0f}};
constexpr EffectArt kExplosionSmall{"explosion_small_1", {59.5f, 59.5f}, {119.0f, 119.0f}};
constexpr EffectArt kExplosionLarge{"explosion_large_1", {135.0f, 135.0f}, {270.0f, 270.0f}};
constexpr EffectArt kBossBlood{"boss_blood_1", {183.5f, 183.5f}, {367.0f, 367.0f}};
constexpr EffectArt kBossExplosion{"boss_explosion_1", {194.5f, 194.5f}, {389.0f, 389.0f}};
// The one drawing here whose pivot is not the middle of its box: 109.7 against 177 / 2 = 88.5, so
// the flames stand mostly above the object they are attached to.
constexpr EffectArt kFlames{"flames_1", {62.0f, 109.7f}, {124.0f, 177.0f}};
constexpr EffectArt kIceBlock{"ice_block", {62.0f, 94.5f}, {124.0f, 189.0f}};
constexpr EffectArt kFreezeArea{"freeze_area", {162.0f, 162.0f}, {324.0f, 324.0f}};
constexpr EffectArt kSmokePuff{"smoke_puff", {29.5f, 29.5f}, {59.0f, 59.0f}};
constexpr EffectArt kFallingItem{"falling_item", {32.5f, 18.5f}, {65.0f, 37.0f}};
constexpr EffectArt kBigBlood{"big_blood", {119.0f, 59.5f}, {238.0f, 119.0f}};
constexpr EffectArt kBigBombFlash{"bigbomb_flash", {960.0f, 540.0f}, {1920.0f, 1080.0f}};

// Lifetimes of the pooled effects, a little longer than their clips.
constexpr float kImpactLife = 0.2f;
constexpr float kBloodBurstLife = 0.35f;
// A death bursts over the whole body, big enough to see on a phone.
constexpr float kDeathBurstScale = 1.6f;
// Has to outlast the hold and fade set in BloodSplash: 1.6 + 0.8 = 2.4 seconds. A shorter life
// would cut the splash off while it is still visible.
constexpr float kSplashLife = 2.5f;
constexpr float kExplosionSmallLife = 0.45f;
constexpr float kExplosionLargeLife = 0.55f;
constexpr float kBossEffectLife = 0.65f;
constexpr float kFreezeAreaLife = 1.2f;
constexpr float kSmokeLife = 0.5f;
// Used both as the timer and as the fade length of the falling item, so that it reaches zero alpha
// just as it is handed back.
constexpr float kFallingItemLife = 0.9f;
constexpr float kDamageNumberLife = 0.8f;
// Covers the flash's 0.1 s hold and 0.55 s fade, 0.65 s together, before the object is destroyed.
constexpr float kFlashLife = 0.7f;
constexpr float kStandInLife = 2.0f;

constexpr float kDamageNumberFontSize = 46.0f;
// World units, to the right and down from the number.
constexpr Vector2 kDamageNumberShadowOffset{0.035f, -0.035f};
constexpr engine::Color kDamageNumberColor = engine::Color::Hex(0xFFE04A);
constexpr engine::Color kDamageNumberShadow = engine::Color::Hex(0x1B1B24);

constexpr int kBigBloodBursts = 5;
constexpr float kFreezeAreaArtRadius = 1.5f;  // world units, at scale 1

std::string SpritePath(const char* sprite) {
  return std::string(kEffectSprites) + sprite;
}

// Builds the object with its art on a child "Sprite", drawn about the viewBox centre and shifted
// so that the art's pivot sits on the object. Frame clips swap the child's sprite.
engine::SpriteRenderer& AddArt(engine::World& world, engine::SceneObject& effect,
                               const EffectArt& art, int order) {
  engine::SceneObject& child = world.CreateObject("Sprite", &effect);
  // The offset is the distance from pivot to centre, with y negated because SVG y grows downwards
  // and world y upwards. For the flames, centre (62, 88.5) and pivot (62, 109.7) give x = 0 and y
  // = 21.2 SVG units upwards. A centred pivot gives no offset.
  const Vector2 centre = art.box * 0.5f;
  child.GetTransform().localPosition = {(centre.x - art.pivot.x) / engine::kSvgUnitsPerWorldUnit,
                                        (art.pivot.y - centre.y) / engine::kSvgUnitsPerWorldUnit,
                                        0.0f};
  // The renderer sits on the child, so callers that want to fade or swap the drawing must keep
  // this reference; the effect object itself has no renderer.
  return child.AddComponent<engine::SpriteRenderer>(engine::Sprite(SpritePath(art.sprite)), order);
}

// Ends the effect by itself after the given seconds. Pooled effects use TYPE::Active, which only
// deactivates them for reuse; TYPE::Destroy is for the rare effects that are cloned directly and
// belong to no pool.
void AddTimeLife(engine::SceneObject& effect, float seconds, TYPE type) {
  auto& life = effect.AddComponent<TimeLife>();
  life.fTimeLife = seconds;
  life.eType = type;
}

// A clip played once (or looped) from the start on each activation. The controller is read once
// per template, on its first clone.
class ClipPlayer {
 public:
  explicit ClipPlayer(std::string clipPath) : clipPath_(std::move(clipPath)) {}

  void AddTo(engine::World& world, engine::SceneObject& effect) {
    // Loading waits for the first clone because it needs the world's resources, which are not at
    // hand when the factory is made. Later clones reuse the same controller.
    if (!controller_) controller_ = Load(world);
    effect.AddComponent<engine::Animator>(controller_);
  }

 private:
  std::shared_ptr<const engine::AnimatorController> Load(engine::World& world) const {
    auto clip = engine::LoadAnimationClip(world.resources, clipPath_);
    auto controller = std::make_shared<engine::AnimatorController>();
    // The single state takes its looping from the clip itself, so whether an effect repeats is
    // decided in the clip's data, not here.
    controller->states.push_back({"play", clip, 1.0f, clip->loop});
    return controller;
  }

  std::string clipPath_;
  // Null until the first AddTo. It points to const data, so the animators that share it cannot
  // change it for one another.
  std::shared_ptr<const engine::AnimatorController> controller_;
};

// A frame-animated effect that hands itself back after `life` seconds.
engine::Template::Factory Animated(const char* name, EffectArt art, const char* clip, int order,
                                   std::optional<float> life, TYPE type = TYPE::Active,
                                   float scale = 1.0f) {
  // Held by shared pointer because the lambda captures by value: copies of the factory then share
  // one player, and the clip is loaded once rather than once per copy.
  auto player = std::make_shared<ClipPlayer>(std::string("animations/effects/") + clip);
  // The capture copies the art but only the pointer of the name, so the name must outlive the
  // factory. The callers pass string literals, which do.
  return [=](engine::World& world, engine::SceneObject* parent) -> engine::SceneObject& {
    engine::SceneObject& effect = world.CreateObject(name, parent);
    // The scale goes on the effect and not on the sprite child, so the child's pivot offset grows
    // with it and the pivot stays on the object.
    effect.GetTransform().localScale = engine::Vector2::One() * scale;
    AddArt(world, effect, art, order);
    player->AddTo(world, effect);
    // Without a life there is no timer, and whoever activated the effect has to end it.
    if (life) AddTimeLife(effect, *life, type);
    return effect;
  };
}

// A still sprite that fades (and grows or shrinks) before it is handed back.
struct FadeLook {
  // Seconds at the starting alpha and scale before the change begins; the whole run takes hold +
  // fade seconds.
  float hold = 0.0f;
  float fade = 0.5f;
  float alpha = 1.0f;
  Vector2 fromScale = Vector2::One();
  Vector2 toScale = Vector2::One();
};

// Adds no timer: EffectFade leaves the object active at zero alpha, so the caller must see that
// something ends it. The fade changes alpha on the child's renderer but scale on the effect
// object, which carries the child along.
engine::SceneObject& BuildFading(engine::World& world, engine::SceneObject* parent,
                                 const char* name, const EffectArt& art, int order,
                                 const FadeLook& look) {
  engine::SceneObject& effect = world.CreateObject(name, parent);
  auto& renderer = AddArt(world, effect, art, order);
  auto& fade = effect.AddComponent<EffectFade>();
  fade.m_SpriteRenderer = &renderer;
  fade.fHoldTime = look.hold;
  fade.fDuration = look.fade;
  fade.fFromAlpha = look.alpha;
  fade.vFromScale = look.fromScale;
  fade.vToScale = look.toScale;
  return effect;
}

// The life should be no shorter than the look's hold plus fade, or the effect vanishes before it
// has faded out.
engine::Template::Factory Fading(const char* name, EffectArt art, int order, FadeLook look,
                                 float life, TYPE type = TYPE::Active) {
  return [=](engine::World& world, engine::SceneObject* parent) -> engine::SceneObject& {
    engine::SceneObject& effect = BuildFading(world, parent, name, art, order, look);
    AddTimeLife(effect, life, type);
    return effect;
  };
}

// Blood left on the ground; the clones take the two splash drawings in turn.
engine::Template::Factory BloodSplash() {
  // Shared between copies of the lambda, so the turn-taking runs over all the clones of this
  // template.
  auto count = std::make_shared<int>(0);
  const FadeLook look{.hold = 1.6f, .fade = 0.8f, .alpha = 0.95f};
  return [=](engine::World& world, engine::SceneObject* parent) -> engine::SceneObject& {
    // Counts 0, 2, 4 take the first drawing and 1, 3, 5 the second. The choice is made when a
    // clone is built, so a pooled splash keeps its drawing each time it is reused.
    const EffectArt& art = (*count)++ % 2 == 0 ? kBloodSplash1 : kBloodSplash2;
    engine::SceneObject& splash =
        BuildFading(world, parent, "BloodOfZombie", art, kGroundEffectOrder, look);
    AddTimeLife(splash, kSplashLife, TYPE::Active);
    return splash;
  };
}

// The number's text mesh sits on the root and its dark copy on a child, so drift, rise and pop
// scale set on the root move both together. The "-0" is only a starting text, which
// TextValue::SetValue replaces with the damage dealt.
engine::SceneObject& BuildDamageNumber(engine::World& world, engine::SceneObject* parent) {
  engine::SceneObject& number = world.CreateObject("TextBlood", parent);
  engine::SceneObject& shadow = world.CreateObject("Shadow", &number);
  shadow.GetTransform().localPosition = {kDamageNumberShadowOffset.x, kDamageNumberShadowOffset.y,
                                         0.0f};
  auto& shadowMesh = shadow.AddComponent<engine::TextMesh>("-0", kDamageNumberFontSize);
  shadowMesh.bold = true;
  shadowMesh.color = kDamageNumberShadow;
  // One order below the number (59 against 60), so the shadow is drawn behind its own text.
  shadowMesh.order = kTextEffectOrder - 1;
  auto& mesh = number.AddComponent<engine::TextMesh>("-0", kDamageNumberFontSize);
  mesh.bold = true;
  mesh.color = kDamageNumberColor;
  mesh.order = kTextEffectOrder;
  auto& value = number.AddComponent<TextValue>();
  value.m_TextMesh = &mesh;
  value.m_ShadowMesh = &shadowMesh;
  // The same life as the timer below, so the number has faded to nothing by the time it is handed
  // back.
  value.fLifeTime = kDamageNumberLife;
  AddTimeLife(number, kDamageNumberLife, TYPE::Active);
  return number;
}

engine::SceneObject& BuildFallingItem(engine::World& world, engine::SceneObject* parent) {
  engine::SceneObject& item = world.CreateObject("RemoveItem", parent);
  auto& remove = item.AddComponent<RemoveItem>();
  // The drawing set here is a starting one; RemoveItem::SetItem swaps in the sprite of the item
  // that was knocked off. The renderer is on a child, so it turns with the root's spin.
  remove.sprItems = &AddArt(world, item, kFallingItem, kImpactEffectOrder);
  remove.fLifeTime = kFallingItemLife;
  AddTimeLife(item, kFallingItemLife, TYPE::Active);
  return item;
}

engine::SceneObject& BuildBigBlood(engine::World& world, engine::SceneObject* parent) {
  // Hold and fade add up to 1.0 s, which matches five bursts 0.2 s apart, after which
  // EffectBigBlood destroys the object. That is why no timer is added; if the number of bursts or
  // their pause changes, these times should follow.
  const FadeLook look{.hold = 0.4f, .fade = 0.6f, .fromScale = {0.8f, 0.8f}};
  engine::SceneObject& blood =
      BuildFading(world, parent, "BigBlood", kBigBlood, kGroundEffectOrder, look);
  blood.AddComponent<EffectBigBlood>().NumberOfBlood = kBigBloodBursts;
  return blood;
}

// The flash stands over the whole field, centred on the camera's rest place.
engine::SceneObject& BuildBigBombFlash(engine::World& world, engine::SceneObject* parent) {
  // A little larger than the view, so the shaking camera never sees its edge.
  const FadeLook look{.hold = 0.1f,
                      .fade = 0.55f,
                      .alpha = 0.9f,
                      .fromScale = {1.05f, 1.05f},
                      .toScale = {1.05f, 1.05f}};
  engine::SceneObject& flash =
      BuildFading(world, parent, "WhitOfBigBom", kBigBombFlash, kFlashEffectOrder, look);
  // Only x and y are taken over; the camera's own depth is not, and the flash lies at depth 0.
  const engine::Vector3 centre = world.camera.position;
  flash.GetTransform().localPosition = {centre.x, centre.y, 0.0f};
  // Destroyed rather than deactivated, as the flash is cloned directly and has no pool to return
  // to.
  AddTimeLife(flash, kFlashLife, TYPE::Destroy);
  return flash;
}

// The frosty ring covers the freeze bomb's reach as the catalogue gives it for this battle.
float FreezeAreaScale() {
  SupportData* freeze =
      TheWeaponManager::Instance
          ? TheWeaponManager::Instance->GetSupport(TheEnumManager::SUPPORT::freeze)
          : nullptr;
  // A range of 3.0 gives 3.0 / 1.5 = 2, twice the drawn size. With no weapon manager, no freeze
  // data or a range that is not above zero, the ring keeps its drawn size instead of shrinking to
  // nothing.
  return freeze && freeze->GetRange() > 0.0f ? freeze->GetRange() / kFreezeAreaArtRadius : 1.0f;
}

engine::SceneObject& FreezeArea(engine::World& world, engine::SceneObject* parent) {
  // Read while the clone is built, so the weapon data should be in place before the pool fills: a
  // pooled ring keeps the scale it was built with.
  const float reach = FreezeAreaScale();
  // The ring opens from 85% to its full reach, for a reach of 2 from 1.7 to 2.0. Hold and fade
  // together make 1.2 s, exactly kFreezeAreaLife.
  const FadeLook look{.hold = 0.6f,
                      .fade = 0.6f,
                      .fromScale = Vector2{0.85f, 0.85f} * reach,
                      .toScale = Vector2{reach, reach}};
  engine::SceneObject& area =
      BuildFading(world, parent, "FreezeRange", kFreezeArea, kGroundEffectOrder, look);
  AddTimeLife(area, kFreezeAreaLife, TYPE::Active);
  return area;
}

// An empty pooled object for a projectile or thrown-item kind whose own templates are not part
// of this world.
engine::Template::Factory EmptyPooledObject(POOLING_OBJECT kind) {
  // Named after its kind and given only a timer, so an object taken from such a pool still returns
  // to it after two seconds though nothing is drawn.
  return [kind](engine::World& world, engine::SceneObject* parent) -> engine::SceneObject& {
    engine::SceneObject& object = world.CreateObject(std::string(ToString(kind)), parent);
    AddTimeLife(object, kStandInLife, TYPE::Active);
    return object;
  };
}

// Picks the recipe for one pool kind. Each call makes a new factory with its own clip player or
// counter, so call it once per template, as RegisterEffectTemplates does.
engine::Template::Factory PooledFactory(POOLING_OBJECT kind) {
  switch (kind) {
    case POOLING_OBJECT::exploison_bullet:
      return Animated("ExploisonBullet", kImpact, "impact", kImpactEffectOrder, kImpactLife);
    case POOLING_OBJECT::main_exploison_small:
      return Animated("MainExploisonSmall", kExplosionSmall, "explosion_small", kImpactEffectOrder,
                      kExplosionSmallLife);
    case POOLING_OBJECT::main_exploison:
      return Animated("MainExploison", kExplosionLarge, "explosion_large", kImpactEffectOrder,
                      kExplosionLargeLife);
    case POOLING_OBJECT::zombie_blood_exploison:
      return Animated("ZombieBloodExploison", kBloodBurst, "blood_burst", kImpactEffectOrder,
                      kBloodBurstLife, TYPE::Active, kDeathBurstScale);
    case POOLING_OBJECT::blood_of_zombie:
      return BloodSplash();
    // The zombie hands these back itself when it stops burning or thaws.
    case POOLING_OBJECT::fire_of_enemies:
      return Animated("FireOfEnemies", kFlames, "flames", kZombieEffectOrder, std::nullopt);
    case POOLING_OBJECT::effect_freeze:
      // A still drawing with no animator, fade or timer: the ice stays as it is until it is handed
      // back.
      return [](engine::World& world, engine::SceneObject* parent) -> engine::SceneObject& {
        engine::SceneObject& ice = world.CreateObject("EffectFreeze", parent);
        AddArt(world, ice, kIceBlock, kZombieEffectOrder);
        return ice;
      };
    case POOLING_OBJECT::freeze_range:
      return FreezeArea;
    case POOLING_OBJECT::smock_of_bazoka:
      // No hold is given, so the puff thins out and grows from 0.6 to 1.5 over its entire life.
      return Fading(
          "SmockOfBazoka", kSmokePuff, kImpactEffectOrder,
          {.fade = kSmokeLife, .alpha = 0.8f, .fromScale = {0.6f, 0.6f}, .toScale = {1.5f, 1.5f}},
          kSmokeLife);
    case POOLING_OBJECT::text_blood:
      return BuildDamageNumber;
    case POOLING_OBJECT::remove_item:
      return BuildFallingItem;
    // Reached by projectile and thrown-item kinds, such as bullet, when nothing was registered
    // under their names beforehand.
    default:
      return EmptyPooledObject(kind);
  }
}

}  // namespace

// Registration and lookup both build the name here, so a pool always asks for the same key its
// template was stored under.
std::string PoolTemplateName(POOLING_OBJECT kind) {
  return std::string("templates/pooling/").append(ToString(kind));
}

// Sized for a hard battle's busiest moments (60 zombies, 40 bullets and 3 rockets in flight, 30
// landings a second), so that the pools seldom grow in play: a rocket's smoke trail is some fifty
// puffs, and damage numbers, blood and dropped items are many.
int InitialPoolSize(POOLING_OBJECT kind) {
  switch (kind) {
    case POOLING_OBJECT::smock_of_bazoka:
      // Three rockets with some fifty puffs each need about 150; the rest is headroom.
      return 200;
    case POOLING_OBJECT::text_blood:
      return 100;
    case POOLING_OBJECT::bullet:
      // The 40 bullets expected in flight, with a few to spare.
      return 45;
    case POOLING_OBJECT::blood_of_zombie:
    case POOLING_OBJECT::exploison_bullet:
      return 40;
    case POOLING_OBJECT::remove_item:
      return 32;
    case POOLING_OBJECT::bullet_fire:
      return 20;
    case POOLING_OBJECT::bullet_of_shotgun:
      return 15;
    case POOLING_OBJECT::zombie_blood_exploison:
    case POOLING_OBJECT::effect_freeze:
    case POOLING_OBJECT::fire_of_enemies:
    case POOLING_OBJECT::main_exploison:
    case POOLING_OBJECT::bullet_of_zombie:
      return 10;
    case POOLING_OBJECT::bullet_of_bazoka:
      return 4;
    default:
      // Kinds that are seldom on the field more than once or twice, such as the freeze ring.
      return 2;
  }
}

void RegisterEffectTemplates(engine::World& world) {
  // Counting from 0 relies on the enum's values being consecutive, as does the loop that builds
  // the pools.
  for (int i = 0; i < EnumCount<POOLING_OBJECT>(); ++i) {
    const auto kind = static_cast<POOLING_OBJECT>(i);
    const std::string name = PoolTemplateName(kind);
    if (!world.GetTemplate(name).Valid()) world.RegisterTemplate(name, PooledFactory(kind));
  }
  // The four rare templates have no pool: their clones end by destroying themselves, big_blood
  // through its own routine and the others through a TYPE::Destroy timer.
  world.RegisterTemplate(kBigBloodTemplate, BuildBigBlood);
  world.RegisterTemplate(kBloodBossTemplate,
                         Animated("BloodBoss", kBossBlood, "boss_blood", kImpactEffectOrder,
                                  kBossEffectLife, TYPE::Destroy));
  world.RegisterTemplate(kExplosionBossTemplate,
                         Animated("ExplosionBoss", kBossExplosion, "boss_explosion",
                                  kImpactEffectOrder, kBossEffectLife, TYPE::Destroy));
  world.RegisterTemplate(kWhitOfBigBomTemplate, BuildBigBombFlash);
}

engine::SceneObject& CreateObjectPoolingManagerObject(engine::World& world) {
  // Stays open until the function returns. The manager fills its pools when it wakes, so the pool
  // list and the templates assigned below must be set by then.
  engine::World::BuildScope scope(world);
  engine::SceneObject& object = world.CreateObject("TheObjectPoolingManager");
  auto& manager = object.AddComponent<TheObjectPoolingManager>();
  for (int i = 0; i < EnumCount<POOLING_OBJECT>(); ++i) {
    const auto kind = static_cast<POOLING_OBJECT>(i);
    TheObjectPoolingManager::PoolingObject pool;
    pool.ePoollingObject = kind;
    // Looked up by name, so the effect and projectile templates must be registered by now.
    pool.objPrefab = world.GetTemplate(PoolTemplateName(kind));
    // The length of the list carries the initial size; the null entries are places still to be
    // filled with clones.
    pool.LIST_POOL.assign(static_cast<std::size_t>(InitialPoolSize(kind)), nullptr);
    manager.LIST_POOLING_OBECJT.push_back(std::move(pool));
  }
  manager.prefabBigBlood = world.GetTemplate(kBigBloodTemplate);
  manager.prefabBloodBoss = world.GetTemplate(kBloodBossTemplate);
  manager.prefabExplosionBoss = world.GetTemplate(kExplosionBossTemplate);
  // The wall fires are not registered by RegisterEffectTemplates, so their templates have to be
  // registered separately before this point.
  manager.preabFireOfHome_level1 = world.GetTemplate(kFireOfHomeTemplates[0]);
  manager.preabFireOfHome_level2 = world.GetTemplate(kFireOfHomeTemplates[1]);
  manager.preabFireOfHome_level3 = world.GetTemplate(kFireOfHomeTemplates[2]);
  manager.prefabWhitOfBigBom = world.GetTemplate(kWhitOfBigBomTemplate);
  return object;
}

engine::SceneObject& CreateEffectManagerObject(engine::World& world) {
  engine::SceneObject& object = world.CreateObject("TheEffectManager");
  object.AddComponent<TheEffectManager>();
  return object;
}
