#pragma once

#include "platform/scene.h"

namespace zorva {

/// A base for a component `T` of which the first one created is the instance.
template <class T>
class SingletonComponent : public Component {
 public:
  static Ref<T> Instance() {
    if (!instance_) {
      LogWarning("[SingletonComponent] Returning null instance for component of type {}.",
                 TypeName(typeid(T)));
    }
    return instance_;
  }

 protected:
  void OnCreate() override {
    if (instance_ && instance_.Get() != this) {
      LogWarning("[SingletonComponent] Instance already set for type {}", TypeName(typeid(T)));
      return;
    }
    instance_ = GetComponent<T>();
  }

 private:
  static inline Ref<T> instance_;
};

}  // namespace zorva
