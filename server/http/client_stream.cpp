/*
 * Carries one client's bytes over a socket, with poll doing all the waiting and a shared deadline
 * bounding it. Replies pile up in memory until Flush sends them, and read flushes them before it
 * waits for more input. AwaitRequest must come before each request, as it sets the deadline and
 * the byte allowance that read uses up.
 */
#include "server/http/client_stream.h"

#include <poll.h>
#include <sys/socket.h>

namespace zorva::server {
namespace {

using namespace std::chrono_literals;

constexpr size_t kMaxRequestBytes = 8192;
constexpr auto kRequestTimeout = 10s;
constexpr auto kHangUpTimeout = 1s;

}  // namespace

bool ClientStream::AwaitRequest() {
  Allow(kIdleTimeout);
  if (unread_.empty() && !Receive()) return false;
  // The clock restarts once the first bytes are there, so idle time is not charged to the request.
  // The reply's Flush runs on this deadline too.
  Allow(kRequestTimeout);
  bytesAllowed_ = kMaxRequestBytes;
  return true;
}

bool ClientStream::Flush() {
  while (!unsent_.empty()) {
    const ssize_t sent = send(socket_, unsent_.data(), unsent_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent >= 0) {
      unsent_.erase(0, size_t(sent));
    } else if (errno != EAGAIN || !WaitFor(POLLOUT)) {
      return false;
    }
  }
  return true;
}

void ClientStream::HangUp() {
  // Closing a socket with unread input can make TCP reset the connection and lose the reply, so
  // input is drained first, for a second at most.
  shutdown(socket_, SHUT_WR);
  Allow(kHangUpTimeout);
  while (Receive()) continue;
}

ssize_t ClientStream::read(char* bytes, size_t size) {
  // A client may be waiting for leave to send its body.
  if (bytesAllowed_ == 0 || (unread_.empty() && !(Flush() && Receive()))) return -1;
  // With 4096 bytes unread and 100 allowed, a call for 8192 copies 100, and the next call returns
  // -1.
  const size_t count = unread_.copy(bytes, std::min(size, bytesAllowed_));
  unread_.remove_prefix(count);
  bytesAllowed_ -= count;
  return ssize_t(count);
}

ssize_t ClientStream::write(const char* bytes, size_t size) {
  unsent_.append(bytes, size);
  return ssize_t(size);
}

bool ClientStream::WaitFor(short event) const {
  while (true) {
    // Rounded up, so that a remainder of 0.4 ms is still waited for and not taken as the end.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now());
    if (left <= 0ms) return false;
    pollfd watched{.fd = socket_, .events = event};
    const int ready = poll(&watched, 1, int(left.count()));
    if (ready >= 0 || errno != EINTR) return ready > 0;
  }
}

bool ClientStream::Receive() {
  if (!WaitFor(POLLIN)) return false;
  const ssize_t count = recv(socket_, buffer_.data(), buffer_.size(), MSG_DONTWAIT);
  if (count <= 0) return false;
  // This view points into buffer_, so a further call overwrites whatever is still unread.
  unread_ = {buffer_.data(), size_t(count)};
  return true;
}

}  // namespace zorva::server
