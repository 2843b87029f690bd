/*
 * Reads one rig file per walking kind and registers a template that builds that zombie's object
 * tree. RigReader checks the JSON and fills a ZombieRig; ZombieBuilder turns it into parts, empty
 * item slots, marker points, a health bar and a collider, and hands the references to the
 * NormalZombie component. The body type of a kind picks its animator, collider width and effect
 * scales. Rigs and definitions are loaded once at registration and shared by the zombies built
 * from them, but a running battle's own definition takes precedence.
 */
#include "battle/zombie_templates.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "battle/flyer_templates.h"
#include "battle/the_zombie_manager.h"
#include "battle/zombie.h"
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

// Drawing orders: shadows under every zombie, the bars over them.
constexpr int kShadowOrder = 8;
constexpr int kZombieOrder = 20;
constexpr int kHpBarOrder = 30;
// Depth step between two parts of one zombie: later parts are nearer. Small enough that zombies
// on neighbouring rows do not interleave their parts.
constexpr float kPartDepthStep = 0.0004f;

// The small health bar: the start target's bar art, shrunk, centred on the rig's hp_bar point.
constexpr const char* kHpBarFrame = "sprites/battle/start_target/start_target_bar_frame";
constexpr const char* kHpBarFill = "sprites/battle/start_target/start_target_bar_fill";
constexpr Vector2 kHpBarFramePivot{0.0f, 10.0f};  // left end, middle (SVG units)
constexpr Vector2 kHpBarFillPivot{0.0f, 7.0f};
// Left edges follow from this width: the frame starts at -0.537 and the fill, inset by 0.028, at
// -0.509. After the bar's 0.6 scale they sit at -0.322 and -0.305 world units from the hp_bar
// point.
constexpr float kHpBarWidth = 1.074f;
constexpr float kHpBarFillInset = 0.028f;
constexpr float kHpBarScale = 0.6f;

enum class BodyType { humanoid, dog, spider };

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

BodyType BodyOf(ZOMBIE kind) {
  switch (kind) {
    case ZOMBIE::dog:
      return BodyType::dog;
    case ZOMBIE::spdier_blue:
    case ZOMBIE::spider_yellow:
      return BodyType::spider;
    // A kind without a case of its own gets the humanoid animator, collider width and effect
    // scales, so a new kind with another body needs a case here.
    default:
      return BodyType::humanoid;
  }
}

// One entry of a rig's parts list: a drawn part or an item slot.
struct RigPart {
  std::string name;
  std::string sprite;  // empty for a slot
  std::string slot;    // "hat", "weapon", "shield" or empty
  std::string parent;  // empty: hangs from the feet point
  Vector2 position;    // world units from the parent's pivot
  Vector2 pivot;       // SVG units
  Vector2 scale = Vector2::One();
  std::map<std::string, Vector2> anchors;
};

struct ZombieRig {
  Vector2 center, freeze, hpBar;
  std::vector<RigPart> parts;  // back to front
};

class RigReader {
 public:
  explicit RigReader(std::string file) : file_(std::move(file)) {}

  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
    throw AuthoredDataError(file_ + ": " + field + ": " + problem);
  }

  Vector2 Point(const nlohmann::json& node, const std::string& field) const {
    if (!node.is_array() || node.size() != 2 || !node[0].is_number() || !node[1].is_number())
      Fail(field, "expected [x, y]");
    return {node[0].get<float>(), node[1].get<float>()};
  }

  const nlohmann::json& Field(const nlohmann::json& node, const char* key,
                              const std::string& path) const {
    // On a node that is not an object, find returns end as well, so a list given for points is
    // reported as a missing center field.
    const auto found = node.find(key);
    if (found == node.end()) Fail(path + key, "missing");
    return *found;
  }

  std::string Text(const nlohmann::json& node, const char* key, const std::string& path) const {
    const auto& value = Field(node, key, path);
    if (!value.is_string()) Fail(path + key, "expected a text");
    return value.get<std::string>();
  }

  ZombieRig Read(std::string_view text) const {
    const auto root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) Fail("(file)", "not a JSON object");
    ZombieRig rig;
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
  RigPart ReadPart(const nlohmann::json& node, const std::string& path) const {
    if (!node.is_object()) Fail(path, "expected an object");
    RigPart part;
    part.name = Text(node, "name", path);
    const auto& parent = Field(node, "parent", path);
    if (!parent.is_null()) part.parent = Text(node, "parent", path);
    // A slot stops here: it has no picture yet and takes its place from an anchor of its parent,
    // so sprite, position, pivot and scale are not read.
    if (node.contains("slot")) {
      part.slot = Text(node, "slot", path);
      return part;
    }
    part.sprite = Text(node, "sprite", path);
    part.position = Point(Field(node, "position", path), path + "position");
    part.pivot = Point(Field(node, "pivot", path), path + "pivot");
    if (node.contains("scale")) part.scale = Point(node["scale"], path + "scale");
    if (node.contains("anchors")) {
      for (const auto& [name, value] : node["anchors"].items())
        part.anchors[name] = Point(value, path + "anchors." + name);
    }
    return part;
  }

  std::string file_;
};

