#pragma once

#include <string_view>

namespace zorva {

/// A named message and the types that it carries. Two messages of one name and different types reach
/// different receivers.
///
///     inline constexpr Message<std::string> kOnGDPRChanged{"OnGDPRChanged"};
template <class... Args>
struct Message {
  std::string_view name;
};

}  // namespace zorva
