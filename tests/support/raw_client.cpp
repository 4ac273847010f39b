/*
 * Speaks HTTP/1.1 by hand over one blocking loopback socket. Arriving bytes collect in `unread_`,
 * and `Receive` cuts one whole reply at a time off its front, so replies that arrive together are
 * still given one by one.
 */
#include "support/raw_client.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <utility>

namespace zorva {

RawClient::RawClient(int port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const sockaddr_in address{
      .sin_family = AF_INET, .sin_port = htons(uint16_t(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return;
  // A constructor that throws gets no destructor call, so the socket has to be closed here.
  close(socket_);
  throw std::runtime_error(fmt::format("nothing listens on port {}", port));
}

RawClient::~RawClient() { close(socket_); }

// Without the flag, sending to a server that has hung up would raise SIGPIPE and end the test
// process.
void RawClient::Send(std::string_view bytes) { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

RawClient::Reply RawClient::Receive() {
  constexpr std::string_view kBlankLine = "\r\n\r\n", kLength = "Content-Length: ", kVersion = "HTTP/1.1 ";
  while (unread_.find(kBlankLine) == unread_.npos) {
    if (!ReadMore()) return {};
  }
  const std::string head = unread_.substr(0, unread_.find(kBlankLine) + kBlankLine.size());
  const size_t length = std::stoul(head.substr(head.find(kLength) + kLength.size()));
  while (unread_.size() < head.size() + length) {
    if (!ReadMore()) return {};
  }
  // `stoi` stops at the space after the digits, so "HTTP/1.1 404 None" gives 404.
  Reply reply{std::stoi(head.substr(kVersion.size())), head, unread_.substr(head.size(), length)};
  unread_.erase(0, head.size() + length);
  return reply;
}

std::string RawClient::ReceiveTheRest() {
  // Closes only the sending half, so the server sees the end of the requests while its last
  // replies can still be read.
  shutdown(socket_, SHUT_WR);
  while (ReadMore()) continue;
  return std::exchange(unread_, {});
}

RawClient::Reply RawClient::Get(std::string_view path) {
  Send(fmt::format("GET {} HTTP/1.1\r\nHost: localhost\r\n\r\n", path));
  return Receive();
}

RawClient::Reply RawClient::Post(std::string_view path, std::string_view form) {
  Send(
      fmt::format("POST {} HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                  "Content-Length: {}\r\n\r\n{}",
                  path, form.size(), form));
  return Receive();
}

bool RawClient::ReadMore() {
  std::array<char, 4096> buffer;
  const ssize_t count = recv(socket_, buffer.data(), buffer.size(), 0);
  if (count > 0) unread_.append(buffer.data(), size_t(count));
  return count > 0;
}

}  // namespace zorva
