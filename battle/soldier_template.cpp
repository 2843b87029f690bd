/*
 * Loads the soldier's rig from JSON once and registers a template whose function builds a
 * soldier's object tree from it. RigReader checks the text and turns it into a SoldierRig;
 * SoldierBuilder then makes one object per part, parents before children, and finally wires the
 * Soldier component to the objects it needs. A missing file or a bad field fails at registration,
 * while a missing anchor, parent or gun slot fails only when a soldier is built. These failures
 * are thrown as AuthoredDataError.
 */
#include "battle/soldier_template.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "battle/soldier.h"
#include "core/authored_data.h"
#include "engine/animator.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"

namespace {

using engine::SceneObject;
using engine::Vector2;

constexpr const char* kRigPath = "sprites/battle/soldier/rig";
constexpr const char* kAnimator = "animations/soldier/soldier";
constexpr int kShadowOrder = kSoldierOrder - 1;
constexpr int kThrowOrder = kSoldierOrder + 1;
// Depth step between two parts: later parts of the rig are nearer.
constexpr float kPartDepthStep = 0.0004f;

// Positions are in world units from the parent's pivot; pivots and anchors are in SVG units with y
// down. A slot fills only name, parent and slot, so its sprite stays empty and its scale stays
// one.
struct RigPart {
  std::string name, sprite, slot, parent;
  Vector2 position, pivot;
  Vector2 scale = Vector2::One();
  std::map<std::string, Vector2> anchors;
};

struct SoldierRig {
  Vector2 throwPoint;
  std::vector<RigPart> parts;  // back to front
};

class RigReader {
 public:
  explicit RigReader(std::string file) : file_(std::move(file)) {}

  SoldierRig Read(std::string_view text) const {
    // With exceptions switched off the parser returns a discarded value for bad text, so the
    // caller gets an AuthoredDataError that names the file rather than a JSON library exception.
    const auto root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) Fail("(file)", "not a JSON object");
    SoldierRig rig;
    rig.throwPoint = Point(Field(Field(root, "points", ""), "throw", "points."), "points.throw");
    const auto& parts = Field(root, "parts", "");
    if (!parts.is_array()) Fail("parts", "expected a list");
    for (std::size_t i = 0; i < parts.size(); ++i)
      rig.parts.push_back(ReadPart(parts[i], "parts[" + std::to_string(i) + "]."));
    return rig;
  }

  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
    throw AuthoredDataError(file_ + ": " + field + ": " + problem);
  }

 private:
  const nlohmann::json& Field(const nlohmann::json& node, const char* key,
                              const std::string& path) const {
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
    // The parent key is required even for a top-level part, which must say null; the empty parent
    // then hangs it from the pose or, for the shadow, from the root.
    if (!Field(node, "parent", path).is_null()) part.parent = Text(node, "parent", path);
    if (node.contains("slot")) {
      part.slot = Text(node, "slot", path);
      return part;
    }
    part.sprite = Text(node, "sprite", path);
    part.position = Point(Field(node, "position", path), path + "position");
    part.pivot = Point(Field(node, "pivot", path), path + "pivot");
    if (node.contains("scale")) part.scale = Point(node["scale"], path + "scale");
    if (node.contains("anchors"))
      for (const auto& [name, value] : node["anchors"].items())
        part.anchors[name] = Point(value, path + "anchors." + name);
    return part;
  }

  std::string file_;
};

SoldierRig LoadRig(const engine::Resources& resources) {
  const std::string file = std::string(kRigPath) + ".json";
  const auto text = resources.LoadText(kRigPath);
  if (!text) throw AuthoredDataError(file + ": file not found");
  return RigReader(file).Read(*text);
}

// Builds the parts, parents first; each part's depth keeps the rig's drawing order whatever its
// parent chain.
class SoldierBuilder {
 public:
  // Keeps references only, so the rig must outlive the builder. The maps and the root belong to
  // one soldier; use a fresh builder for each.
  SoldierBuilder(engine::World& world, const SoldierRig& rig) : world_(world), rig_(rig) {}

