/*
 * Reuses copies of a template, with a copy's own active flag as the only record of whether it is
 * taken.
 */
#include "legacy/wordgame/object_pool.h"

namespace zorva {

ObjectPool::ObjectPool(Template source, int initialSize, Ref<SceneObject> holder)
    : objectTemplate(std::move(source)), parent(std::move(holder)) {
  for (int i = 0; i < initialSize; ++i) CreateObject().SetActive(false);
}

SceneObject& ObjectPool::CreateObject() {
  SceneObject& copy = Instantiate(objectTemplate);
  copy.SetParent(parent, Keep::WorldPlacement);
  instantiatedObjects.emplace_back(copy);
  return copy;
}

SceneObject& ObjectPool::GetObject() {
  for (const Ref<SceneObject>& copy : instantiatedObjects) {
    // Copies that no longer exist are passed over. One handed out but not yet switched on would be
    // handed out again.
    if (copy && !copy->IsActiveSelf()) return *copy;
  }
  return CreateObject();
}

void ObjectPool::ReturnAllObjectsToPool() {
  for (const Ref<SceneObject>& copy : instantiatedObjects) SetActive(copy, false);
}

}  // namespace zorva
