/*
 * Works out where scene objects stand and whether they are active. World values are not stored:
 * getters recurse up the parent chain, and setters invert that walk to find the local value. Roots
 * sit in the world's root list and other transforms in their parent's, so re-ordering goes through
 * SiblingList and then reports HierarchyChanged. SetParent and SetActive compare activity in the
 * hierarchy before and after the change, and only a difference sends NotifyActivityChanged down
 * the subtree.
 */
#include "engine/scene_object.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"

namespace engine {
namespace {

Vector2 Rotate(Vector2 v, float degrees) {
  float r = degrees * Deg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float SafeDivide(float a, float b) {
  return b != 0.0f ? a / b : 0.0f;
}

}  // namespace

// --- Transform ---

Vector3 Transform::TransformPoint(Vector3 p) const {
  // Scale, rotation and translation must come in this order, since the inverse undoes them
  // backwards. With scale 2, rotation 90 and position (10, 0), the point (1, 0) becomes (2, 0),
  // then (0, 2), then (10, 2).
  Vector2 planar = Rotate({p.x * localScale.x, p.y * localScale.y}, localRotation);
  Vector3 q{planar.x + localPosition.x, planar.y + localPosition.y, p.z + localPosition.z};
  return parent_ ? parent_->TransformPoint(q) : q;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // The outermost ancestor is undone first, so each level receives a point in its parent's space.
  // An axis scaled to zero cannot be inverted and yields 0.
  Vector3 q = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vector2 planar = Rotate({q.x - localPosition.x, q.y - localPosition.y}, -localRotation);
  return {SafeDivide(planar.x, localScale.x), SafeDivide(planar.y, localScale.y),
          q.z - localPosition.z};
}

Vector2 Transform::TransformDirection(Vector2 d) const {
  Vector2 q = Rotate({d.x * localScale.x, d.y * localScale.y}, localRotation);
  return parent_ ? parent_->TransformDirection(q) : q;
}

Vector3 Transform::Position() const {
  return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 worldPosition) {
  localPosition = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
}

float Transform::Rotation() const {
  return parent_ ? parent_->Rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float worldDegrees) {
  // Angles are not wrapped: a world rotation of 10 under a parent at 350 is stored as -340.
  localRotation = parent_ ? worldDegrees - parent_->Rotation() : worldDegrees;
}

Vector2 Transform::Scale() const {
  if (!parent_) return localScale;
  Vector2 p = parent_->Scale();
  return {p.x * localScale.x, p.y * localScale.y};
}

void Transform::SetScale(Vector2 worldScale) {
  if (!parent_) {
    localScale = worldScale;
    return;
  }
  Vector2 p = parent_->Scale();
  localScale = {SafeDivide(worldScale.x, p.x), SafeDivide(worldScale.y, p.y)};
}

std::vector<Transform*>& Transform::SiblingList() {
  return parent_ ? parent_->children_ : owner_->GetWorld().roots_;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_)
    t = t->parent_;
  return *t;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  // A cycle would make the walks up the parents endless. IsChildOf is true for the transform
  // itself, so it is refused as its own parent too.
  if (parent && parent->IsChildOf(*this)) {
    owner_->GetWorld().log.Error("SetParent: " + owner_->Name() + " cannot go under itself");
    return;
  }
  // Activity and world values depend on the old parent, so they are read before the link changes.
  bool wasActive = owner_->ActiveInHierarchy();
  Vector3 position = Position();
  float rotation = Rotation();
  Vector2 scale = Scale();

  // SiblingList follows parent_, so the old list is fetched before the assignment and the new one
  // after it.
  auto& oldList = SiblingList();
  oldList.erase(std::find(oldList.begin(), oldList.end(), this));
  parent_ = parent;
  SiblingList().push_back(this);
  owner_->GetWorld().HierarchyChanged();

  if (keepWorld) {
    SetPosition(position);
    SetRotation(rotation);
    SetScale(scale);
  }
  if (owner_->ActiveInHierarchy() != wasActive) owner_->NotifyActivityChanged();
}

int Transform::GetSiblingIndex() const {
  auto& list = const_cast<Transform*>(this)->SiblingList();
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = SiblingList();
  list.erase(std::find(list.begin(), list.end(), this));
  // The index counts places after the removal: moving A to 2 in [A, B, C] leaves [B, C], then
  // gives [B, C, A]. SetAsLastSibling passes 3 here, which is clamped to 2.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  owner_->GetWorld().HierarchyChanged();
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(SiblingList().size()));
}

void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

Transform* Transform::Find(std::string_view path) const {
  std::size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->owner_->Name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // A same-named sibling may still hold the rest of the path, so a failed branch does not end
    // the search.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// --- Component ---

Transform& Component::GetTransform() const {
  return object_->GetTransform();
}

World& Component::GetWorld() const {
  return object_->GetWorld();
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  OnActivityChanged();
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && object_->ActiveInHierarchy();
}

// --- SceneObject ---

SceneObject::SceneObject(World& world, std::string name)
    : transform_(*this), world_(&world), name_(std::move(name)) {}

SceneObject::~SceneObject() {
  // Later components may depend on earlier ones: take them down in reverse order.
  while (!components_.empty())
    components_.pop_back();
}

bool SceneObject::ActiveInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->Parent())
    if (!t->ObjectActiveSelf()) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (active == transform_.objectActive_) return;
  bool wasActive = ActiveInHierarchy();
  transform_.objectActive_ = active;
  // The world's copy of the flag must change together with the transform's.
  world_->activity_[worldIndex_] = active;
  if (ActiveInHierarchy() != wasActive) NotifyActivityChanged();
}

void SceneObject::KeepAcrossScenes() {
  if (transform_.Parent()) transform_.SetParent(nullptr, true);
  keptAcrossScenes_ = true;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  if (c.family_ == ComponentFamily::Drawing) {
    drawing_.push_back(&c);
    world_->HierarchyChanged();
  }
  // The component is stored before its callbacks run, so they can already find it on the object;
  // `c` stays valid because only the owning pointer moves.
  components_.push_back(std::move(component));
  c.OnAttached();
  c.OnActivityChanged();
}

void SceneObject::NotifyActivityChanged() {
  // Indices, not iterators: callbacks may add components or children on the way.
  for (std::size_t i = 0; i < components_.size(); ++i)
    components_[i]->OnActivityChanged();
  for (std::size_t i = 0; i < transform_.children_.size(); ++i) {
    SceneObject& child = transform_.children_[i]->Object();
    // A child switched off itself was inactive before and remains so, hence its whole subtree is
    // skipped.
    if (child.ActiveSelf()) child.NotifyActivityChanged();
  }
}

}  // namespace engine
