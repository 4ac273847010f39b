#include "content/skins.h"

#include <fmt/core.h>

#include "content/theme/style.h"
#include "platform/files.h"

namespace zorva::art {
namespace {

/// One of the colours that the player piece is drawn in, and how a skin's own colour is mixed to replace it.
struct Shade {
  std::string_view drawn;
  Color towards;
  float share;
};

constexpr Shade kShades[] = {
    {"#a3124a", theme::kInk, 0.55f}, {"#de1c58", theme::kInk, 0.2f},
    {"#f5295f", theme::kInk, 0.08f}, {"#ff4470", kWhite, 0},
    {"#ff8496", kWhite, 0.4f},       {"#ffdfe3", kWhite, 0.85f},
    {"#4d0b2e", theme::kInk, 0.92f}, {"#ff93a4", Color::Hex(0xff93a4), 0.65f},
};

constexpr std::string_view kEndTag = "</svg>";

std::string ReadArt(std::string_view name) {
  return ReadFile(Resources::Require(fmt::format("art/{}.svg", name))).value();
}

void Recolor(std::string& svg, Color color) {
  for (const Shade& shade : kShades) {
    const auto mixed = Color32::From(Lerp(color, shade.towards, shade.share));
    const std::string hex = fmt::format("#{:02x}{:02x}{:02x}", mixed.r, mixed.g, mixed.b);
    for (size_t at = svg.find(shade.drawn); at != svg.npos; at = svg.find(shade.drawn, at + 1)) {
      svg.replace(at, hex.size(), hex);
    }
  }
}

}  // namespace

Sprite Skin::Picture(Mood mood) const {
  if (costume.empty()) return Player(mood);
  std::string svg = ReadArt(PlayerFile(mood));
  Recolor(svg, color);
  // The costume's shapes and its end tag take the place of the player piece's end tag.
  const std::string overlay = ReadArt(fmt::format("skins/{}", costume));
  svg.replace(svg.rfind(kEndTag), svg.npos, overlay, overlay.find('>') + 1);
  return Sprite::Of(Texture::FromSvg(std::move(svg)));
}

}  // namespace zorva::art
