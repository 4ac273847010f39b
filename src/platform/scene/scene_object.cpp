/*
 * Keeps the tree of named scene objects and works out where each one stands. An object stores only
 * its local placement; world values come from walking up through the parents, and the combined
 * matrix is cached until PlacementChanged marks it stale for the object and everything below.
 * Whatever may switch components on or off, or destroy them, is handed to World, which makes the
 * lifecycle callbacks. The free functions at the end build copies of templates and pass
 * destruction on to World.
 */
#include "platform/scene/scene_object.h"

#include "platform/error.h"
#include "platform/scene/world.h"

namespace zorva {
namespace {

/// Divides axis by axis; one that is scaled to nothing has no size to undo.
Vec3 Unscale(Vec3 vector, Vec3 scale) {
  // With vector (6, 6, 6) and scale (2, 0, 3) the result is (3, 0, 2).
  for (int axis = 0; axis < 3; ++axis) vector[axis] = scale[axis] != 0 ? vector[axis] / scale[axis] : 0;
  return vector;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name) { return World::Current().CreateObject(std::move(name)); }

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition) {
  SceneObject& child = Create(std::move(childName));
  child.layer = layer;
  // Written straight to the field, because SetParent calls PlacementChanged anyway and
  // LocalPlacement leaves this value alone.
  child.localPosition_ = localPosition;
  child.SetParent(this, Keep::LocalPlacement);
  // A dead object may still be asked for a child. That child is destroyed at once, and the
  // returned reference lasts only until World frees the dead.
  if (!IsAlive()) DestroyNow(child);
  return child;
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) World::Current().RefreshActivation(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  World::Current().Attach(*this, std::move(component));
}

bool SceneObject::Deliver(std::string_view messageName, const std::type_info& type, const void* arguments) {
  bool received = false;
  // Walks by index and asks for the size each time, since a receiver may add components. A
  // receiver that switches the object off ends the delivery.
  for (size_t i = 0; i < components_.size() && active_; ++i) {
    Component& component = *components_[i];
    for (size_t k = 0; k < component.receivers_.size() && component.IsAlive(); ++k) {
      const Component::Receiver& receiver = component.receivers_[k];
      // The type must match as well as the name, because the arguments travel as an untyped
      // pointer that the receiver has to read back with the same types.
      if (receiver.name != messageName || *receiver.type != type) continue;
      received = true;
      Guarded(&component, [&] { receiver.call(component, arguments); });
    }
  }
  return received;
}

void SceneObject::Visit(const std::function<void(const SceneObject&)>& visit, Inactive inactive) const {
  visit(*this);
  for (const SceneObject* child : children_) {
    // Only the child's own switch counts here. The object that the walk starts from is visited
    // even when it is off.
    if (child->activeSelf_ || inactive == Inactive::Include) child->Visit(visit, inactive);
  }
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
  SceneObject* newParent = parent.Get();
  // A dying object keeps its parent, so that the teardown in World::Destroy isn't disturbed.
  if (newParent == parent_ || dying_) return;
  if (newParent && newParent->IsWithin(*this)) throw EngineError(Path() + " can't be put under itself");

  // World values are read before the move, because they are computed through the old parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  // Needed even when the setters below follow, since they skip a value that happens to be
  // unchanged and would leave the old matrix in the cache.
  PlacementChanged();
  if (keep == Keep::WorldPlacement) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 2 under a parent of world scale 4 becomes a local scale of 0.5.
    SetLocalScale(parent_ ? Unscale(scale, parent_->WorldScale()) : scale);
  }
  for (const auto& component : components_) {
    if (component->IsAlive()) component->OnReparented(keep);
  }
  // The new parent may be on where the old one was off, or the reverse. This comes last, so
  // components are switched with the final placement in force.
  World::Current().RefreshActivation(*this);
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (SceneObject* child : children_) {
    // Siblings may share a name. For "Bar/Thumb", a first "Bar" without a "Thumb" doesn't end the
    // search; the next "Bar" is tried too.
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    if (Ref<SceneObject> found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
  return parent_ ? int(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
  // World::Destroy takes an object out of its parent's list but leaves parent_ set. Nothing is
  // erased then, and the dead object isn't put back.
  if (!parent_ || std::erase(parent_->children_, this) == 0) return;
  std::vector<SceneObject*>& siblings = parent_->children_;
  // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C, and an
  // index of 9 puts it last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

void SceneObject::SetAsLastSibling() {
  if (parent_ && std::erase(parent_->children_, this) > 0) parent_->children_.push_back(this);
}

void SceneObject::SetLocalPosition(Vec3 position) {
  if (std::exchange(localPosition_, position) != position) PlacementChanged();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  if (std::exchange(localRotation_, rotation) != rotation) PlacementChanged();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale_, scale) != scale) PlacementChanged();
}

void SceneObject::PlacementChanged() {
  matrixIsStale_ = true;
  ++placementVersion_;
  // Goes down even if the matrix was stale already, because every descendant's version has to grow
  // with each change.
  for (SceneObject* child : children_) child->PlacementChanged();
}

Quat SceneObject::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

// Multiplies axis by axis and ignores the rotations in between, which LocalToWorld does take into
// account.
Vec3 SceneObject::WorldScale() const { return parent_ ? parent_->WorldScale() * localScale_ : localScale_; }

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void SceneObject::SetX(float x) { SetPosition({x, Position().y, Position().z}); }

void SceneObject::SetY(float y) { SetPosition({Position().x, y, Position().z}); }

void SceneObject::SetZ(float z) { SetPosition({Position().x, Position().y, z}); }

void SceneObject::SetRotation(Quat rotation) {
  // The conjugate undoes a rotation only if the quaternion has unit length.
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = glm::angleAxis(glm::radians(degrees), Normalized(axis));
  // Turns the offset from the point: from (1, 0, 0), 90 degrees about the y axis through the
  // origin lead to (0, 0, -1).
  SetPosition(point + turn * (Position() - point));
  // Normalised so that rounding errors don't pile up over repeated turns.
  SetRotation(glm::normalize(turn * Rotation()));
}

const Mat4& SceneObject::LocalToWorld() const {
  // Computed on demand. The parent's matrix is brought up to date by the same call further down,
  // so a chain of stale ancestors is resolved from the root.
  if (std::exchange(matrixIsStale_, false)) {
    Mat4 local = glm::mat4_cast(localRotation_);
    // Scaling the columns of the rotation applies the scale first and the rotation second; the
    // fourth column then adds the position.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
    local[3] = glm::vec4(localPosition_, 1);
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
  }
  return localToWorld_;
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const { return Vec3(LocalToWorld() * glm::vec4(localPoint, 1)); }

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  // Undoes the placements from the root down, each in the order position, rotation, scale. With
  // local position 1 and scale 2 on an axis, and no rotation or parent, world 5 becomes (5 - 1) /
  // 2 = 2. No matrix is inverted, which a scale of 0 would rule out.
  const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
  return Unscale(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

void SetActive(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetActive(const Ref<Component>& component, bool active) {
  if (component) component->Object().SetActive(active);
}

SceneObject& Instantiate(const Template& source, const Placement& placement) {
  if (!source) throw EngineError("an empty template was instantiated");
  SceneObject& object = SceneObject::Create(source.name);
  // Inside Build, OnCreate is held back until the copy has its parent and placement. Within an
  // outer build it waits for that one to end.
  World::Current().Build([&] {
    object.SetParent(placement.parent, Keep::LocalPlacement);
    try {
      source.build(object);
    } catch (...) {
      // A half-built copy is removed before the error goes on to the caller.
      DestroyNow(object);
      throw;
    }
    // Applied after the recipe, so these override what it set. Position and rotation are in world
    // space, hence the parent is set first.
    if (placement.position) object.SetPosition(*placement.position);
    if (placement.rotation) object.SetRotation(*placement.rotation);
    if (placement.active) object.SetActive(*placement.active);
  });
  return object;
}

void Destroy(const Ref<SceneObject>& object, float delay) { World::Current().DestroyLater(object, delay); }

void Destroy(const Ref<Component>& component) { World::Current().DestroyLater(component); }

void DestroyNow(const Ref<SceneObject>& object) {
  if (object) World::Current().Destroy(*object);
}

void DestroyNow(const Ref<Component>& component) {
  if (component) World::Current().Destroy(*component);
}

void KeepAcrossScenes(SceneObject& object) {
  // World::DestroySceneObjects checks the survival flag on roots only, so the object has to become
  // one. It keeps its world placement.
  object.SetParent(nullptr);
  World::KeepAcrossScenes(object);
}

}  // namespace zorva
