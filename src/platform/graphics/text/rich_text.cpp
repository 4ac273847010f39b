/*
 * Splits text into characters that carry the colour of the innermost open tag. `ParseRichText`
 * offers what is left of the text to `ReadTag`, which pushes or pops a stack of colours and says
 * how much it used. Where it finds no tag, the piece up to the next `<` is decoded as ordinary
 * text.
 */
#include "platform/graphics/text/rich_text.h"

#include <charconv>

#include "platform/text_util.h"

namespace zorva {
namespace {

constexpr std::string_view kOpening = "<color=";
constexpr std::string_view kClosing = "</color>";
/// No colour is written longer, which keeps the search for a tag's end short on any input.
constexpr size_t kMaxTagLength = 24;

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"black", 0x000000},   {"blue", 0x0000ff},   {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},   {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000},
    {"silver", 0xc0c0c0},  {"white", 0xffffff},  {"yellow", 0xffff00},
};

// Stray characters stop the number before `end`. An empty or overlong value gets past that check,
// but the switch on its length refuses it.
std::optional<Color32> ParseHexColor(std::string_view digits) {
  uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  // Repeats a digit, so that `f8a` means `ff88aa`.
  const auto doubled = [&](int shift) { return uint8_t((value >> shift & 0xf) * 0x11); };
  switch (digits.size()) {
    case 3:
      return Color32{doubled(8), doubled(4), doubled(0), 0xff};
    case 6:
      return Color32::From(Color::Hex(value));
    case 8:
      return Color32::From(Color::Hex(value >> 8, float(value & 0xff) / 0xff));
    default:
      return std::nullopt;
  }
}

std::optional<Color32> ParseColor(std::string_view value) {
  // The length check keeps a lone quote from counting as both ends.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  if (value.starts_with('#')) return ParseHexColor(value.substr(1));
  for (const auto& [name, rgb] : kNamedColors) {
    if (name == value) return Color32::From(Color::Hex(rgb));
  }
  return std::nullopt;
}

/// Acts on the tag that `text` starts with and gives its length, or 0 when there is none.
size_t ReadTag(std::string_view text, std::vector<Color32>& openColors) {
  // With no colour open, the closing tag falls through and stays as text.
  if (text.starts_with(kClosing) && !openColors.empty()) {
    openColors.pop_back();
    return kClosing.size();
  }
  const size_t end = text.substr(0, kMaxTagLength).find('>');
  if (!text.starts_with(kOpening) || end == std::string_view::npos) return 0;
  const auto color = ParseColor(text.substr(kOpening.size(), end - kOpening.size()));
  // An unknown colour leaves the whole tag visible.
  if (!color) return 0;
  openColors.push_back(*color);
  return end + 1;
}

void Append(std::vector<StyledCharacter>& characters, std::string_view text, std::optional<Color32> color) {
  for (const char32_t code : DecodeUtf8(text)) characters.push_back({code, color});
}

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
  std::vector<StyledCharacter> characters;
  std::vector<Color32> openColors;
  while (!text.empty()) {
    size_t length = ReadTag(text, openColors);
    if (length == 0) {
      // The search starts at 1, so a `<` that opens no tag is itself taken as text and the loop
      // moves on. Cutting before an ASCII character never splits a UTF-8 sequence.
      length = std::min(text.find('<', 1), text.size());
      Append(characters, text.substr(0, length),
             openColors.empty() ? std::nullopt : std::optional(openColors.back()));
    }
    text.remove_prefix(length);
  }
  return characters;
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
  std::vector<StyledCharacter> characters;
  Append(characters, text, std::nullopt);
  return characters;
}

}  // namespace zorva
