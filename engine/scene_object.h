#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace engine {

class World;
class SceneObject;
class Behaviour;
class Graphic;
class Selectable;
class Collider;

// Place of a scene object in the hierarchy and in the plane. Rotation is in degrees about the
// screen axis (counter-clockwise, y up); z is depth (larger is farther) and is simply added
// down the hierarchy, unscaled. World values are computed on demand from the parent chain.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vector3 localPosition;
  float localRotation = 0.0f;
  Vector2 localScale = Vector2::One();

  SceneObject& Object() const { return *owner_; }
  // Whether its object is active itself (SceneObject::SetActive sets it, and the world's list
  // beside its objects alike): kept beside the place, so that a walk up a chain of parents reads
  // nothing more of each.
  bool ObjectActiveSelf() const { return objectActive_; }

  // World values. The setters change the local values so that the world value results.
  Vector3 Position() const;
  void SetPosition(Vector3 worldPosition);
  float Rotation() const;
  void SetRotation(float worldDegrees);
  // Product of the scales up the chain (exact without rotated non-uniform parents).
  Vector2 Scale() const;
  void SetScale(Vector2 worldScale);

  // Local point → world point, and back.
  Vector3 TransformPoint(Vector3 localPoint) const;
  Vector3 InverseTransformPoint(Vector3 worldPoint) const;
  // Local direction → world direction (rotation and scale, no translation).
  Vector2 TransformDirection(Vector2 localDirection) const;

  // Hierarchy. A null parent makes the object a root. `keepWorld` keeps the world position,
  // rotation and scale; otherwise the local values are kept. A change of parent may change
  // whether the object is active in the hierarchy, and calls the lifecycle accordingly.
  Transform* Parent() const { return parent_; }
  void SetParent(Transform* parent, bool keepWorld = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
  const std::vector<Transform*>& Children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  Transform& Root();
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too
  // A direct child by name, or a path of names "a/b/c" below this one; null when absent.
  Transform* Find(std::string_view path) const;

 private:
  friend class SceneObject;
  friend class World;
  std::vector<Transform*>& SiblingList();

  bool objectActive_ = true;
  SceneObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

// The engine's families of components (disjoint), marked by their base classes, so that a
// look-up for a family is a comparison rather than a dynamic_cast. The drawing family (sprites,
// texts and lines in the world, and canvases) is marked by its classes themselves: each object
// keeps a list of its own, so that a frame touches nothing else.
enum class ComponentFamily : unsigned char {
  None,
  Behaviour,
  Graphic,
  Selectable,
  Collider,
  Drawing
};

// A unique address per component class: the identity of a component's own class.
template <class T>
inline constexpr char kComponentTypeTag = 0;

template <class T>
concept FamilyBase = std::is_same_v<T, Behaviour> || std::is_same_v<T, Graphic> ||
    std::is_same_v<T, Selectable> || std::is_same_v<T, Collider>;

// Base of everything attached to a scene object. Components are owned by their object and die
// with it.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& Object() const { return *object_; }
  Transform& GetTransform() const;
  World& GetWorld() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

 protected:
  // Called once, right after the component has been attached to its object.
  virtual void OnAttached() {}
  // Called whenever the component may have become active or inactive (its flag or its object's
  // activity changed); Behaviour turns this into its lifecycle calls.
  virtual void OnActivityChanged() {}

  explicit Component(ComponentFamily family) : family_(family) {}

 private:
  friend class SceneObject;
  friend class World;
  template <class T>
  friend T* ComponentAs(Component* component);
  SceneObject* object_ = nullptr;
  const void* typeTag_ = nullptr;
  ComponentFamily family_ = ComponentFamily::None;
  bool enabled_ = true;
};

// False when T belongs to an engine family that the component is not of.
template <class T>
bool MayBeOfFamily(ComponentFamily family) {
  if constexpr (std::is_base_of_v<Behaviour, T>) return family == ComponentFamily::Behaviour;
  if constexpr (std::is_base_of_v<Graphic, T>) return family == ComponentFamily::Graphic;
  if constexpr (std::is_base_of_v<Selectable, T>) return family == ComponentFamily::Selectable;
  if constexpr (std::is_base_of_v<Collider, T>) return family == ComponentFamily::Collider;
  return true;
}

// `component` as a T, or null. A class marked final is known by its tag, an engine family by its
// mark; only other bases need the run-time cast.
template <class T>
T* ComponentAs(Component* component) {
  if constexpr (std::is_same_v<std::remove_const_t<T>, Component>) {
    return component;
  } else if constexpr (std::is_final_v<T>) {
    return component->typeTag_ == &kComponentTypeTag<std::remove_const_t<T>>
               ? static_cast<T*>(component)
               : nullptr;
  } else if constexpr (FamilyBase<std::remove_const_t<T>>) {
    return component->family_ == T::kFamily ? static_cast<T*>(component) : nullptr;
  } else {
    if (component->typeTag_ == &kComponentTypeTag<std::remove_const_t<T>>)
      return static_cast<T*>(component);
    if (!MayBeOfFamily<std::remove_const_t<T>>(component->family_)) return nullptr;
    return dynamic_cast<T*>(component);
  }
}
template <class T>
const T* ComponentAs(const Component* component) {
  return ComponentAs<const T>(const_cast<Component*>(component));
}

// A named node of the scene: a transform, components and an active flag. Created and owned by
// the World (World::CreateObject); destroyed at the end of the frame by World::Destroy.
class SceneObject {
 public:
  SceneObject(World& world, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  World& GetWorld() const { return *world_; }

  // The object's own flag; it is active in the hierarchy when it and every ancestor are active.
  void SetActive(bool active);
  bool ActiveSelf() const { return transform_.ObjectActiveSelf(); }
  bool ActiveInHierarchy() const;
  // Its place among the world's objects (World::ActivityByIndex); it changes only with the
  // hierarchy.
  std::size_t WorldIndex() const { return worldIndex_; }

  // Survives scene changes (with its children). A child is first made a root, keeping its world
  // place, since only roots are carried over.
  void KeepAcrossScenes();
  bool IsKeptAcrossScenes() const { return keptAcrossScenes_; }
  // True once World::Destroy was asked for this object or an ancestor.
  bool IsDestroyed() const { return destroyed_; }

  // Attaches a new component built from `args`. On an object that is active in the hierarchy a
  // behaviour gets Awake and OnEnable at once (unless the world is inside a build, see
  // World::BuildScope).
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    component->typeTag_ = &kComponentTypeTag<T>;
    Attach(std::move(component));
    return ref;
  }

  // The first component of type T on this object, or null.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get())) found.push_back(t);
    return found;
  }
  // Searches this object, then its descendants depth-first in sibling order. Inactive objects are
  // skipped unless `includeInactive`.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.Children())
      if (T* t = child->Object().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  // Searches this object, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent())
      if (T* c = t->Object().GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // Those of the drawing family, in the order they were added: all a frame looks at here.
  const std::vector<const Component*>& DrawingComponents() const { return drawing_; }

 private:
  friend class World;
  friend class Transform;
  void Attach(std::unique_ptr<Component> component);
  // Tells every component in this subtree that its activity may have changed.
  void NotifyActivityChanged();
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get())) found.push_back(t);
    for (Transform* child : transform_.Children())
      child->Object().CollectInChildren(found, includeInactive);
  }

  // What a frame's walk reads of every object comes first, on as few cache lines as may be.
  Transform transform_;
  std::vector<const Component*> drawing_;
  bool keptAcrossScenes_ = false;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::vector<std::unique_ptr<Component>> components_;
  std::size_t worldIndex_ = 0;
};

}  // namespace engine
