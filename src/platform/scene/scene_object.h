#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace zorva {

/// A set of the 32 layers that objects are sorted into for cameras, rays and sounds.
struct LayerMask {
  uint32_t bits = ~0u;

  static constexpr LayerMask Of(int layer) { return {1u << (layer & 31)}; }
  constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
};

/// The layer of the platform's own full-screen views, which go on running while they cover the app.
inline constexpr int kOverlayLayer = 31;

/// Whether a search looks at objects that are switched off.
enum class Inactive { Skip, Include };
/// What an object keeps when it moves to another parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// A named node of a scene, with a placement, children and the components that it owns.
class SceneObject : public Entity {
 public:
  /// A new object of the active scene, without a parent.
  static SceneObject& Create(std::string name);
  /// A new child, on this object's layer.
  SceneObject& AddChild(std::string name, Vec3 localPosition = Vec3(0));

  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  std::string name;
  std::string tag;
  int layer = 0;

  /// The names from the root down to this object, joined by "/".
  std::string Path() const;

  bool IsActiveSelf() const { return activeSelf_; }
  /// This object and every one above it are on.
  bool IsActive() const { return active_; }
  void SetActive(bool active);

  // Components.

  /// While a scene or template is being built, `OnCreate` waits until all of it stands; at any other time
  /// it runs within this call.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  /// The first component that is a `T`.
  template <class T>
  Ref<T> GetComponent() const {
    return As<T>();
  }
  /// The same as a plain pointer, which also serves for an interface that is no component.
  template <class T>
  T* As() const {
    for (const auto& component : components_) {
      if (T* found = component->IsAlive() ? dynamic_cast<T*>(component.get()) : nullptr) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }
  /// On this object and below it, depth first. Children that are themselves off are skipped unless asked for.
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    Visit([&](const SceneObject& object) { object.Collect(found); }, inactive);
    return found;
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    const auto found = GetComponentsInChildren<T>(inactive);
    return found.empty() ? nullptr : found.front();
  }
  /// On this object or the nearest one above it.
  template <class T>
  Ref<T> GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->parent_) {
      if (T* found = object->As<T>()) return found;
    }
    return nullptr;
  }
  /// In creation order. One destroyed in this frame is still listed.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// Hands the message to this object's receivers, if it is on. True when there was one.
  template <class... Args>
  bool Send(Message<Args...> message, const std::type_identity_t<Args>&... args) {
    const std::tuple<const Args&...> arguments(args...);
    return Deliver(message.name, typeid(message), &arguments);
  }

  // The hierarchy.

  Ref<SceneObject> Parent() const { return parent_; }
  void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::WorldPlacement);
  /// A copy, so the hierarchy may change while it is walked.
  std::vector<Ref<SceneObject>> Children() const { return {children_.begin(), children_.end()}; }
  /// The live list, for walks that change nothing.
  const std::vector<SceneObject*>& ChildList() const { return children_; }
  /// A child by name, or a descendant by a path such as "Bar/Thumb", on or off.
  Ref<SceneObject> FindChild(std::string_view path) const;
  /// True for the object itself too.
  bool IsWithin(const SceneObject& ancestor) const;
  int SiblingIndex() const;
  /// Moves it to that place among its siblings, or to the nearest end beyond them.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // The placement, in the parent's space.

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalEulerAngles() const { return ToEuler(localRotation_); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);

  // The placement, in the world.

  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  /// The product of the scales from the root down.
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetX(float x);
  void SetY(float y);
  void SetZ(float z);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  /// About the object's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * FromEuler(degrees)); }
  void RotateAround(Vec3 point, Vec3 axis, float degrees);

  const Mat4& LocalToWorld() const;
  Vec3 ToWorld(Vec3 localPoint) const;
  /// An axis that is scaled to nothing comes out as 0.
  Vec3 ToLocal(Vec3 worldPoint) const;
  /// Grows whenever the world placement may have changed, so that a mirror of it knows when to look.
  uint32_t PlacementVersion() const { return placementVersion_; }

 private:
  friend class World;

  explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

  void Attach(std::unique_ptr<Component> component);
  bool Deliver(std::string_view messageName, const std::type_info& type, const void* arguments);
  void Visit(const std::function<void(const SceneObject&)>& visit, Inactive inactive) const;
  void PlacementChanged();

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components_) {
      if (T* match = component->IsAlive() ? dynamic_cast<T*>(component.get()) : nullptr)
        found.push_back(match);
    }
  }

  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{0};
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_{1};
  mutable Mat4 localToWorld_{1};
  mutable bool matrixIsStale_ = true;
  uint32_t placementVersion_ = 0;
  bool activeSelf_ = true;
  bool active_ = true;
  bool survivesLoads_ = false;
  bool dying_ = false;
};

template <class T>
Ref<T> Component::GetComponent() const {
  return object_->GetComponent<T>();
}

/// Switches an optional object, or an optional component's object, on or off.
void SetActive(const Ref<SceneObject>& object, bool active);
void SetActive(const Ref<Component>& component, bool active);

/// The recipe of an object that is made more than once. An empty one stands for "none".
struct Template {
  std::string name;
  std::function<void(SceneObject&)> build;

  explicit operator bool() const { return bool(build); }
};

/// Where a copy of a template goes. What is left out stays as the template built it, relative to the parent.
struct Placement {
  Ref<SceneObject> parent;
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
  std::optional<bool> active;
};

/// Builds and places a copy, then creates its components. An empty template is an `EngineError`.
SceneObject& Instantiate(const Template& source, const Placement& placement = {});

/// At the end of the frame, or of the one in which `delay` seconds of game time have passed.
void Destroy(const Ref<SceneObject>& object, float delay = 0);
void Destroy(const Ref<Component>& component);
/// Within this call.
void DestroyNow(const Ref<SceneObject>& object);
void DestroyNow(const Ref<Component>& component);

/// Lets an object and all below it outlive scene loads. It leaves its parent.
void KeepAcrossScenes(SceneObject& object);

}  // namespace zorva
