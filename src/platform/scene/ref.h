#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

namespace zorva {

/// What a `Ref` can point at: a scene object or a component.
class Entity {
 public:
  Entity() = default;
  /// Identity is never copied.
  Entity(const Entity&) {}
  Entity& operator=(const Entity&) { return *this; }
  virtual ~Entity() { *alive_ = false; }

  /// False once destroyed. The memory itself lasts to the end of that frame, so `this` stays usable.
  bool IsAlive() const { return *alive_; }

 protected:
  void MarkDead() { *alive_ = false; }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowEmptyHandle(const std::type_info& type);

/// A weak handle that reads as empty once its target is destroyed. Using an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), alive_(target ? target->Entity::alive_ : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.Get()) {}

  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const {
    if (!*this) ThrowEmptyHandle(typeid(T));
    return *target_;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace zorva
