#include "content/menus/sketches.h"

namespace zorva::content::sketches {
namespace {

constexpr Color kYellow = Color::Hex(0xffc857);
constexpr Color kOrange = Color::Hex(0xff9f5a);
constexpr Color kViolet = Color::Hex(0x7c83f0);
constexpr Color kAqua = Color::Hex(0x3fb8c9);
constexpr Color kCream = Color::Hex(0xf7f1e0);

/// Straight down to `height`, just after the tap that took its footing away.
TowerSketch::Move Drop(float tapTime, float height) {
  return {.start = tapTime + 0.05f, .seconds = 0.65f, .to = {0, height}};
}

}  // namespace

TowerSketch Descent() {
  return {.seconds = 15,
          .pieces = {{{{-2.5f, 0}, {5, 1}}, kViolet, 11.0f},
                     {{{-2.5f, 1}, {1, 2}}, kAqua, 8.0f},
                     {{{-1.5f, 1}, {4, 1}}, kOrange, 9.3f},
                     {{{-1.5f, 2}, {3, 1}}, kCream, 6.2f},
                     {{{1.5f, 2}, {1, 2}}, kViolet, 4.9f},
                     {{{-2.5f, 3}, {4, 1}}, kYellow, 3.0f}},
          .playerStart = {0, 4},
          .moves = {Drop(3.0f, 3), Drop(6.2f, 2), Drop(9.3f, 1), Drop(11.0f, 0)},
          .winTime = 11.3f,
          .showsBase = true};
}

TowerSketch Tapping() {
  return {.seconds = 4.8f,
          .pieces = {{{{-2, 0}, {1, 2}}, kAqua},
                     {{{-1, 0}, {3, 1}}, kViolet},
                     {{{-1, 1}, {3, 1}}, kOrange},
                     {{{-2, 2}, {4, 1}}, kCream},
                     {{{-2, 3}, {4, 1}}, kYellow, 1.2f}},
          .playerStart = {0, 4},
          .moves = {Drop(1.2f, 3)},
          .showsHand = true};
}

TowerSketch FallingOff() {
  return {
      .seconds = 4.8f,
      .pieces = {{{{-2, 0}, {3, 1}}, kOrange},
                 {{{1, 0}, {1, 2}}, kViolet},
                 {{{-2, 1}, {3, 1}}, kCream},
                 {{{-2, 2}, {2, 1}}, kAqua},
                 {{{0, 2}, {2, 1}}, kYellow, 1.8f}},
      .playerStart = {0.2f, 3},
      .moves = {{.start = 1.85f, .seconds = 0.5f, .to = {1.3f, 2.1f}, .ease = Ease::InQuad, .angle = -65},
                {.start = 2.35f, .seconds = 0.4f, .to = {2.9f, 1.5f}, .ease = Ease::Linear, .angle = -150},
                {.start = 2.75f, .seconds = 0.55f, .to = {4.2f, -3}, .ease = Ease::InSine, .angle = -280}},
      .showsHand = true};
}

TowerSketch Landing() {
  return {.seconds = 4.8f,
          .pieces = {{{{-2, 0}, {4, 1}}, kViolet, 2.2f}, {{{-2, 1}, {4, 1}}, kOrange, 0.9f}},
          .playerStart = {0, 2},
          .moves = {Drop(0.9f, 1), Drop(2.2f, 0)},
          .winTime = 2.5f,
          .showsBase = true,
          .showsHand = true};
}

}  // namespace zorva::content::sketches
