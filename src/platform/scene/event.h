#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace zorva {

/// A list of handlers, called in the order they were added. A handler ends with the component that owns it.
/// Handlers added or removed during a call count from the next one.
template <class... Args>
class Event {
 public:
  /// `method` may take the event's arguments or none.
  template <class Owner, class T, class... Params>
  void Add(Owner& owner, void (T::*method)(Params...)) {
    T& target = owner;
    auto call = [&target, method]([[maybe_unused]] Args... args) {
      if constexpr (sizeof...(Params) == 0) {
        (target.*method)();
      } else {
        (target.*method)(args...);
      }
    };
    Append({target, Identify(method), std::make_shared<Call>(call)});
  }
  /// A handler that keeps state of its own keeps it from one call to the next.
  void Add(Component& owner, std::function<void(Args...)> handler) {
    Append({owner, {}, std::make_shared<Call>(std::move(handler))});
  }

  /// Removes the last occurrence, if there is one.
  template <class Owner, class T, class... Params>
  void Remove(Owner& owner, void (T::*method)(Params...)) {
    const auto found = std::find_if(handlers_.rbegin(), handlers_.rend(), [&](const Handler& handler) {
      return handler.owner.Get() == &owner && handler.method == Identify(method);
    });
    if (found != handlers_.rend()) handlers_.erase(std::next(found).base());
  }
  void Clear() { handlers_.clear(); }

  /// How many handlers a call would run.
  size_t Count() const {
    return size_t(
        std::ranges::count_if(handlers_, [](const Handler& handler) { return bool(handler.owner); }));
  }

  void operator()(Args... args) const {
    // A copy of the list, whose handlers are shared with it, so that the call may add and remove handlers.
    const std::vector<Handler> handlers = handlers_;
    for (const Handler& handler : handlers) {
      if (handler.owner) (*handler.call)(args...);
    }
  }

 private:
  using MethodId = std::array<std::byte, sizeof(void (Component::*)())>;
  using Call = std::function<void(Args...)>;

  struct Handler {
    Ref<Component> owner;
    MethodId method;
    std::shared_ptr<Call> call;
  };

  template <class Method>
  static MethodId Identify(Method method) {
    return std::bit_cast<MethodId>(method);
  }

  void Append(Handler handler) {
    std::erase_if(handlers_, [](const Handler& old) { return !old.owner; });
    handlers_.push_back(std::move(handler));
  }

  std::vector<Handler> handlers_;
};

}  // namespace zorva
