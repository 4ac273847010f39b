/*
 * Accepts clients on one thread and gives each socket a Connection, whose own thread runs
 * Protocol::Converse until the client is done. Only the accepting thread changes the list of
 * connections, until the destructor has joined it, so the list needs no lock. A finished
 * connection stays listed, with its socket open, until the next accept returns and sweeps it out.
 */
#include "server/http_server.h"

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <list>
#include <thread>

#include "platform/log.h"
#include "server/http/protocol.h"

namespace zorva::server {
namespace {

/// Well below the usual limit of 1024 open files.
constexpr size_t kMaxConnections = 512;
constexpr std::chrono::milliseconds kPauseAfterFailure{10};

/// A client's socket and the thread that serves it.
class Connection {
 public:
  Connection(Protocol& protocol, int socket)
      : socket_(socket), thread_([this, &protocol] {
          protocol.Converse(socket_);
          isOver_ = true;
        }) {}
  ~Connection() {
    // Joined before the close, or the system could give the same descriptor number to a new client
    // while this thread still uses it.
    thread_.join();
    close(socket_);
  }

  bool IsOver() const { return isOver_; }
  /// Lets the reply in hand go out, and takes no further request.
  void StopReading() { shutdown(socket_, SHUT_RD); }
  void Cut() { shutdown(socket_, SHUT_RDWR); }

 private:
  int socket_;
  std::atomic<bool> isOver_ = false;
  // Must stay the last member: the thread starts during construction and uses the ones above.
  std::thread thread_;
};

}  // namespace

class HttpServer::Listener {
 public:
  Listener(const std::string& host, int port, Handler handler)
      : protocol_(std::move(handler)),
        host_(host),
        port_(protocol_.Bind(host, port)),
        thread_(&Listener::AcceptConnections, this) {}

  ~Listener() {
    stopping_ = true;
    // Wakes the thread that is blocked in accept4. The flag is set before, so that the loop ends
    // instead of pausing and trying again.
    shutdown(protocol_.ListeningSocket(), SHUT_RDWR);
    thread_.join();
    // All are told before the list's destructor joins them one by one, so they wind down side by
    // side.
    for (Connection& connection : connections_) connection.StopReading();
  }

  const std::string& Host() const { return host_; }
  int Port() const { return port_; }

 private:
  void AcceptConnections() {
    while (!stopping_) {
      const int socket = accept4(protocol_.ListeningSocket(), nullptr, nullptr, SOCK_CLOEXEC);
      connections_.remove_if(std::mem_fn(&Connection::IsOver));
      if (socket >= 0) {
        Admit(socket);
      } else if (!stopping_) {
        // A lasting failure, such as running out of descriptors, returns at once, and without the
        // pause this loop would spin.
        std::this_thread::sleep_for(kPauseAfterFailure);
      }
    }
  }

  void Admit(int socket) {
    // The oldest makes room, so that a crowd of idle clients can't lock the door.
    if (connections_.size() >= kMaxConnections) {
      // Removing the connection joins its thread, so the cut comes first to wake it from any wait
      // on the socket.
      connections_.front().Cut();
      connections_.pop_front();
    }
    try {
      connections_.emplace_back(protocol_, socket);
    } catch (const std::system_error& error) {
      LogWarning("The server had to turn a client away: {}", error.what());
      // When the thread can't be started, the Connection was never complete and its destructor
      // doesn't run, so the socket is closed here.
      close(socket);
    }
  }

  Protocol protocol_;
  std::string host_;
  int port_;
  // Declared after protocol_ and therefore destroyed before it, because the connections' threads
  // use it until they are joined.
  std::list<Connection> connections_;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

HttpServer::HttpServer(const std::string& host, int port, Handler handler)
    : listener_(std::make_unique<Listener>(host, port, std::move(handler))) {}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const { return listener_->Port(); }

std::string HttpServer::Url() const {
  const std::string& host = listener_->Host();
  const bool isIpv6 = host.find(':') != std::string::npos;
  return fmt::format("http://{}:{}", isIpv6 ? "[" + host + "]" : host, Port());
}

}  // namespace zorva::server
