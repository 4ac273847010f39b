#pragma once

#include "legacy/shooter/boundary.h"
#include "platform/physics3d.h"

namespace zorva::Starweft {

/// Steers an enemy sideways, at the speeds that a subclass's plan asks for.
class Manouver : public Component {
 public:
  /// How far ahead of the boundary and behind it an enemy may be, to enter and leave the field.
  static constexpr float kRunway = 20;

  // The least and the most seconds.
  Vec2 startWait{0};
  Vec2 manouverTime{0};
  Vec2 manouverWait{0};
  /// The sideways acceleration.
  float smoothing = 0;
  /// The fastest dodge.
  float dodge = 0;
  float tilt = 0;
  Boundary boundary;

 protected:
  /// The sideways speed to reach.
  float targetManouver = 0;

 private:
  void OnStart() override;
  void OnFixedStep() override;

  virtual Routine Plan() = 0;

  Ref<Rigidbody> myRigidbody;
};

/// Dodges towards the middle now and then.
class EvasiveManouver : public Manouver {
 private:
  Routine Plan() override;
};

/// Swings from side to side without a rest, so `startWait`, `manouverWait` and `dodge` are inert.
class ZigZagManouver : public Manouver {
 private:
  Routine Plan() override;
};

}  // namespace zorva::Starweft
