/*
 * Turns short names into server addresses through the settings, sends requests with common headers
 * and a limit on the reply's size, and lets a routine wait until a call is done.
 */
#include "services/web_server.h"

#include <fmt/core.h>

#include "platform/random.h"
#include "platform/settings.h"

namespace zorva::web_server {
namespace {

constexpr int kDistinctQueries = 1000;
/// Far more than any honest reply needs, and little enough to read within a frame.
constexpr size_t kLargestReplyBytes = 32 * 1024;

}  // namespace

std::string Path(std::string_view name) { return Settings::GetString(fmt::format("server.paths.{}", name)); }

std::string Address(std::string_view name) {
  const std::string server = Settings::GetString("server.url");
  return server.empty() ? server : fmt::format("{}/{}", server, Path(name));
}

// An address ending in "/scores" comes back ending in, say, "/scores?417". An empty one stays
// empty, so it still marks the game as offline.
std::string Uncached(const std::string& address) {
  const int query = Random::Range(0, kDistinctQueries);
  return address.empty() ? address : fmt::format("{}?{}", address, query);
}

HttpFields Headers() { return {{"Accept", "*/*"}, {"User-Agent", Settings::GetString("server.userAgent")}}; }

std::shared_ptr<const HttpCall> Send(std::string address, float timeoutSeconds, HttpFields form) {
  return std::make_shared<HttpCall>(
      HttpRequest{std::move(address), Headers(), std::move(form), timeoutSeconds, kLargestReplyBytes});
}

// Holding the pointer by value keeps the request alive while the routine is suspended.
Routine Reply(std::shared_ptr<const HttpCall> call) {
  while (!call->IsDone()) co_await NextFrame();
}

}  // namespace zorva::web_server
