/*
 * Trims, splits and parses text, converts between UTF-8 and code points, and hashes bytes. Bad
 * input never throws here: parsing returns nothing, and broken UTF-8 becomes U+FFFD in both
 * directions. Trim and Split return views into the caller's text, which must outlive them.
 */
#include "platform/text_util.h"

#include <md5.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace zorva {
namespace {

constexpr char32_t kReplacement = 0xfffd;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes no plus sign, so one is dropped. "+-5" keeps its plus and therefore fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The number must use up the whole text, so "12px" is refused, as is a value out of range.
  return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

bool IsCharacter(char32_t code) { return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff); }

int Utf8Length(char32_t code) { return 1 + int(code >= 0x80) + int(code >= 0x800) + int(code >= 0x10000); }

/// Takes one character off the front.
char32_t TakeCharacter(std::string_view& text) {
  // The text must not be empty. The leading ones of the first byte give the length: E2 has three,
  // so E2 82 AC yields 2, then 0x82, then 0x20AC.
  const auto lead = uint8_t(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t code = lead & (0x7fu >> length);
  for (int i = 1; i < length; ++i) {
    // The unexpected byte is not consumed, so it starts the next character: C3 41 gives U+FFFD and
    // then "A".
    if (text.empty() || std::countl_one(uint8_t(text.front())) != 1) return kReplacement;
    code = code << 6 | (uint8_t(text.front()) & 0x3fu);
    text.remove_prefix(1);
  }
  // Refuses surrogates and overlong forms, such as C0 80 for zero.
  return IsCharacter(code) && Utf8Length(code) == length ? code : kReplacement;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // Empty pieces are kept: "a,,b" gives three, and an empty text gives one.
  for (size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const auto value = Parse<float>(text);
  // from_chars also reads "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (char32_t code : text) {
    if (!IsCharacter(code)) code = kReplacement;
    const int tail = Utf8Length(code) - 1;
    // The cast keeps the low byte: with a tail of 2, 0xff80 >> 2 ends in E0, the lead mark of
    // three bytes.
    bytes += char(tail == 0 ? code : 0xff80u >> tail | code >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) bytes += char(0x80 | (code >> 6 * i & 0x3f));
  }
  return bytes;
}

std::string Md5Hex(std::string_view bytes) {
  std::array<char, MD5_DIGEST_STRING_LENGTH> digest{};
  return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digest.data());
}

}  // namespace zorva
