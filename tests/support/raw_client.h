#pragma once

#include <string>
#include <string_view>

namespace zorva {

/// A bare connection to a server on loopback, for saying what no well-behaved client would.
class RawClient {
 public:
  struct Reply {
    int status = 0;  ///< 0 when the connection ended without a whole reply.
    std::string head;
    std::string body;
  };

  explicit RawClient(int port);
  ~RawClient();
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  void Send(std::string_view bytes);
  Reply Receive();
  /// Says that nothing more will be sent, and gives all that comes until the server hangs up.
  std::string ReceiveTheRest();

  Reply Get(std::string_view path);
  Reply Post(std::string_view path, std::string_view form);

 private:
  bool ReadMore();

  int socket_;
  std::string unread_;
};

}  // namespace zorva
