/*
 * Takes web addresses apart and joins them as plain text, by looking for their delimiters.
 */
#include "platform/browser/web_address.h"

#include "platform/text_util.h"

namespace zorva {
namespace {

std::string_view Before(std::string_view text, std::string_view delimiters, size_t from = 0) {
  return text.substr(0, text.find_first_of(delimiters, from));
}

}  // namespace

std::string_view OriginOf(std::string_view url) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (url.starts_with(scheme)) return Before(url, "/?#", scheme.size());
  }
  return {};
}

std::string ResolveLink(std::string_view base, std::string_view link) {
  link = Trim(link);
  // A colon before any delimiter ends a scheme: "mailto:x" is returned as it is, while "a/b:c" is
  // relative.
  if (Before(link, "/?#").find(':') != link.npos) return std::string(link);

  const std::string_view origin = OriginOf(base);
  if (origin.empty() || link.empty() || link.starts_with('#')) return {};
  // Tested before the single slash, which would match too. Only "https:" is kept from the base.
  if (link.starts_with("//")) return std::string(Before(origin, "/")).append(link);
  if (link.starts_with('/')) return std::string(origin).append(link);

  const std::string_view page = Before(base, "?#");
  if (link.starts_with('?')) return std::string(page).append(link);
  // A bare origin has no path, and rfind would hit the slashes of its scheme.
  const std::string_view folder = page == origin ? origin : page.substr(0, page.rfind('/'));
  return std::string(folder).append("/").append(link);
}

}  // namespace zorva
