#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/scene_object.h"

namespace engine {

// A collision shape on a scene object, placed by the object's world position and scale
// (rotation is ignored: the game's shapes are upright). Only colliders that are enabled and on
// an object active in the hierarchy take part.
class Collider : public Component {
 public:
  static constexpr ComponentFamily kFamily = ComponentFamily::Collider;
  Collider() : Component(kFamily) {}
  ~Collider() override;

  Vector2 offset;
  bool isTrigger = false;

  const std::string& Tag() const { return Object().Tag(); }
  Vector2 WorldCenter() const;
  virtual bool Contains(Vector2 worldPoint) const = 0;
  virtual bool Overlaps(const Collider& other) const = 0;
  // World-space bounding box.
  virtual Rect Bounds() const = 0;

 protected:
  void OnAttached() override;

 private:
  friend class Physics;
  std::uint64_t serial_ = 0;  // attach order, for stable answers
};

class BoxCollider final : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vector2 size_) : size(size_) {}
  Vector2 size = Vector2::One();

  bool Contains(Vector2 worldPoint) const override;
  bool Overlaps(const Collider& other) const override;
  Rect Bounds() const override;
};

class CircleCollider final : public Collider {
 public:
  CircleCollider() = default;
  explicit CircleCollider(float radius_) : radius(radius_) {}
  float radius = 0.5f;

  float WorldRadius() const;
  bool Contains(Vector2 worldPoint) const override;
  bool Overlaps(const Collider& other) const override;
  Rect Bounds() const override;
};

// Point queries and trigger contacts over the colliders of a world.
class Physics {
 public:
  // The topmost collider under a world point, or null: the one nearest to the viewer (smallest
  // world z); among equal depths the one attached last.
  Collider* PointTest(Vector2 worldPoint) const;
  std::vector<Collider*> PointTestAll(Vector2 worldPoint) const;

  // The trigger-contacts step of a frame: for each trigger collider and each other collider (on
  // another object) that overlap now and did not in the previous step, calls OnTriggerEnter on
  // the behaviours of both objects. Pairs that separate may enter again later.
  void StepTriggers();

  const std::vector<Collider*>& Colliders() const { return colliders_; }

 private:
  friend class Collider;
  void Add(Collider& collider);
  void Remove(Collider& collider);
  static bool Participates(const Collider& collider);

  std::vector<Collider*> colliders_;
  std::vector<std::pair<Collider*, Collider*>> contacts_;  // (trigger, other), from last step
  std::vector<std::pair<Collider*, Collider*>> scratch_;
  std::vector<std::pair<Collider*, Collider*>> entering_;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace engine
