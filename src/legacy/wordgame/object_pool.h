#pragma once

#include <vector>

#include "platform/scene.h"

namespace zorva {

/// Copies of a template, of which those that are switched off are free to be used again.
class ObjectPool {
 public:
  ObjectPool(Template source, int initialSize, Ref<SceneObject> holder);

  /// A new copy, switched on.
  SceneObject& CreateObject();
  /// The first free copy, for the caller to switch on, or else a new one.
  SceneObject& GetObject();
  void ReturnAllObjectsToPool();

 private:
  Template objectTemplate;
  std::vector<Ref<SceneObject>> instantiatedObjects;
  Ref<SceneObject> parent;
};

}  // namespace zorva
