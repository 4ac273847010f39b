#pragma once

#include "legacy/shooter/game_controller.h"
#include "platform/physics3d.h"

namespace zorva::Starweft {

/// Destroys its object a set time after its first frame.
class DestroyByTime : public Component {
 public:
  float lifetime = 0;

 private:
  void OnStart() override { Destroy(Object(), lifetime); }
};

/// Destroys whatever leaves its zone.
class DestroyByBoundary : public Component {
 private:
  void OnZoneExited3D(Collider& other) override { Destroy(other.Object()); }
};

/// A hazard: it scores and takes with it whatever enters its zone. Taking the player ends the game.
class DestroyByContact : public Component {
 public:
  /// The name of the zone that holds the whole field.
  static constexpr std::string_view kBoundaryName = "Boundary";

  Template explosion;
  Template playerExplosion;
  int scoreValue = 0;

 private:
  void OnStart() override;
  void OnZoneEntered3D(Collider& other) override;

  bool PassesThrough(const SceneObject& other) const;

  static inline Ref<GameController> gameController;
};

}  // namespace zorva::Starweft
