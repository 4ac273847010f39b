#pragma once

#include <vector>

#include "platform/scene.h"

namespace zorva {

/// Drops objects with 3D bodies from one place at the press of a key, to try out their physics and sounds.
class DropObject : public Component {
 public:
  static constexpr int kAll = -1;

  std::vector<Ref<SceneObject>> Objects;
  Ref<SceneObject> DropLocation;
  float RandomForce = 0;

  /// The object at that index, if there is one, or `kAll`.
  void drop(int obj);

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDrawImmediateGui() override;

  void Throw(SceneObject& object) const;
};

}  // namespace zorva