// The place of an anchor of `parent` relative to its pivot, in world units (y up).
Vector2 AnchorOffset(const RigPart& parent, Vector2 anchor) {
  // The division turns SVG units into world units and the minus turns y down into y up. With the
  // pivot at (20, 40), an anchor at (26, 30) lies 6 SVG units right of it and 10 above.
  return {(anchor.x - parent.pivot.x) / engine::kSvgUnitsPerWorldUnit,
          -(anchor.y - parent.pivot.y) / engine::kSvgUnitsPerWorldUnit};
}

// Returns the first match, or null; the pointer goes into rig.parts and lasts as long as that list
// is unchanged.
const RigPart* FindPart(const ZombieRig& rig, const std::string& name) {
  for (const RigPart& part : rig.parts)
    if (part.name == name) return &part;
  return nullptr;
}

// Builds one zombie from its rig. Parts are made parents first; each part's depth is set so that
// the rig's drawing order holds whatever its parent chain.
class ZombieBuilder {
 public:
  // All three arguments are kept by reference and must outlive the builder. The maps and object
  // pointers describe a single zombie, so each one needs its own builder.
  ZombieBuilder(engine::World& world, const ZombieRig& rig, const std::string& file)
      : world_(world), rig_(rig), file_(file) {}

  SceneObject& Build(const std::string& name, SceneObject* parent, BodyType body,
                     std::shared_ptr<const engine::AnimatorController> controller,
                     ZombieData* data) {
    SceneObject& root = world_.CreateObject(name, parent);
    root.SetTag(kZombieTag);
    const BodyLook look = LookOf(body);
    auto& animator = root.AddComponent<engine::Animator>(std::move(controller));
    // Added before the parts, because Make writes the flash list and the item renderers into it.
    auto& zombie = root.AddComponent<NormalZombie>();
    zombie_ = &zombie;
    root_ = &root;
    pose_ = &world_.CreateObject("pose", &root);

    // Filled for the whole rig first, since Make reads the parent's depth as well and a parent may
    // come later in the list than its child.
    for (std::size_t i = 0; i < rig_.parts.size(); ++i)
      depth_[rig_.parts[i].name] = -float(i) * kPartDepthStep;
    for (const RigPart& part : rig_.parts)
      Make(part);

    zombie.DATA = data;
    zombie.m_animator = &animator;
    zombie._tranOfCenter = &Point("center", rig_.center);
    zombie._tranOfFreeze = &Point("freeze", rig_.freeze);
    zombie._tranOfHpBar = &HpBar();
    zombie.vScaleOfFire = look.fireScale;
    zombie.vScaleOfFree = look.iceScale;

    // As high as twice the center point and centred on it, so the box starts at the feet: center.y
    // = 0.8 gives a height of 1.6, from 0 to 1.6.
    auto& collider =
        root.AddComponent<engine::BoxCollider>(Vector2{look.colliderWidth, rig_.center.y * 2.0f});
    collider.offset = rig_.center;
    return root;
  }

