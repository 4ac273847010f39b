#pragma once

#include <httplib.h>

#include "server/http_server.h"

namespace zorva::server {

/// The HTTP library, used to bind a socket, read requests and write replies. Connections are not left to it,
/// because its fixed pool of threads lets a few idle clients stall all others and delays stopping.
class Protocol : private httplib::Server {
 public:
  explicit Protocol(HttpServer::Handler handler);
  ~Protocol() override;

  /// Returns the port that it got, or throws a `std::runtime_error`.
  int Bind(const std::string& host, int port);
  int ListeningSocket() const { return svr_sock_; }

  /// Answers a client's requests until the connection ends.
  void Converse(int socket);

 private:
  Response Answer(const httplib::Request& request) const;

  HttpServer::Handler handler_;
};

}  // namespace zorva::server
