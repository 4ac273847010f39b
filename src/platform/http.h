#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorva {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// What to ask a web server. Only http and https are spoken, and certificates are checked.
struct HttpRequest {
  std::string url;  ///< When empty, the request fails at once.
  HttpFields headers;
  HttpFields form;  ///< Sent URL-encoded in a POST; without fields the request is a GET.
  float timeoutSeconds = 10;
  size_t maxBodyBytes = 1 << 20;
};

/// One request under way. It never blocks: a routine polls it once a frame. Dropping it cancels it.
class HttpCall {
 public:
  explicit HttpCall(const HttpRequest& request);
  HttpCall(HttpCall&&) noexcept;
  HttpCall& operator=(HttpCall&&) noexcept;
  ~HttpCall();

  bool IsDone() const;
  /// Done, and the network failed, time ran out, the body grew too long or the status is 400 or above.
  bool Failed() const;
  /// Why it failed, in words; empty otherwise.
  const std::string& Error() const;
  /// 0 until a server has answered.
  int Status() const;
  const std::string& Body() const;

  /// Moves every open call along; the frame loop does this once a frame.
  static void Poll();
  static bool AnyOpen();

  /// While an observer is set it is shown each request as a call is made, which lets a test see what was
  /// asked for that the server can't tell, such as the time allowed. The game sets none.
  static void Observe(std::function<void(const HttpRequest&)> observer);

 private:
  struct Transfer;
  std::unique_ptr<Transfer> transfer_;
};

std::string UrlEncode(std::string_view text);

}  // namespace zorva
