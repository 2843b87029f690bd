/*
 * Registers the templates of the flyers and bosses. The catalogue, rigs and animator controllers
 * are loaded during registration, so an unreadable rig throws there and not in the middle of a
 * battle. RigReader turns each rig's JSON into a Rig, which the template's closure keeps; for each
 * clone a new BodyBuilder turns that Rig into scene objects and fills in the zombie's points,
 * scales and collider. The caller must add the zombie component before Build(), and call Muzzle()
 * only after it, since the muzzle hangs from a part Build() made.
 */
#include "battle/flyer_templates.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "battle/flying_zombie.h"
#include "battle/gun_templates.h"
#include "battle/the_zombie_manager.h"
#include "battle/zombie_boss.h"
#include "battle/zombie_templates.h"
#include "core/authored_data.h"
#include "core/catalogues.h"
#include "core/definitions.h"
#include "engine/animator.h"
#include "engine/physics.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"

namespace {

using ZOMBIE = TheEnumManager::ZOMBIE;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Drawing orders, as the walking zombies': shadows under every zombie, bars over them.
constexpr int kShadowOrder = 8;
constexpr int kZombieOrder = 20;
constexpr int kHpBarOrder = 30;
// Depth between neighbouring parts of one body. They share a sorting order, so this small offset
// is what tells them apart.
constexpr float kPartDepthStep = 0.0004f;

// The small health bar of a flyer: the start target's bar art, shrunk.
constexpr const char* kHpBarFrame = "sprites/battle/start_target/start_target_bar_frame";
constexpr const char* kHpBarFill = "sprites/battle/start_target/start_target_bar_fill";
constexpr Vector2 kHpBarFramePivot{0.0f, 10.0f};
constexpr Vector2 kHpBarFillPivot{0.0f, 7.0f};
constexpr float kHpBarWidth = 1.074f;
constexpr float kHpBarFillInset = 0.028f;
constexpr float kHpBarScale = 0.5f;

constexpr const char* kMuzzleAnchor = "muzzle";
constexpr const char* kFlyerAnimator = "animations/flying/flyer";
constexpr const char* kZombieBulletSprite = "sprites/battle/projectiles/zombie_bullet";

// One drawn piece of a body. Names must be unique within a rig: parents are found by name, and
// BodyBuilder keys its objects by name, so a second part with the same name would not be built.
struct RigPart {
  std::string name;
  std::string sprite;
  std::string parent;  // empty: hangs from the pose (the shadow from the root)
  Vector2 position;    // world units from the parent's pivot
  Vector2 pivot;       // SVG units
  Vector2 scale = Vector2::One();
  std::map<std::string, Vector2> anchors;
};

struct Rig {
  Vector2 center, freeze, hpBar;
  std::vector<RigPart> parts;  // back to front
};

// Parses a rig strictly: the first problem throws AuthoredDataError with the file and the path of
// the field. A bad pivot in the third part, for example, is reported as "parts[2].pivot: expected
// [x, y]" after the file name.
class RigReader {
 public:
  explicit RigReader(std::string file) : file_(std::move(file)) {}

  Rig Read(std::string_view text) const {
    // The last argument turns the parser's exceptions off; bad syntax then yields a discarded
    // value, which is reported below in the same form as the other errors.
    const auto root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) Fail("(file)", "not a JSON object");
    Rig rig;
    const auto& points = Field(root, "points", "");
    rig.center = Point(Field(points, "center", "points."), "points.center");
    rig.freeze = Point(Field(points, "freeze", "points."), "points.freeze");
    rig.hpBar = Point(Field(points, "hp_bar", "points."), "points.hp_bar");
    const auto& parts = Field(root, "parts", "");
    if (!parts.is_array()) Fail("parts", "expected a list");
    for (std::size_t i = 0; i < parts.size(); ++i)
      rig.parts.push_back(ReadPart(parts[i], "parts[" + std::to_string(i) + "]."));
    return rig;
  }

