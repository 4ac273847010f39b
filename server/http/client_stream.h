#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <string>

namespace zorva::server {

/// A client's socket as the HTTP library reads and writes it. The library would take headers of any length at
/// any pace, so this gives each request an allowance of bytes and of time.
class ClientStream : public httplib::Stream {
 public:
  static constexpr std::chrono::seconds kIdleTimeout{10};

  explicit ClientStream(int socket) : socket_(socket) {}

  /// Waits for the next request and renews the allowances. False when the client has left or stays silent.
  bool AwaitRequest();
  /// Sends what has been written; false when the client doesn't take it in time.
  bool Flush();
  /// Ends the connection in such a way that a client which is still sending gets to read the reply.
  void HangUp();

  ssize_t read(char* bytes, size_t size) override;
  ssize_t write(const char* bytes, size_t size) override;
  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  socket_t socket() const override { return socket_; }
  // The server has no use for anyone's address.
  void get_remote_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
  void get_local_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}

 private:
  using Clock = std::chrono::steady_clock;

  void Allow(Clock::duration time) { deadline_ = Clock::now() + time; }
  bool WaitFor(short event) const;
  bool Receive();

  int socket_;
  Clock::time_point deadline_;
  size_t bytesAllowed_ = 0;
  std::array<char, 4096> buffer_;
  std::string_view unread_;
  std::string unsent_;
};

}  // namespace zorva::server
