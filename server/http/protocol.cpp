/*
 * Uses the HTTP library as a parser and writer for one socket at a time. Converse hands it a
 * ClientStream and has it process one request after another; a refused request is answered before
 * routing, and the others go through Answer to the game's handler and back through Fill. Refusal
 * is asked twice, in Converse to decide whether the connection may go on and before routing to
 * write the reply, so the headers that Converse changes in between must not be ones that Refusal
 * looks at.
 */
#include "server/http/protocol.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "platform/json.h"
#include "platform/log.h"
#include "platform/text_util.h"
#include "server/http/client_stream.h"

namespace zorva::server {
namespace {

// The body also counts towards the 8192 bytes that ClientStream allows a request, headers
// included.
constexpr int kMaxBodyBytes = 2048;
constexpr size_t kMaxPathBytes = 256;
constexpr size_t kMaxRequestsPerConnection = 10'000;

/// Decided on the headers alone, before any of the body is read.
std::optional<Response> Refusal(const httplib::Request& request) {
  const bool isPost = request.method == "POST";
  if (!isPost && request.method != "GET" && request.method != "HEAD") {
    return Response::Error(405, "Only GET and POST are served.");
  }
  if (request.path.size() > kMaxPathBytes) return Response::Error(414, "The address is too long.");
  if (request.has_header("Content-Encoding")) return Response::Error(415, "The body must not be compressed.");

  const bool statesLength = request.has_header("Content-Length");
  // Any Transfer-Encoding is refused, even beside a Content-Length, so a body's end is given by
  // its stated length alone.
  if (request.has_header("Transfer-Encoding") || (isPost && !statesLength)) {
    return Response::Error(411, "The length of the body must be stated.");
  }
  // A GET may state a length of 0 but not of 5, and a POST may state 2048 but not 2049. A length
  // that ParseInt yields no value for becomes -1 and is refused as well.
  const int length = statesLength ? ParseInt(request.get_header_value("Content-Length")).value_or(-1) : 0;
  if (length < 0 || length > (isPost ? kMaxBodyBytes : 0))
    return Response::Error(413, "The body is too long.");
  return std::nullopt;
}

Request Received(const httplib::Request& request) {
  const size_t queryAt = request.target.find('?');
  // HEAD is passed on as GET, so the handler needs no case for it; the library itself leaves the
  // body out of the reply.
  return {.method = request.method == "HEAD" ? "GET" : request.method,
          .path = request.path,
          .body = request.body,
          .query = queryAt == std::string::npos ? "" : request.target.substr(queryAt + 1),
          .headers = {request.headers.begin(), request.headers.end()}};
}

void Fill(httplib::Response& reply, const Response& response) {
  reply.status = response.status;
  reply.set_content(response.body, response.contentType);
}

}  // namespace

std::optional<std::string> Request::FormField(const std::string& name) const {
  httplib::Params fields;
  httplib::detail::parse_query_text(body, fields);
  // The map keeps equal names in the order in which they were parsed, so the body "a=1&a=2" gives
  // "1" for "a".
  const auto [first, end] = fields.equal_range(name);
  return first == end ? std::nullopt : std::optional(first->second);
}

Response Response::Error(int status, std::string_view reason) {
  Response response = Json(fmt::format(R"({{"status":"ERROR","error":{}}})", JsonQuote(reason)));
  // Json has set 200, which must be replaced.
  response.status = status;
  return response;
}

Protocol::Protocol(HttpServer::Handler handler) : handler_(std::move(handler)) {
  // The library's default also lets a second server share a port that is in use.
  set_socket_options([](socket_t socket) {
    const int on = 1;
    // Lets a restarted server bind its port while old connections still linger in TIME_WAIT.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  // Accepted sockets inherit this.
  set_tcp_nodelay(true);
  // Converse and ClientStream enforce the count and the timeout themselves. The library gets the
  // same numbers for the Keep-Alive header that it writes.
  set_keep_alive_max_count(kMaxRequestsPerConnection);
  set_keep_alive_timeout(ClientStream::kIdleTimeout.count());
  set_default_headers({{"X-Content-Type-Options", "nosniff"}, {"Cache-Control", "no-cache"}});

  set_pre_routing_handler([](const httplib::Request& request, httplib::Response& reply) {
    const std::optional<Response> refusal = Refusal(request);
    if (refusal) Fill(reply, *refusal);
    // Handled ends the processing here, so neither the body is read nor a route called.
    return refusal ? HandlerResponse::Handled : HandlerResponse::Unhandled;
  });
  const auto answer = [this](const httplib::Request& request, httplib::Response& reply) {
    Fill(reply, Answer(request));
  };
  Get(".*", answer).Post(".*", answer);
  // For what the library turns down by itself.
  set_error_handler(Handler([](const httplib::Request&, httplib::Response& reply) {
    // The library also comes here for error replies that the game's handler chose, and those have
    // a body that must be kept.
    if (reply.body.empty()) Fill(reply, Response::Error(reply.status, "The request is malformed."));
  }));
}

Protocol::~Protocol() {
  // The library closes this socket at the end of its own accept loop, which is not used here.
  if (svr_sock_ != INVALID_SOCKET) close(svr_sock_);
}

int Protocol::Bind(const std::string& host, int port) {
  // Cleared because the library reports just success or failure, and an older error would
  // otherwise be named as the reason.
  errno = 0;
  const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
  if (bound < 0) {
    // Looking up a host can fail without a useful errno, so only these bind errors are put into
    // words and the rest count as a bad address.
    const bool knowsWhy = errno == EADDRINUSE || errno == EADDRNOTAVAIL || errno == EACCES;
    throw std::runtime_error(fmt::format("Can't listen on {} port {}: {}", host, port,
                                         knowsWhy ? std::strerror(errno) : "No such address"));
  }
  // The library's own backlog holds only five.
  ::listen(svr_sock_, SOMAXCONN);
  return bound;
}

void Protocol::Converse(int socket) {
  ClientStream stream(socket);
  for (size_t left = kMaxRequestsPerConnection; left > 0 && stream.AwaitRequest(); --left) {
    // After a request that was not read to its end, what follows can't be taken for the next one.
    bool accepted = false;
    const auto prepare = [&](httplib::Request& request) {
      // The library calls this once the headers are parsed. If they can't be, it never gets here,
      // and accepted stays false.
      accepted = !Refusal(request);
      if (!accepted) {
        // Erased first because set_header adds a value and doesn't replace the one that the client
        // sent. With "close" in the request, the library announces the end of the connection in
        // its reply.
        request.headers.erase("Connection");
        request.set_header("Connection", "close");
      }
      // Replies are small, and go out whole and plain.
      request.ranges.clear();
      request.headers.erase("Accept-Encoding");
    };
    bool clientIsDone = false;
    // The second argument is true for the last request allowed, so that its reply tells the client
    // that the connection closes.
    const bool answered = process_request(stream, left == 1, clientIsDone, prepare);
    // Flush is tested first, so the reply goes out even when another condition ends the
    // conversation.
    if (!stream.Flush() || !answered || !accepted || clientIsDone) break;
  }
  stream.HangUp();
}

Response Protocol::Answer(const httplib::Request& request) const {
  try {
    return handler_(Received(request));
  } catch (const std::exception& error) {
    // The details go to the log alone; the client gets a fixed sentence.
    LogError("The server could not answer a request: {}", error.what());
    return Response::Error(500, "The server has a problem. Please try again later.");
  }
}

}  // namespace zorva::server