 private:
  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
    throw AuthoredDataError(file_ + ": " + field + ": " + problem);
  }

  const nlohmann::json& Field(const nlohmann::json& node, const char* key,
                              const std::string& path) const {
    // find() on a JSON value that is not an object returns end(), so if "points" were a number the
    // error would read "points.center: missing".
    const auto found = node.find(key);
    if (found == node.end()) Fail(path + key, "missing");
    return *found;
  }

  Vector2 Point(const nlohmann::json& node, const std::string& field) const {
    if (!node.is_array() || node.size() != 2 || !node[0].is_number() || !node[1].is_number())
      Fail(field, "expected [x, y]");
    return {node[0].get<float>(), node[1].get<float>()};
  }

  std::string Text(const nlohmann::json& node, const char* key, const std::string& path) const {
    const auto& value = Field(node, key, path);
    if (!value.is_string()) Fail(path + key, "expected a text");
    return value.get<std::string>();
  }

  RigPart ReadPart(const nlohmann::json& node, const std::string& path) const {
    if (!node.is_object()) Fail(path, "expected an object");
    RigPart part;
    part.name = Text(node, "name", path);
    // The key itself is required, but its value may be null. Null leaves the name empty, which
    // Make() takes as having no parent part.
    if (!Field(node, "parent", path).is_null()) part.parent = Text(node, "parent", path);
    part.sprite = Text(node, "sprite", path);
    part.position = Point(Field(node, "position", path), path + "position");
    part.pivot = Point(Field(node, "pivot", path), path + "pivot");
    // Scale and anchors are the optional fields: without them a part keeps scale one and has no
    // anchors.
    if (node.contains("scale")) part.scale = Point(node["scale"], path + "scale");
    if (node.contains("anchors")) {
      for (const auto& [name, value] : node["anchors"].items())
        part.anchors[name] = Point(value, path + "anchors." + name);
    }
    return part;
  }

  std::string file_;
};

// The pointer leads into rig.parts and holds only while that list is unchanged. Null when no part
// has the name.
const RigPart* FindPart(const Rig& rig, const std::string& name) {
  for (const RigPart& part : rig.parts)
    if (part.name == name) return &part;
  return nullptr;
}

// What differs between a flyer and a boss when the body is built.
struct BodyLook {
  Vector2 colliderSize;
  Vector3 fireScale;
  Vector3 iceScale;
  // False leaves _tranOfHpBar untouched by Build(); the bosses are built that way.
  bool hpBar;
};

// Builds the body of a rig under a new root; the zombie behaviour is added by the caller first.
class BodyBuilder {
 public:
  // Keeps references to the rig and the file name, so both must outlive the builder. Use one
  // builder per clone, because its maps hold the objects of a single body.
  BodyBuilder(engine::World& world, const Rig& rig, const std::string& file)
      : world_(world), rig_(rig), file_(file) {}

  void Build(SceneObject& root, Zombie& zombie, const BodyLook& look) {
    root_ = &root;
    zombie_ = &zombie;
    pose_ = &world_.CreateObject("pose", &root);
    // All depths are set before any part is made, since Make() may reach a parent that stands
    // later in the list. Later parts get lower values and so lie nearer the front: the part at
    // index 3 gets -0.0012.
    for (std::size_t i = 0; i < rig_.parts.size(); ++i)
      depth_[rig_.parts[i].name] = -float(i) * kPartDepthStep;
    for (const RigPart& part : rig_.parts)
      Make(part);

    zombie._tranOfCenter = &Point("center", rig_.center, root);
    zombie._tranOfFreeze = &Point("freeze", rig_.freeze, root);
    if (look.hpBar) zombie._tranOfHpBar = &HpBar();
    zombie.vScaleOfFire = look.fireScale;
    zombie.vScaleOfFree = look.iceScale;
    auto& collider = root.AddComponent<engine::BoxCollider>(look.colliderSize);
    collider.offset = rig_.center;
  }

  // The muzzle point, on the part that carries the anchor so that it follows the clips.
  engine::Transform* Muzzle() {
    // The first part with the anchor wins. This must run after Build(), because the lookup in
    // objects_ would otherwise yield a null pointer. A rig without the anchor passes registration
    // and throws here, when a clone is built.
    for (const RigPart& part : rig_.parts) {
      const auto anchor = part.anchors.find(kMuzzleAnchor);
      if (anchor == part.anchors.end()) continue;
      return &Point(kMuzzleAnchor, AnchorOffset(part, anchor->second), *objects_[part.name]);
    }
    throw AuthoredDataError(file_ + ": no part has the anchor " + kMuzzleAnchor);
  }

 private:
  // Converts an anchor from SVG units to world units relative to the part's pivot. SVG y grows
  // downwards, hence the minus sign: with pivot (10, 20) and anchor (30, 5) the offset is 20 units
  // right and 15 up, each divided by kSvgUnitsPerWorldUnit.
  static Vector2 AnchorOffset(const RigPart& part, Vector2 anchor) {
    return {(anchor.x - part.pivot.x) / engine::kSvgUnitsPerWorldUnit,
            -(anchor.y - part.pivot.y) / engine::kSvgUnitsPerWorldUnit};
  }

