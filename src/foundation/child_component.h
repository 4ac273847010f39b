#pragma once

#include <string_view>

#include "platform/scene.h"

namespace zorva {

/// The `T` on the child of that name or path; empty when there is no such child or it has none.
template <class T>
Ref<T> ComponentOfChild(const SceneObject& parent, std::string_view path) {
  const Ref<SceneObject> child = parent.FindChild(path);
  return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace zorva
