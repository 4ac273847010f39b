#pragma once

#include <string>

#include "platform/geometry.h"

namespace zorva {

enum class Orientation { Portrait, LandscapeLeft, LandscapeRight };

/// The screen that the game draws on, in real pixels.
class Display {
 public:
  static Vec2i Size();
  static int Width() { return Size().x; }
  static int Height() { return Size().y; }
  static float Aspect() { return float(Width()) / float(Height()); }
  /// The part that no notch or system bar covers; on a desktop, all of it.
  static Rect SafeArea();
  static float Dpi();
  static Orientation CurrentOrientation();

  static bool IsFullScreen();
  static void SetFullScreen(bool fullScreen);

  /// Told by the window. Sizes are at least one pixel.
  static void Resize(Vec2i size, float dpi);
  /// Keeps pixels at the lower-left and upper-right edges out of the safe area, as a notch does.
  static void SetSafeInsets(Vec2 lowerLeft, Vec2 upperRight);
};

/// The machine, and the app's standing on it.
class Device {
 public:
  static const std::string& Model();
  /// A desktop has no model of its own to report; a test names the device that it stands in for.
  static void SetModel(std::string model);
  static bool IsMobile() { return false; }

  /// Asks to put the app behind the others. A desktop can't, and throws an `EngineError`.
  static void MoveTaskToBack();
  /// Ends the app after this frame.
  static void Quit();
  static bool IsQuitting();

  /// A full-screen view of the platform's own, such as an ad, pauses the app as leaving it does: the
  /// components are told, game time stands still, and only objects on `kOverlayLayer` get input and
  /// per-frame calls. Calls nest, and take effect at the next frame.
  static void BeginCover();
  static void EndCover();
  static bool IsCovered();
};

}  // namespace zorva