  // Makes a part once, building its parent first if needed, so the rig may list a child before its
  // parent. The recursion ends at a part without a parent, so parent links must never form a loop.
  SceneObject& Make(const RigPart& part) {
    if (auto made = objects_.find(part.name); made != objects_.end()) return *made->second;
    const bool isShadow = part.name == "shadow";
    // A shadow without a parent hangs from the root, not from the pose, so moving the pose leaves
    // it where it is.
    SceneObject* parent = part.parent.empty() ? (isShadow ? root_ : pose_) : &Make(ParentOf(part));
    SceneObject& object = world_.CreateObject(part.name, parent);
    objects_[part.name] = &object;
    const float parentDepth = part.parent.empty() ? 0.0f : depth_[part.parent];
    engine::Transform& transform = object.GetTransform();
    // The depth is stored relative to the parent, so that the offsets add up to the part's own
    // depth. Index 3 under a parent at index 1 gets -0.0012 + 0.0004 = -0.0008, and with the
    // parent's -0.0004 that is -0.0012 again.
    transform.localPosition = {part.position.x, part.position.y, depth_[part.name] - parentDepth};
    transform.localScale = part.scale;
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(
        engine::Sprite(part.sprite, part.pivot), isShadow ? kShadowOrder : kZombieOrder);
    if (!isShadow) zombie_->LIST_FLASH_PART.push_back(&renderer);
    return object;
  }

  const RigPart& ParentOf(const RigPart& part) const {
    const RigPart* parent = FindPart(rig_, part.parent);
    if (!parent)
      throw AuthoredDataError(file_ + ": part " + part.name + ": no parent named " + part.parent);
    return *parent;
  }

  engine::Transform& Point(const char* name, Vector2 place, SceneObject& parent) {
    SceneObject& point = world_.CreateObject(name, &parent);
    point.GetTransform().localPosition = {place.x, place.y, 0.0f};
    return point.GetTransform();
  }

  // Returns the fill, whose x scale shows the share of hit points left.
  engine::Transform& HpBar() {
    SceneObject& bar = world_.CreateObject("hp_bar", root_);
    bar.GetTransform().localPosition = {rig_.hpBar.x, rig_.hpBar.y, 0.0f};
    bar.GetTransform().localScale = {kHpBarScale, kHpBarScale};
    SceneObject& frame = world_.CreateObject("frame", &bar);
    // Half the width to the left centres the bar on its point: the frame starts at -0.537, or
    // -0.2685 after the bar's scale of 0.5.
    frame.GetTransform().localPosition = {-kHpBarWidth * 0.5f, 0.0f, 0.0f};
    frame.AddComponent<engine::SpriteRenderer>(engine::Sprite(kHpBarFrame, kHpBarFramePivot),
                                               kHpBarOrder);
    SceneObject& fill = world_.CreateObject("fill", &bar);
    // Starts at -0.537 + 0.028 = -0.509, just inside the frame. Its pivot has x = 0, so shrinking
    // the x scale draws the right end in and keeps the left end fixed. The z of -0.001 puts it
    // before the frame, which has the same sorting order.
    fill.GetTransform().localPosition = {-kHpBarWidth * 0.5f + kHpBarFillInset, 0.0f, -0.001f};
    fill.AddComponent<engine::SpriteRenderer>(engine::Sprite(kHpBarFill, kHpBarFillPivot),
                                              kHpBarOrder);
    return fill.GetTransform();
  }

  engine::World& world_;
  const Rig& rig_;
  const std::string& file_;
  SceneObject* root_ = nullptr;
  SceneObject* pose_ = nullptr;
  Zombie* zombie_ = nullptr;
  std::map<std::string, SceneObject*> objects_;
  std::map<std::string, float> depth_;
};

// A kind not named here is looked for among the flyers, so a new boss must be added both here and
// in BossZombieKinds().
std::string RigFolder(ZOMBIE kind) {
  const bool boss =
      kind == ZOMBIE::boss_mug || kind == ZOMBIE::boss_soldier || kind == ZOMBIE::boss_frog;
  return std::string(boss ? "sprites/battle/bosses/" : "sprites/battle/flying/") +
         std::string(ToString(kind));
}

Rig LoadRig(const engine::Resources& resources, const std::string& folder) {
  const std::string path = folder + "/rig";
  const auto text = resources.LoadText(path);
  if (!text) throw AuthoredDataError(path + ".json: file not found");
  return RigReader(path + ".json").Read(*text);
}

// The running battle's definition when there is one, so that both speak of one record.
ZombieData* DefinitionOf(ZOMBIE kind, ZombieData* fallback) {
  // Asked at each clone, so clones follow the battle of the moment. The result is null when
  // neither the manager nor the fallback has a record.
  ZombieData* running =
      TheZombieManager::Instance ? TheZombieManager::Instance->GetZombie(kind) : nullptr;
  return running ? running : fallback;
}

ZombieData* FindIn(std::vector<ZombieData>& catalogue, ZOMBIE kind) {
  for (ZombieData& entry : catalogue)
    if (entry.eZombie == kind) return &entry;
  return nullptr;
}

// How each flyer looks beyond its rig.
struct FlyerLook {
  Vector2 colliderSize;
  Vector3 bulletScale;
};

