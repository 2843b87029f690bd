/*
 * Reads a jointed figure from a JSON file and builds it as a tree of scene objects. LoadRig
 * fetches the text and has RigReader check it field by field, throwing AuthoredDataError with the
 * file and field at the first problem. RigBuilder::Build then makes one object per part, creating
 * parents before their children whatever their order in the file. That order still matters for
 * drawing, as it sets each part's depth. Part names link children to parents, and anchor names
 * link slots to places on their parent.
 */
#include "battle/fx/rig_builder.h"

#include <nlohmann/json.hpp>

#include "core/authored_data.h"
#include "engine/resources.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"

namespace {

using engine::SceneObject;
using engine::Vector2;

// Depth step between two parts: later parts are nearer. Small enough that bodies on neighbouring
// rows do not interleave their parts.
constexpr float kPartDepthStep = 0.0004f;

class RigReader {
 public:
  explicit RigReader(std::string file) : file_(std::move(file)) {}

  Rig Read(std::string_view text, std::initializer_list<const char*> pointNames) const {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and is reported as an AuthoredDataError like the other problems.
    const auto root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) Fail("(file)", "not a JSON object");
    Rig rig;
    rig.file = file_;
    const auto& points = Field(root, "points", "");
    for (const char* name : pointNames)
      rig.points[name] = Point(Field(points, name, "points."), std::string("points.") + name);
    const auto& parts = Field(root, "parts", "");
    if (!parts.is_array()) Fail("parts", "expected a list");
    for (std::size_t i = 0; i < parts.size(); ++i)
      rig.parts.push_back(ReadPart(parts[i], "parts[" + std::to_string(i) + "]."));
    return rig;
  }

 private:
  // Always throws, which is why the callers can use the checked value right after it without a
  // return of their own.
  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
    throw AuthoredDataError(file_ + ": " + field + ": " + problem);
  }

  const nlohmann::json& Field(const nlohmann::json& node, const char* key,
                              const std::string& path) const {
    // On a node that is not an object, find also gives end, so a wrongly typed parent node is
    // reported as a missing key.
    const auto found = node.find(key);
    if (found == node.end()) Fail(path + key, "missing");
    return *found;
  }

  Vector2 Point(const nlohmann::json& node, const std::string& field) const {
    // The type and size are tested before the elements are read, so a short list fails with a
    // message instead of an invalid access.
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
    // The key must be present even for a part without a parent; null then leaves the name empty.
    if (!Field(node, "parent", path).is_null()) part.parent = Text(node, "parent", path);
    // A slot is a mounting place with no drawing. Reading stops here, so its sprite, position,
    // pivot, scale and anchors are neither required nor read.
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

}  // namespace

// Returns the first match, or null if there is none. The pointer refers into the parts list, so it
// is valid only while that list is unchanged.
const RigPart* Rig::Find(const std::string& name) const {
  for (const RigPart& part : parts)
    if (part.name == name) return &part;
  return nullptr;
}

Rig LoadRig(const engine::Resources& resources, const std::string& path,
            std::initializer_list<const char*> points) {
  // The extension is added for error messages; the resource itself is loaded by the path without
  // it.
  const std::string file = path + ".json";
  const auto text = resources.LoadText(path);
  if (!text) throw AuthoredDataError(file + ": file not found");
  return RigReader(file).Read(*text, points);
}

Vector2 AnchorOffset(const RigPart& part, Vector2 anchor) {
  // The offset from the part's pivot in world units, with y flipped because SVG y grows downwards.
  // For pivot (10, 20) and anchor (10, 5) the result points 15 SVG units upwards.
  return {(anchor.x - part.pivot.x) / engine::kSvgUnitsPerWorldUnit,
          -(anchor.y - part.pivot.y) / engine::kSvgUnitsPerWorldUnit};
}

void RigBuilder::Build(SceneObject& root, Orders orders, const OnMade& onMade, Vector2 slotShift) {
  orders_ = orders;
  onMade_ = onMade;
  slotShift_ = slotShift;
  root_ = &root;
  // Parts without a parent hang under this object, except the shadow, which goes on the root;
  // moving or turning the pose therefore leaves the shadow where it is.
  pose_ = &world_.CreateObject("pose", &root);
  // Filled for all parts before any is made, since Make may need a parent's depth early. The third
  // part gets -0.0008.
  for (std::size_t i = 0; i < rig_.parts.size(); ++i)
    depth_[rig_.parts[i].name] = -float(i) * kPartDepthStep;
  for (const RigPart& part : rig_.parts)
    Make(part);
}

engine::Transform& RigBuilder::AddPoint(const char* name, Vector2 place, SceneObject& parent) {
  SceneObject& point = world_.CreateObject(name, &parent);
  // The place is local to the given parent and already in world units, unlike the SVG coordinates
  // in the file.
  point.GetTransform().localPosition = {place.x, place.y, 0.0f};
  return point.GetTransform();
}

SceneObject& RigBuilder::Make(const RigPart& part) {
  // A part may already have been made as the parent of an earlier one; it is then reused, so each
  // name gets one object.
  if (auto made = objects_.find(part.name); made != objects_.end()) return *made->second;
  const bool isShadow = part.name == "shadow";
  SceneObject* parent = part.parent.empty() ? (isShadow ? root_ : pose_) : &Make(ParentOf(part));
  SceneObject& object = world_.CreateObject(part.name, parent);
  objects_[part.name] = &object;
  const float parentDepth = part.parent.empty() ? 0.0f : depth_[part.parent];
  const Vector2 place = part.slot.empty() ? part.position : SlotPlace(part);
  engine::Transform& transform = object.GetTransform();
  // Local depth is relative to the parent, so the parent's own depth is taken off. A child at
  // -0.0004 under a parent at -0.0016 gets +0.0012, and the sum is again -0.0004, its place in
  // file order.
  transform.localPosition = {place.x, place.y, depth_[part.name] - parentDepth};
  transform.localScale = part.scale;
  engine::SpriteRenderer* renderer = nullptr;
  if (part.slot.empty())
    renderer = &object.AddComponent<engine::SpriteRenderer>(
        engine::Sprite(part.sprite, part.pivot), isShadow ? orders_.shadow : orders_.parts);
  // Called once the object is placed and its parent has been reported; the renderer is null for a
  // slot.
  if (onMade_) onMade_(part, object, renderer);
  return object;
}

const RigPart& RigBuilder::ParentOf(const RigPart& part) const {
  const RigPart* parent = rig_.Find(part.parent);
  if (!parent)
    throw AuthoredDataError(rig_.file + ": part " + part.name + ": no parent named " + part.parent);
  return *parent;
}

// The slot's text names an anchor on its parent part, and an unknown name throws instead of
// falling back to the pivot.
Vector2 RigBuilder::SlotPlace(const RigPart& slot) const {
  const RigPart& parent = ParentOf(slot);
  const auto anchor = parent.anchors.find(slot.slot);
  if (anchor == parent.anchors.end())
    throw AuthoredDataError(rig_.file + ": slot " + slot.name + ": " + parent.name +
                            " has no anchor " + slot.slot);
  // The shift is added after the conversion, so it is in world units, and it applies equally to
  // each slot of the rig.
  return AnchorOffset(parent, anchor->second) + slotShift_;
}
