#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/physics3d.h"

namespace zorva::physics3d {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

/// A collider that is switched on.
struct Member {
  Collider* collider;
  /// Rises with each collider that is switched on; reports are ordered by it, never by address.
  uint64_t serial;
};

/// An object with its body and its colliders, as one body of a Bullet world for as long as this lives.
class Actor {
 public:
  struct Part {
    Member member;
    Collider::Form form;
    btTransform offset;
    std::unique_ptr<btConvexShape> shape;
    /// Stands where the collider does, outside the world, to be tested against others.
    std::unique_ptr<btCollisionObject> probe;
    btVector3 low{0, 0, 0};
    btVector3 high{0, 0, 0};
  };

  /// `body` may be null.
  Actor(btDynamicsWorld& world, SceneObject& object, Rigidbody* body, const std::vector<Member>& members);
  ~Actor();
  Actor(const Actor&) = delete;
  Actor& operator=(const Actor&) = delete;

  SceneObject& Object() const { return object_; }
  const std::vector<Part>& Parts() const { return parts_; }
  bool HasBody() const { return body_ != nullptr; }
  bool IsDynamic() const { return isDynamic_; }
  Vec3 VelocityAt(Vec3 point) const;
  /// A collider has been resized or scaled since this was made.
  bool IsOutgrown() const;

  void ReadScene();
  void WriteBack();

 private:
  void AddPart(const Member& member);
  void PlaceProbes();

  btDynamicsWorld& world_;
  SceneObject& object_;
  Rigidbody* body_;
  bool isDynamic_;
  std::vector<Part> parts_;
  btCompoundShape solids_{false};
  std::unique_ptr<btRigidBody> simulated_;
  uint32_t agreedVersion_;
};

}  // namespace zorva::physics3d
