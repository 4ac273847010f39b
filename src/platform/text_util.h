#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorva {

std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The whole of `text`, surrounding white space aside, as a decimal number.
std::optional<int> ParseInt(std::string_view text);
/// The same for a finite real number.
std::optional<float> ParseFloat(std::string_view text);

/// Bytes that are no valid UTF-8 come out as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The MD5 digest in lower-case hexadecimal.
std::string Md5Hex(std::string_view bytes);

}  // namespace zorva
