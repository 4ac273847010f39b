/*
 * Holds colours as floats for arithmetic and as bytes for storage, with a conversion each way. The
 * float operators work on each channel, alpha included, and limit nothing, so a sum or difference
 * may leave 0..1 until `From` limits it. Bytes turn into floats implicitly, while the lossy way
 * back has to be asked for by name.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace zorva {

/// A colour with straight alpha, 1 being full. Channels beyond 0..1 are limited when drawn.
struct Color {
  float r = 0, g = 0, b = 0, a = 0;

  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {float(rgb >> 16 & 0xff) / 255, float(rgb >> 8 & 0xff) / 255, float(rgb & 0xff) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  bool operator==(const Color&) const = default;
};

/// A colour of one byte a channel.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static constexpr Color32 From(Color color) {
    const auto byte = [](float channel) {
      // Adding 0.5 before the fraction is cut off rounds to the nearest byte: 0.5 gives 127.5 +
      // 0.5 = 128. The test for `> 0` also sends NaN to 0, since converting it to an integer would
      // be undefined.
      return uint8_t(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  constexpr operator Color() const {
    return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255};
  }
  bool operator==(const Color32&) const = default;
};

inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kCyan{0, 1, 1, 1};
inline constexpr Color kYellow{1, 0.92f, 0.016f, 1};

}  // namespace zorva