 private:
  SceneObject& Make(const RigPart& part) {
    // Recursion to the parent may have made this part before the loop gets to it; a second call
    // must return the same object, not build another.
    if (auto made = objects_.find(part.name); made != objects_.end()) return *made->second;
    // A shadow without a parent hangs from the root beside the pose, so moving the pose object
    // leaves it where it is.
    SceneObject* parent =
        part.parent.empty() ? (part.name == "shadow" ? root_ : pose_) : &Make(ParentOf(part));
    SceneObject& object = world_.CreateObject(part.name, parent);
    objects_[part.name] = &object;
    engine::Transform& transform = object.GetTransform();
    const float parentDepth = part.parent.empty() ? 0.0f : depth_[part.parent];
    const Vector2 place = part.slot.empty() ? part.position : SlotPlace(part);
    // Storing the difference from the parent keeps the total equal to the part's own depth. Part 5
    // on part 2 gets -0.0020 + 0.0008 = -0.0012, and the two add up to -0.0020 again.
    transform.localPosition = {place.x, place.y, depth_[part.name] - parentDepth};
    transform.localScale = part.scale;

    if (!part.slot.empty()) {
      // The slot gets its renderer now with no picture, so the item references and the flash list
      // are complete before anything is worn.
      auto& renderer = object.AddComponent<engine::SpriteRenderer>(engine::Sprite(), kZombieOrder);
      zombie_->LIST_FLASH_PART.push_back(&renderer);
      if (part.slot == "hat") zombie_->sprItem_Hat = &renderer;
      if (part.slot == "weapon") zombie_->sprItem_Weapon = &renderer;
      if (part.slot == "shield") zombie_->sprItem_Shield = &renderer;
      object.SetActive(false);  // nothing worn until the release says so
      return object;
    }
    const bool isShadow = part.name == "shadow";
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

  Vector2 SlotPlace(const RigPart& slot) const {
    const RigPart& parent = ParentOf(slot);
    // The slot's type, not its name, is the key: a hat slot needs an anchor called hat on its
    // parent part.
    const auto anchor = parent.anchors.find(slot.slot);
    if (anchor == parent.anchors.end())
      throw AuthoredDataError(file_ + ": slot " + slot.name + ": " + parent.name +
                              " has no anchor " + slot.slot);
    return AnchorOffset(parent, anchor->second);
  }

  engine::Transform& Point(const char* name, Vector2 place) {
    // Under the root, not the pose, so the marker keeps its place when the pose object moves.
    SceneObject& point = world_.CreateObject(name, root_);
    point.GetTransform().localPosition = {place.x, place.y, 0.0f};
    return point.GetTransform();
  }

  // Returns the fill, whose x scale shows the share of hit points left.
  engine::Transform& HpBar() {
    SceneObject& bar = world_.CreateObject("hp_bar", root_);
    bar.GetTransform().localPosition = {rig_.hpBar.x, rig_.hpBar.y, 0.0f};
    bar.GetTransform().localScale = {kHpBarScale, kHpBarScale};
    SceneObject& frame = world_.CreateObject("frame", &bar);
    frame.GetTransform().localPosition = {-kHpBarWidth * 0.5f, 0.0f, 0.0f};
    frame.AddComponent<engine::SpriteRenderer>(engine::Sprite(kHpBarFrame, kHpBarFramePivot),
                                               kHpBarOrder);
    SceneObject& fill = world_.CreateObject("fill", &bar);
    // Frame and fill share a drawing order, so the small step nearer puts the fill on top. Its
    // pivot is at its left end, so shrinking the x scale empties the bar from the right.
    fill.GetTransform().localPosition = {-kHpBarWidth * 0.5f + kHpBarFillInset, 0.0f, -0.001f};
    fill.AddComponent<engine::SpriteRenderer>(engine::Sprite(kHpBarFill, kHpBarFillPivot),
                                              kHpBarOrder);
    return fill.GetTransform();
  }

  engine::World& world_;
  const ZombieRig& rig_;
  const std::string& file_;
  SceneObject* root_ = nullptr;
  SceneObject* pose_ = nullptr;
  NormalZombie* zombie_ = nullptr;
  std::map<std::string, SceneObject*> objects_;
  std::map<std::string, float> depth_;
};

ZombieRig LoadRig(const engine::Resources& resources, ZOMBIE kind) {
  const std::string path = "sprites/zombies/" + std::string(ToString(kind)) + "/rig";
  const std::string file = path + ".json";
  const auto text = resources.LoadText(path);
  if (!text) throw AuthoredDataError(file + ": file not found");
  return RigReader(file).Read(*text);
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

void RegisterZombieTemplates(engine::World& world) {
  // The definitions the templates point at; they live as long as any template does.
  auto catalogue = std::make_shared<std::vector<ZombieData>>(LoadZombies(world.resources));
  // A missing or malformed rig throws out of the loop, so the kinds after it and the flyers stay
  // unregistered.
  for (ZOMBIE kind : WalkingZombieKinds()) {
    auto rig = std::make_shared<const ZombieRig>(LoadRig(world.resources, kind));
    auto controller = engine::LoadAnimatorController(world.resources, ZombieAnimatorFor(kind));
    // Stays null when the catalogue has no entry for the kind. The pointer goes into the vector,
    // so the vector must not grow after this; the function below holds the shared catalogue to
    // keep it alive.
    ZombieData* data = nullptr;
    for (ZombieData& entry : *catalogue)
      if (entry.eZombie == kind) data = &entry;
    const std::string name = ZombieTemplateName(kind);
    // Captured by value, because the builder keeps only a reference to it for its error messages.
    const std::string file = "sprites/zombies/" + std::string(ToString(kind)) + "/rig.json";
    world.RegisterTemplate(
        name,
        [catalogue, rig, controller, data, kind, file](engine::World& w,
                                                       SceneObject* parent) -> SceneObject& {
          // The running battle's catalogue when there is one, so both speak of one definition.
          ZombieData* definition =
              TheZombieManager::Instance ? TheZombieManager::Instance->GetZombie(kind) : nullptr;
          return ZombieBuilder(w, *rig, file)
              .Build(std::string(ToString(kind)), parent, BodyOf(kind), controller,
                     definition ? definition : data);
        });
  }
  RegisterFlyerTemplates(world);  // the flying kinds and the bosses
}
