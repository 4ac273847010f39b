#pragma once

#include <chrono>
#include <cstdint>

namespace zorva {

/// The app's clocks, in seconds. All of them move once a frame, by what the app hands to `Advance`, so a
/// run on a virtual clock repeats exactly.
class Time {
 public:
  using Date = std::chrono::system_clock::time_point;

  static constexpr float kFixedStep = 1.0f / 60;

  /// Game time, which follows the time scale.
  static float Now();
  /// This frame's game time; `kFixedStep` inside a physics step.
  static float Delta();
  static float SinceSceneLoad();
  /// Time since the app started, whatever the time scale and in the background too.
  static float RealNow();
  static float RealDelta();
  /// The calendar's time, in UTC.
  static Date Today();
  static int64_t FrameCount();

  static float Scale();
  static void SetScale(float scale);
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  /// While above 0, every frame counts as 1 / `framesPerSecond` of game time, however long it took.
  static void SetCaptureFrameRate(int framesPerSecond);
};

/// The frame loop's side of `Time`.
class FrameClock {
 public:
  static void Start(Time::Date date);
  /// Begins a frame. A long stall counts in full as real time, but only briefly as game time.
  static void Advance(double realSeconds);
  /// Time spent in the background, where only real time and the date move.
  static void Skip(double realSeconds);
  /// Enters the next physics step that this frame owes; false once there is none.
  static bool NextFixedStep();
  static void MarkSceneLoad();

  /// `Time::Now` and `Time::RealNow` in full precision, for deadlines.
  static double GameSeconds();
  static double RealSeconds();
};

}  // namespace zorva
