/*
 * Keeps the list of a world's colliders, answers which of them lie under a point, and reports new
 * trigger contacts to behaviours. Colliders enter the list when attached and leave it when
 * destroyed. Shapes are worked out from the object's transform at each query, so a moved object
 * needs no notice. StepTriggers compares the overlaps of this step with those kept from the last
 * one, so it should run once per frame, after movement.
 */
#include "engine/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/behaviour.h"
#include "engine/world.h"

namespace engine {
namespace {

bool BoxCircle(const BoxCollider& box, const CircleCollider& circle) {
  Rect b = box.Bounds();
  Vector2 c = circle.WorldCenter();
  // Clamping the centre to the box gives the box point closest to it, or the centre itself when it
  // lies inside. For a box spanning 0..2 on both axes and a circle at (3, 1) with radius 1, that
  // is (2, 1) at distance 1: touching counts.
  Vector2 nearest{Clamp(c.x, b.x, b.x + b.w), Clamp(c.y, b.y, b.y + b.h)};
  float r = circle.WorldRadius();
  return (c - nearest).SqrMagnitude() <= r * r;
}

bool RectsOverlap(const Rect& a, const Rect& b) {
  // Includes touching edges, unlike Rect::Overlaps, to agree with the circle tests.
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

void SendTriggerEnter(Collider& receiver, Collider& other) {
  const auto& components = receiver.Object().Components();
  // Goes by index and reads the size again each time, because a handler may add components while
  // the loop runs.
  for (std::size_t i = 0; i < components.size(); ++i) {
    auto* behaviour = ComponentAs<Behaviour>(components[i].get());
    if (behaviour && behaviour->IsActiveAndEnabled()) behaviour->OnTriggerEnter(other);
  }
}

}  // namespace

// --- Colliders ---

Collider::~Collider() {
  // The list holds raw pointers, so the world's physics must still exist when a collider is
  // destroyed.
  GetWorld().physics.Remove(*this);
}

void Collider::OnAttached() {
  GetWorld().physics.Add(*this);
}

Vector2 Collider::WorldCenter() const {
  const Transform& t = Object().GetTransform();
  Vector2 scale = t.Scale();
  Vector2 position = t.Position();
  return {position.x + offset.x * scale.x, position.y + offset.y * scale.y};
}

Rect BoxCollider::Bounds() const {
  Vector2 scale = Object().GetTransform().Scale();
  // A mirrored object has a negative scale; without fabs the width would be negative and Contains
  // would never be true.
  float w = std::fabs(size.x * scale.x), h = std::fabs(size.y * scale.y);
  Vector2 c = WorldCenter();
  return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

bool BoxCollider::Contains(Vector2 p) const {
  return Bounds().Contains(p);
}

bool BoxCollider::Overlaps(const Collider& other) const {
  if (auto* circle = ComponentAs<const CircleCollider>(&other)) return BoxCircle(*this, *circle);
  return RectsOverlap(Bounds(), other.Bounds());
}

float CircleCollider::WorldRadius() const {
  Vector2 scale = Object().GetTransform().Scale();
  // A circle stays a circle under uneven scale, taking the larger axis: radius 0.5 at scale (2,
  // -3) gives 1.5.
  return radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

Rect CircleCollider::Bounds() const {
  float r = WorldRadius();
  Vector2 c = WorldCenter();
  return {c.x - r, c.y - r, 2 * r, 2 * r};
}

bool CircleCollider::Contains(Vector2 p) const {
  float r = WorldRadius();
  return (p - WorldCenter()).SqrMagnitude() <= r * r;
}

bool CircleCollider::Overlaps(const Collider& other) const {
  if (auto* box = ComponentAs<const BoxCollider>(&other)) return BoxCircle(*box, *this);
  if (auto* circle = ComponentAs<const CircleCollider>(&other)) {
    float r = WorldRadius() + circle->WorldRadius();
    return (WorldCenter() - circle->WorldCenter()).SqrMagnitude() <= r * r;
  }
  return RectsOverlap(Bounds(), other.Bounds());
}

// --- Physics ---

void Physics::Add(Collider& collider) {
  collider.serial_ = nextSerial_++;
  colliders_.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
  std::erase(colliders_, &collider);
  // Contacts go too; otherwise a later collider at the same address could pass for one already
  // touching.
  std::erase_if(contacts_, [&](const auto& pair) {
    return pair.first == &collider || pair.second == &collider;
  });
}

bool Physics::Participates(const Collider& collider) {
  return collider.IsActiveAndEnabled();
}

std::vector<Collider*> Physics::PointTestAll(Vector2 worldPoint) const {
  std::vector<Collider*> hits;
  for (Collider* c : colliders_)
    if (Participates(*c) && c->Contains(worldPoint)) hits.push_back(c);
  std::sort(hits.begin(), hits.end(), [](const Collider* a, const Collider* b) {
    float za = a->Object().GetTransform().Position().z;
    float zb = b->Object().GetTransform().Position().z;
    if (za != zb) return za < zb;
    // Serials are unique, so equal depths still have a definite order.
    return a->serial_ > b->serial_;
  });
  return hits;
}

Collider* Physics::PointTest(Vector2 worldPoint) const {
  Collider* best = nullptr;
  float bestZ = 0.0f;
  for (Collider* c : colliders_) {
    if (!Participates(*c) || !c->Contains(worldPoint)) continue;
    float z = c->Object().GetTransform().Position().z;
    // Same ordering as PointTestAll, so this returns its first hit without building or sorting a
    // list.
    if (!best || z < bestZ || (z == bestZ && c->serial_ > best->serial_)) {
      best = c;
      bestZ = z;
    }
  }
  return best;
}

void Physics::StepTriggers() {
  scratch_.clear();
  for (Collider* trigger : colliders_) {
    if (!trigger->isTrigger || !Participates(*trigger)) continue;
    for (Collider* other : colliders_) {
      if (other == trigger || &other->Object() == &trigger->Object()) continue;
      // Two triggers make one contact, not two.
      if (other->isTrigger && other->serial_ < trigger->serial_) continue;
      if (Participates(*other) && trigger->Overlaps(*other)) scratch_.emplace_back(trigger, other);
    }
  }
  entering_.clear();
  // Pairs compare by order as well; for two triggers the one attached earlier comes first in each
  // step, so a lasting contact is found again.
  for (const auto& pair : scratch_)
    if (std::find(contacts_.begin(), contacts_.end(), pair) == contacts_.end())
      entering_.push_back(pair);
  // Swapped before any handler runs, so a collider removed by a handler is dropped from the
  // current contacts.
  contacts_.swap(scratch_);

  for (std::size_t i = 0; i < entering_.size(); ++i) {
    auto [trigger, other] = entering_[i];
    // An earlier handler may have disabled either collider.
    if (!Participates(*trigger) || !Participates(*other)) continue;
    SendTriggerEnter(*trigger, *other);
    // The trigger's side hears first, and its handlers may end the participation of either one.
    if (Participates(*trigger) && Participates(*other)) SendTriggerEnter(*other, *trigger);
  }
}

}  // namespace engine
