#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/scene_test.h"

namespace zorva::figures {

/// A program that opens a window on an otherwise empty X display, seen from outside as a player sees it.
class WatchedProgram {
 public:
  /// Starts a program that lies beside this one, with a data folder of its own, and waits for its first
  /// picture.
  WatchedProgram(std::string_view name, std::vector<std::string> arguments = {});
  ~WatchedProgram();
  WatchedProgram(const WatchedProgram&) = delete;
  WatchedProgram& operator=(const WatchedProgram&) = delete;

  double SecondsToFirstPicture() const { return secondsToFirstPicture_; }
  double PeakMegabytes() const;
  /// The processor time of all its threads while `time` passes, as a share of that time.
  double CpuShareOver(std::chrono::seconds time) const;
  /// How many different pictures it shows a second while `time` passes.
  double PicturesPerSecondOver(std::chrono::seconds time) const;
  void PressEscape() const;

 private:
  void End();

  TempFolder dataFolder_;
  pid_t process_ = 0;
  double secondsToFirstPicture_ = 0;
};

}  // namespace zorva::figures
