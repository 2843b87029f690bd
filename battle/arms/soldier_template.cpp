/*
 * Registers a template that builds the soldier from a rig and an animator controller, both loaded
 * once at registration and shared by the soldiers built from it. The builder creates the root,
 * lets the rig builder hang the parts under it, and then points the Soldier component at the
 * objects just made. The parts have to exist first, because the gun mount and the arm are looked
 * up among them by name.
 */
#include "battle/arms/soldier_template.h"

#include <memory>

#include "battle/arms/soldier.h"
#include "battle/fx/rig_builder.h"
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

Rig LoadSoldierRig(const engine::Resources& resources) {
  return LoadRig(resources, kRigPath, {"throw"});
}

// Builds the soldier: his parts with the gun mount, and the throwing hand at the rig's point.
class SoldierBuilder {
 public:
  SoldierBuilder(engine::World& world, const Rig& rig) : world_(world), rig_(rig) {}

  SceneObject& Build(SceneObject* parent,
                     std::shared_ptr<const engine::AnimatorController> controller) {
    SceneObject& root = world_.CreateObject("Soldier", parent);
    auto& animator = root.AddComponent<engine::Animator>(std::move(controller));
    // The gun mount sits so that the hand position on it lands on the fist.
    const Vector2 handOnMount{Soldier::kHandGunPosition.x, Soldier::kHandGunPosition.y};
    RigBuilder parts(world_, rig_);
    // The offset is the negated hand position, (0.847, -1.696), so a gun held at (-0.847, 1.696)
    // on the mount cancels it out to (0, 0).
    parts.Build(root, {kShadowOrder, kSoldierOrder}, {}, -handOnMount);

    auto& soldier = root.AddComponent<Soldier>();
    soldier.m_Animator = &animator;
    soldier._tranOfSoldier = &root.GetTransform();
    soldier._tranOfBody = &parts.Object(GunSlot().name).GetTransform();
    soldier._tranOfArm = &parts.Object(GunSlot().parent).GetTransform();
    // A rig without this point makes at() throw, so the build stops here.
    const Vector2 throwPoint = rig_.points.at("throw");
    SceneObject& hand = world_.CreateObject("objHandToThrow", &root);
    hand.GetTransform().localPosition = {throwPoint.x, throwPoint.y, -1.0f};
    soldier.sprSpriteOfItemsSupport =
        &hand.AddComponent<engine::SpriteRenderer>(engine::Sprite(), kThrowOrder);
    soldier.objHandToThrow = &hand;
    return root;
  }

 private:
  // The result refers into the rig's own part list and stays valid only as long as the rig does.
  const RigPart& GunSlot() const {
    for (const RigPart& part : rig_.parts)
      if (part.slot == "gun") return part;
    throw AuthoredDataError(rig_.file + ": parts: no gun slot");
  }

  engine::World& world_;
  const Rig& rig_;
};

}  // namespace

void RegisterSoldierTemplate(engine::World& world) {
  auto rig = std::make_shared<const Rig>(LoadSoldierRig(world.resources));
  auto controller = engine::LoadAnimatorController(world.resources, kAnimator);
  // The lambda's copies of both shared pointers keep rig and controller alive after this function
  // returns; the builder itself holds only a reference to the rig.
  world.RegisterTemplate(kSoldierTemplate,
                         [rig, controller](engine::World& w, SceneObject* parent) -> SceneObject& {
                           return SoldierBuilder(w, *rig).Build(parent, controller);
                         });
}
