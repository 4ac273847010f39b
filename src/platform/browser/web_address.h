#pragma once

#include <string>
#include <string_view>

namespace zorva {

/// The scheme, host and port of an http or https address; empty for any other text.
std::string_view OriginOf(std::string_view url);

/// Where a link on the page at `base` leads. Empty for a place on the same page, and for a relative link on a
/// page that is not on the web.
std::string ResolveLink(std::string_view base, std::string_view link);

}  // namespace zorva
