#pragma once

#include <string>
#include <vector>

#include "platform/random.h"
#include "playtest/driver.h"

namespace zorva::monkey {

/// Does to a running app what an impatient player with a cat on the keyboard might.
class Monkey {
 public:
  /// With `draws`, a frame is really drawn now and then, which needs OpenGL.
  Monkey(App& app, Driver& driver, RandomGenerator& random, bool draws);

  /// Makes one gesture, which takes some frames, and says which. A key or the pointer may be left down.
  std::string Act();
  /// Lets go of everything and gives the screen back its first size.
  void Leave();

 private:
  using Gesture = std::string (Monkey::*)();

  std::string Tap();
  std::string TapHighest();
  std::string DoubleTap();
  std::string TapAnywhere();
  std::string TapWithTwoFingers();
  std::string Drag();
  std::string Hold();
  std::string Scroll();
  std::string PressKey();
  std::string HoldKey();
  std::string TiltStick();
  std::string SwapPointer();
  std::string Resize();
  std::string GoAway();
  std::string Stall();
  std::string Idle();
  std::string Draw();

  /// Somewhere on the screen, or a little beyond its edges.
  Vec2 AnyPoint();
  /// On something that takes a tap, if anything does.
  Vec2 Aim();
  Key AnyKey();
  void LiftPointer();

  template <class List>
  const auto& Pick(const List& items) {
    return items[random_.Index(std::size(items))];
  }

  App& app_;
  Driver& driver_;
  RandomGenerator& random_;
  bool draws_;
  /// Each as many times as it is likely.
  std::vector<Gesture> habits_;
  bool usesTouch_ = false;
  bool holdsPointer_ = false;
  bool mayHaveStoppedTime_ = false;
};

}  // namespace zorva::monkey
