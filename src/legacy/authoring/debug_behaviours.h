#pragma once

#include <string>
#include <vector>

#include "platform/per_run.h"
#include "platform/scene.h"

namespace zorva {

/// Measures the frame rate over short windows and keeps the extremes. It shows nothing itself.
class HUDFPSOLD : public Component {
 public:
  float updateInterval = 0.5f;
  float averageFPS = 0;  ///< Never written.
  float maxFPS = 0;
  float minFPS = 5550;

  /// The rate of the last window; empty before the first has closed.
  const std::string& RateText() const { return rateText_; }
  int WindowsCounted() const { return windows_; }

 private:
  void OnStart() override { timeLeft_ = updateInterval; }
  void OnFrame() override;

  float sumOfRates_ = 0;
  int frames_ = 0;
  float timeLeft_ = 0;
  int windows_ = 0;
  std::string rateText_;
};

/// Switches of an earlier project. Only the vibration flag is stored, and the game reads none of them.
class LManager : public Component {
 public:
  static inline auto& isVibrationEnabled = PerRun(true);
  static inline auto& DEBUG_MODE = PerRun(false);
  static inline auto& CHEAT_ENABLED = PerRun(false);
  static inline auto& targetFrameRate = PerRun(30);
  static inline auto& QUICKJOB_FRAME_RATE = PerRun(100);
  static inline auto& FRAME_RATE = PerRun(24);

  int score = 0;

  static bool GetEnableVibration();
  static void SetEnableVibration(bool shouldEnable);

 private:
  void OnCreate() override { GetEnableVibration(); }
};

/// A flag that the P key flips. It pauses nothing.
class Pauser : public Component {
 public:
  bool IsPaused() const { return paused; }

 private:
  void OnFrame() override;

  bool paused = false;
};

/// Marks an object that is only there for a scene's author.
class DestroyOnStart : public Component {
  void OnCreate() override { Destroy(Object()); }
};

/// Lets a button open the consent dialog, whatever has been chosen before.
class TestController : public Component {
 public:
  void OnClick(int index);
};

// Deliberately inert.
class Projectile : public Component {};
class DemoBehaviour : public Component {
 public:
  std::vector<std::string> wishlist;
};
class DisableSystemUI {};

}  // namespace zorva