  SceneObject& Build(SceneObject* parent,
                     std::shared_ptr<const engine::AnimatorController> controller) {
    SceneObject& root = world_.CreateObject("Soldier", parent);
    auto& animator = root.AddComponent<engine::Animator>(std::move(controller));
    root_ = &root;
    pose_ = &world_.CreateObject("pose", &root);
    // Depths of all parts are set before the first is made, because Make needs the parent's depth
    // and may reach a parent listed later. Names key both maps, so they have to be unique within a
    // rig.
    for (std::size_t i = 0; i < rig_.parts.size(); ++i)
      depth_[rig_.parts[i].name] = -float(i) * kPartDepthStep;
    for (const RigPart& part : rig_.parts)
      Make(part);

    auto& soldier = root.AddComponent<Soldier>();
    soldier.m_Animator = &animator;
    soldier._tranOfSoldier = &root.GetTransform();
    // This is the gun mount itself, and the next line takes the part it hangs from; both exist
    // only after the loop above.
    soldier._tranOfBody = &objects_.at(GunSlot().name)->GetTransform();
    soldier._tranOfArm = &objects_.at(GunSlot().parent)->GetTransform();
    SceneObject& hand = world_.CreateObject("objHandToThrow", &root);
    // Well in front of the parts, whose depths start at 0 and go down by 0.0004 each: even the
    // hundredth lies only at -0.0396.
    hand.GetTransform().localPosition = {rig_.throwPoint.x, rig_.throwPoint.y, -1.0f};
    soldier.sprSpriteOfItemsSupport =
        &hand.AddComponent<engine::SpriteRenderer>(engine::Sprite(), kThrowOrder);
    soldier.objHandToThrow = &hand;
    return root;
  }

 private:
  const RigPart& GunSlot() const {
    for (const RigPart& part : rig_.parts)
      if (part.slot == "gun") return part;
    throw AuthoredDataError(std::string(kRigPath) + ".json: parts: no gun slot");
  }

  const RigPart& Named(const std::string& name) const {
    for (const RigPart& part : rig_.parts)
      if (part.name == name) return part;
    throw AuthoredDataError(std::string(kRigPath) + ".json: no part named " + name);
  }

  SceneObject& Make(const RigPart& part) {
    if (auto made = objects_.find(part.name); made != objects_.end()) return *made->second;
    SceneObject* parent =
        part.parent.empty() ? (part.name == "shadow" ? root_ : pose_) : &Make(Named(part.parent));
    SceneObject& object = world_.CreateObject(part.name, parent);
    objects_[part.name] = &object;
    const float parentDepth = part.parent.empty() ? 0.0f : depth_[part.parent];
    const Vector2 place = part.slot.empty() ? part.position : MountPlace(part);
    // Local depth is the difference from the parent's, so the sums along the chain cancel out:
    // part 7 on part 3 gets -0.0028 + 0.0012 = -0.0016 and ends at -0.0028.
    object.GetTransform().localPosition = {place.x, place.y, depth_[part.name] - parentDepth};
    object.GetTransform().localScale = part.scale;
    if (!part.slot.empty()) return object;
    const bool isShadow = part.name == "shadow";
    object.AddComponent<engine::SpriteRenderer>(engine::Sprite(part.sprite, part.pivot),
                                                isShadow ? kShadowOrder : kSoldierOrder);
    return object;
  }

  // The gun mount sits so that the hand position on it lands on the fist.
  Vector2 MountPlace(const RigPart& slot) const {
    const RigPart& arm = Named(slot.parent);
    const auto anchor = arm.anchors.find(slot.slot);
    if (anchor == arm.anchors.end())
      throw AuthoredDataError(std::string(kRigPath) + ".json: " + arm.name + " has no anchor " +
                              slot.slot);
    // Anchor minus pivot is in SVG units with y down, hence the division and the flipped sign. An
    // anchor 20 right of the pivot and 10 below it gives (20, -10) divided by the units per world
    // unit.
    const Vector2 fist{(anchor->second.x - arm.pivot.x) / engine::kSvgUnitsPerWorldUnit,
                       -(anchor->second.y - arm.pivot.y) / engine::kSvgUnitsPerWorldUnit};
    return fist - Vector2{Soldier::kHandGunPosition.x, Soldier::kHandGunPosition.y};
  }

  engine::World& world_;
  const SoldierRig& rig_;
  SceneObject* root_ = nullptr;
  SceneObject* pose_ = nullptr;
  std::map<std::string, SceneObject*> objects_;
  std::map<std::string, float> depth_;
};

}  // namespace

void RegisterSoldierTemplate(engine::World& world) {
  // Shared ownership keeps the rig alive as long as the registered function, since the builder
  // only refers to it.
  auto rig = std::make_shared<const SoldierRig>(LoadRig(world.resources));
  auto controller = engine::LoadAnimatorController(world.resources, kAnimator);
  world.RegisterTemplate(kSoldierTemplate,
                         [rig, controller](engine::World& w, SceneObject* parent) -> SceneObject& {
                           return SoldierBuilder(w, *rig).Build(parent, controller);
                         });
}
