#pragma once

// A rig.json as the art generators write it for the soldier and every zombie:
//
//   {"points": {"center": [x, y], ...},
//    "parts": [{"name", "parent", "sprite", "position", "pivot", "scale"?, "anchors"?}, ...,
//              {"name", "parent", "slot"}]}
//
// Parts stand back to front; a null parent hangs the part from the pose (the shadow from the
// root); a slot is an empty mount at its parent's anchor of the same name. Positions are world
// units from the parent's pivot, pivots and anchors SVG units.

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {
class Resources;
class SceneObject;
class SpriteRenderer;
class Transform;
class World;
}  // namespace engine

struct RigPart {
  std::string name;
  std::string sprite;  // empty for a slot
  std::string slot;    // the anchor a slot mounts on; empty for a drawn part
  std::string parent;  // empty: hangs from the pose (the shadow from the root)
  engine::Vector2 position;
  engine::Vector2 pivot;
  engine::Vector2 scale = engine::Vector2::One();
  std::map<std::string, engine::Vector2> anchors;
};

struct Rig {
  std::string file;  // "…/rig.json", named in every error
  std::map<std::string, engine::Vector2> points;
  std::vector<RigPart> parts;  // back to front

  const RigPart* Find(const std::string& name) const;
};

// Loads "<path>.json", which must hold the named points. Throws AuthoredDataError naming the file
// and the field.
Rig LoadRig(const engine::Resources& resources, const std::string& path,
            std::initializer_list<const char*> points);

// The place of an anchor of `part` relative to its pivot, in world units (y up).
engine::Vector2 AnchorOffset(const RigPart& part, engine::Vector2 anchor);

// Makes a rig's parts under a root, parents first; each part's depth is set so that the rig's
// drawing order holds whatever its parent chain.
class RigBuilder {
 public:
  struct Orders {
    int shadow;
    int parts;
  };
  // Told of each part right after it is made: its renderer, or null for a slot.
  using OnMade = std::function<void(const RigPart&, engine::SceneObject&, engine::SpriteRenderer*)>;

  RigBuilder(engine::World& world, const Rig& rig) : world_(world), rig_(rig) {}

  // Makes "pose" under `root` and every part. A slot sits at its anchor moved by `slotShift`.
  void Build(engine::SceneObject& root, Orders orders, const OnMade& onMade = {},
             engine::Vector2 slotShift = {});

  // A part made by Build.
  engine::SceneObject& Object(const std::string& name) const { return *objects_.at(name); }

  // An empty object at `place` under `parent`, as the rig's points are.
  engine::Transform& AddPoint(const char* name, engine::Vector2 place, engine::SceneObject& parent);

 private:
  engine::SceneObject& Make(const RigPart& part);
  const RigPart& ParentOf(const RigPart& part) const;
  engine::Vector2 SlotPlace(const RigPart& slot) const;

  engine::World& world_;
  const Rig& rig_;
  Orders orders_{};
  OnMade onMade_;
  engine::Vector2 slotShift_;
  engine::SceneObject* root_ = nullptr;
  engine::SceneObject* pose_ = nullptr;
  std::map<std::string, engine::SceneObject*> objects_;
  std::map<std::string, float> depth_;
};
