#pragma once

#include <iterator>
#include <string_view>

#include "platform/log.h"
#include "platform/scene.h"

namespace zorva {

/// Whether a list that a scene gave `owner` has an entry at `index`. One that hasn't is logged by its name.
template <class List>
[[nodiscard]] bool HasEntry(const Component& owner, std::string_view listName, const List& list,
                            int index = 0) {
  if (index >= 0 && index < std::ssize(list)) return true;
  LogWarning("{}: {} has no entry {}, it holds {}", owner.Object().Path(), listName, index, std::size(list));
  return false;
}

}  // namespace zorva
