#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace zorva {
namespace detail {

/// Keeps `reset`, and with it the value that it owns, for the life of the process.
void RegisterPerRun(std::function<void()> reset);

}  // namespace detail

/// Class-level state that starts afresh with each run of the app:
///
///     static inline auto& isReadyToPlay = PerRun(false);
///
/// A static `Ref` needs none of this, since it empties itself when its target goes.
template <class T>
T& PerRun(T initial) {
  auto value = std::make_shared<T>(initial);
  detail::RegisterPerRun([value, initial = std::move(initial)] { *value = initial; });
  return *value;
}

/// The same for a default-constructed value, which is destroyed and made anew between runs.
template <class T>
T& PerRun() {
  auto value = std::make_shared<T>();
  detail::RegisterPerRun([value] {
    std::destroy_at(value.get());
    std::construct_at(value.get());
  });
  return *value;
}

/// The current run's one `T`. This is how the platform's own services keep their state.
template <class T>
T& RunState() {
  static T& state = PerRun<T>();
  return state;
}

/// Puts every per-run value back, the last registered first. The app does this when a run ends.
void ResetPerRunState();

}  // namespace zorva
