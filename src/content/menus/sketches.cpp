/*
 * Scripts the towers' little plays as plain data: rows of letters, the times at which letters are
 * tapped, and the moves of the player piece. Nothing works out a fall from a tap, so taps, moves
 * and win time must be kept in step by hand. Heights count cells from the foot.
 */
#include "content/menus/sketches.h"

namespace zorva::content::sketches {
namespace {

constexpr float kLessonSeconds = 4.8f;

/// Straight down to `height`, just after the tap that took its footing away.
TowerSketch::Move Drop(float tapTime, float height) {
  // After a tap at 5 the fall runs from 5.05 to 5.7.
  return {.start = tapTime + 0.05f, .seconds = 0.65f, .to = {0, height}};
}

}  // namespace

// B's tap has no move, because the player piece stands over the middle column, on A. The win at
// 11.3 comes about when the last bounce first touches the ground, 0.24 seconds into the fall.
TowerSketch Descent() {
  return {.seconds = 15,
          .rows = {"AAABB",  //
                   "ACCCB",  //
                   "DDDCE",  //
                   "DEEEE"},
          .taps = {{'B', 3.5f}, {'A', 5}, {'C', 7}, {'D', 9}, {'E', 11}},
          .moves = {Drop(5, 3), Drop(7, 2), Drop(9, 1), Drop(11, 0)},
          .winTime = 11.3f,
          .showsBase = true};
}

TowerSketch Tapping() {
  return {.seconds = kLessonSeconds,
          .rows = {"AAAA",  //
                   "BBBC",  //
                   "BDCC",  //
                   "DDDD"},
          .taps = {{'A', 1}},
          .moves = {Drop(1, 3)},
          .showsHand = true};
}

// Each move starts as the one before it ends, at 2.35 and 2.75. Angles are totals, not steps, so
// the piece keeps rolling the same way to -280.
TowerSketch FallingOff() {
  return {
      .seconds = kLessonSeconds,
      .rows = {"AABB",  //
               "CCCD",  //
               "CDDD"},
      .taps = {{'B', 1.8f}},
      .playerX = 0.2f,
      .moves = {{.start = 1.85f, .seconds = 0.5f, .to = {1.3f, 2.1f}, .ease = Ease::InQuad, .angle = -65},
                {.start = 2.35f, .seconds = 0.4f, .to = {2.9f, 1.5f}, .ease = Ease::Linear, .angle = -150},
                {.start = 2.75f, .seconds = 0.55f, .to = {4.2f, -3}, .ease = Ease::InSine, .angle = -280}},
      .showsHand = true};
}

TowerSketch Landing() {
  return {.seconds = kLessonSeconds,
          .rows = {"AAAA",  //
                   "BBBB"},
          .taps = {{'A', 0.9f}, {'B', 2.2f}},
          .moves = {Drop(0.9f, 1), Drop(2.2f, 0)},
          .winTime = 2.5f,
          .showsBase = true,
          .showsHand = true};
}

}  // namespace zorva::content::sketches