FlyerLook FlyerLookOf(ZOMBIE kind) {
  if (kind == ZOMBIE::muoi) return {{1.3f, 0.9f}, {1.15f, 1.15f, 1.0f}};
  return {{1.1f, 0.9f}, {1.0f, 1.0f, 1.0f}};
}

void RegisterFlyer(engine::World& world, ZOMBIE kind,
                   const std::shared_ptr<std::vector<ZombieData>>& catalogue,
                   const std::shared_ptr<const engine::AnimatorController>& controller) {
  const std::string folder = RigFolder(kind);
  auto rig = std::make_shared<const Rig>(LoadRig(world.resources, folder));
  // Points into the shared catalogue, whose list must therefore not grow or shrink afterwards. The
  // closure below captures `catalogue` without using it, to keep this record alive as long as the
  // template.
  ZombieData* data = FindIn(*catalogue, kind);
  const std::string file = folder + "/rig.json";
  world.RegisterTemplate(ZombieTemplateName(kind),
                         [catalogue, rig, controller, data, kind, file](
                             engine::World& w, SceneObject* parent) -> SceneObject& {
                           SceneObject& root = w.CreateObject(std::string(ToString(kind)), parent);
                           root.SetTag(kZombieTag);
                           auto& animator = root.AddComponent<engine::Animator>(controller);
                           auto& flyer = root.AddComponent<FlyingZombie>();
                           const FlyerLook look = FlyerLookOf(kind);
                           BodyBuilder body(w, *rig, file);
                           body.Build(
                               root, flyer,
                               {look.colliderSize, {0.7f, 0.55f, 1.0f}, {0.8f, 0.55f, 1.0f}, true});
                           flyer.DATA = DefinitionOf(kind, data);
                           flyer.m_animator = &animator;
                           flyer.m_TranOfOriginalBulletPos = body.Muzzle();
                           flyer.vScaleOfBullet = look.bulletScale;
                           flyer.sprBullet = engine::Sprite(kZombieBulletSprite);
                           return root;
                         });
}

void RegisterBoss(engine::World& world, ZOMBIE kind,
                  const std::shared_ptr<std::vector<ZombieData>>& catalogue) {
  const std::string folder = RigFolder(kind);
  auto rig = std::make_shared<const Rig>(LoadRig(world.resources, folder));
  auto controller = engine::LoadAnimatorController(
      world.resources, "animations/bosses/" + std::string(ToString(kind)));
  ZombieData* data = FindIn(*catalogue, kind);
  const std::string file = folder + "/rig.json";
  world.RegisterTemplate(
      ZombieTemplateName(kind),
      [catalogue, rig, controller, data, kind, file](engine::World& w,
                                                     SceneObject* parent) -> SceneObject& {
        SceneObject& root = w.CreateObject(std::string(ToString(kind)), parent);
        root.SetTag(kZombieTag);
        auto& animator = root.AddComponent<engine::Animator>(controller);
        auto& boss = root.AddComponent<ZombieBoss>();
        BodyBuilder body(w, *rig, file);
        // Twice the centre's height, centred on that point, makes the collider begin at the root's
        // y = 0.
        const Vector2 size{1.8f, rig->center.y * 2.0f};
        body.Build(root, boss, {size, {1.8f, 1.8f, 1.0f}, {2.0f, 2.0f, 1.0f}, false});
        boss.DATA = DefinitionOf(kind, data);
        boss.m_animator = &animator;
        boss.m_TranOfOriginalBulletPos = body.Muzzle();
        // Looked up at each clone, so the projectiles may be registered before or after.
        boss.prefabBossBullet = w.GetTemplate(BossBulletTemplate(kind));
        return root;
      });
}

}  // namespace

const std::vector<ZOMBIE>& FlyingZombieKinds() {
  static const std::vector<ZOMBIE> kinds{ZOMBIE::ruoi, ZOMBIE::muoi};
  return kinds;
}

const std::vector<ZOMBIE>& BossZombieKinds() {
  static const std::vector<ZOMBIE> kinds{ZOMBIE::boss_mug, ZOMBIE::boss_soldier, ZOMBIE::boss_frog};
  return kinds;
}

// The catalogue is read once and shared by all templates registered here, as a fallback for clones
// made without a battle's manager. The flyers share one animator controller too, while
// RegisterBoss() loads one per boss.
void RegisterFlyerTemplates(engine::World& world) {
  auto catalogue = std::make_shared<std::vector<ZombieData>>(LoadZombies(world.resources));
  auto flyerController = engine::LoadAnimatorController(world.resources, kFlyerAnimator);
  for (ZOMBIE kind : FlyingZombieKinds())
    RegisterFlyer(world, kind, catalogue, flyerController);
  for (ZOMBIE kind : BossZombieKinds())
    RegisterBoss(world, kind, catalogue);
}
