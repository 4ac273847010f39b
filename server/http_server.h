#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorva::server {

struct Request {
  std::string method;
  std::string path;  ///< Decoded, without the query.
  std::string body;
  std::string query;  ///< As sent, after the "?".
  std::vector<std::pair<std::string, std::string>> headers;

  /// The first field of that name in the body, read as a URL-encoded form.
  std::optional<std::string> FormField(const std::string& name) const;
};

struct Response {
  int status = 200;
  std::string contentType = "text/plain";
  std::string body;

  static Response Json(std::string body) { return {200, "application/json", std::move(body)}; }
  /// A JSON object with "status" and "error".
  static Response Error(int status, std::string_view reason);
};

/// Serves GET, HEAD and POST from its construction to its destruction. Requests are bounded in size and time,
/// and each connection has a thread of its own, so that no client can hold up another.
class HttpServer {
 public:
  /// Called on many threads at once. What it throws is logged and answered with status 500.
  using Handler = std::function<Response(const Request&)>;

  /// Port 0 picks a free one. Throws a `std::runtime_error` when it can't listen there.
  HttpServer(const std::string& host, int port, Handler handler);
  /// Finishes the requests that are being answered and drops the idle connections.
  ~HttpServer();

  int Port() const;
  /// As "http://127.0.0.1:8080".
  std::string Url() const;

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace zorva::server
