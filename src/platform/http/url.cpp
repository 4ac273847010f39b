/*
 * Percent-encodes text byte by byte, so "a b/é" in UTF-8 becomes "a%20b%2F%C3%A9".
 */
#include <fmt/core.h>

#include "platform/http.h"

namespace zorva {

std::string UrlEncode(std::string_view text) {
  constexpr std::string_view kUnreserved =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char c : text) {
    if (kUnreserved.find(c) != kUnreserved.npos) {
      encoded += c;
    } else {
      // Without the cast, a byte above 127 could be formatted as a negative number.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

}  // namespace zorva
