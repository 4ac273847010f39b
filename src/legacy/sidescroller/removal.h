#pragma once

#include <string>

#include "platform/physics2d.h"

namespace zorva {

/// A kill zone. Whatever falls in is gone with a splash, except the player, for whom the scene begins again.
class Remover : public Component {
 public:
  static constexpr float kReloadDelay = 2;

  Template splash;

  Routine ReloadGame();

 private:
  void OnZoneEntered(Collider2D& other) override;

  void EndRun(const SceneObject& player);
  void Splash(Vec3 position);
};

/// Destroys its object or a named child, on creation or when asked to.
class Destroyer : public Component {
 public:
  bool destroyOnAwake = false;
  /// Counts for its own object only.
  float awakeDestroyDelay = 0;
  /// On creation it takes the child instead.
  bool findChild = false;
  std::string namedChild;

  void DestroyChildObject() { Destroy(Object().FindChild(namedChild)); }
  void DisableChildObject() { SetActive(Object().FindChild(namedChild), false); }
  void DestroyObject() { Destroy(Object()); }

 private:
  void OnCreate() override;
};

}  // namespace zorva
