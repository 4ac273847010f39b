#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/scene_object.h"

namespace zorva {

/// A scene by name, and the function that creates its objects.
struct SceneDefinition {
  std::string name;
  std::function<void()> build;
};

/// An asynchronous scene load. Its progress stops at 0.9 while activation is not allowed.
struct SceneLoad {
  std::string scene;
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
};

/// The scenes of the app, of which one is active.
class Scenes {
 public:
  /// Replaces the active scene at the end of the frame. An unknown name is logged and changes nothing.
  static void Load(std::string_view name);
  /// The same over a few frames. An unknown name gives a load that is done.
  static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

  static const std::string& ActiveName();
  static std::vector<std::string> Names();
  static bool Exists(std::string_view name);

  /// Adds a scene, or replaces the one of that name.
  static void Register(SceneDefinition scene);
  /// Raised with the old scene's name, once its objects are gone and before the next is built.
  static Event<const std::string&>& Unloaded();
};

/// A routine that lasts until the load is done.
Routine WaitFor(std::shared_ptr<SceneLoad> load);

// Searches see active objects only, in creation order.

std::vector<Ref<SceneObject>> ActiveObjects();
Ref<SceneObject> FindObject(std::string_view name);
Ref<SceneObject> FindObjectWithTag(std::string_view tag);

namespace detail {

/// Visits the components of active objects until `visit` answers true.
void SearchComponents(const std::function<bool(Component&)>& visit);

}  // namespace detail

template <class T>
Ref<T> FindComponent() {
  T* found = nullptr;
  detail::SearchComponents(
      [&](Component& component) { return (found = dynamic_cast<T*>(&component)) != nullptr; });
  return found;
}

template <class T>
std::vector<Ref<T>> FindComponents() {
  std::vector<Ref<T>> found;
  detail::SearchComponents([&](Component& component) {
    if (T* match = dynamic_cast<T*>(&component)) found.push_back(match);
    return false;
  });
  return found;
}

/// Sends the message to every active object. No receiver is required.
template <class... Args>
void Broadcast(Message<Args...> message, const std::type_identity_t<Args>&... args) {
  for (const Ref<SceneObject>& object : ActiveObjects()) {
    if (object) object->Send(message, args...);
  }
}

/// The rule of the surviving singleton: the first becomes `instance` and outlives scene loads, and a later
/// one destroys its own object. True for the survivor.
template <class T>
bool SurviveAsSingleton(Ref<T>& instance, std::type_identity_t<T>& self) {
  if (instance && instance.Get() != &self) {
    DestroyNow(self.Object());
    return false;
  }
  instance = self;
  KeepAcrossScenes(self.Object());
  return true;
}

}  // namespace zorva
