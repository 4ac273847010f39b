#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace zorva {

/// The keys that the game knows. A pad's first buttons are `Pad0` and `Pad1`; its back and start buttons are
/// `Escape` and its direction buttons the arrows.
enum class Key {
  Escape,
  Return,
  KeypadEnter,
  Space,
  Left,
  Right,
  Up,
  Down,
  LeftControl,
  F1,
  F2,
  P,
  Q,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Home,
  Menu,
  Pad0,
  Pad1,
};

/// A key by its name as written above, a digit by itself.
std::optional<Key> KeyNamed(std::string_view name);
std::string_view NameOf(Key key);

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  Vec2 position{0};
  TouchPhase phase = TouchPhase::Began;
};

struct KeyEvent {
  Key key;
  bool down;
};
/// The mouse: a move, or a change of its primary button.
struct PointerEvent {
  Vec2 position;
  std::optional<bool> down;
};
struct WheelEvent {
  Vec2 notches;
};
/// A pad's left stick, each axis from -1 to 1.
struct StickEvent {
  Vec2 tilt;
};
struct PadsEvent {
  std::vector<std::string> names;
};
using InputEvent = std::variant<KeyEvent, PointerEvent, Touch, WheelEvent, StickEvent, PadsEvent>;

/// What the player does in this frame. "The pointer" is the mouse or the first finger down.
class Input {
 public:
  static bool KeyDown(Key key);
  static bool KeyHeld(Key key);
  static bool KeyUp(Key key);
  /// Return, keypad Enter or the pad's first button went down.
  static bool SubmitDown();
  /// The "Fire1" button: the pointer, left control or the pad's first button.
  static bool FireHeld();

  /// The "Horizontal" and "Vertical" axes: the arrows as -1, 0 or 1, else the stick.
  static Vec2 Axes();
  static Vec2 Stick();
  static const std::vector<std::string>& JoystickNames();

  /// False until the mouse or a finger has first been seen.
  static bool HasPointer();
  static Vec2 PointerPosition();
  static bool PointerDown();
  static bool PointerHeld();
  static bool PointerUp();
  static Vec2 Wheel();
  static std::span<const Touch> Touches();

  /// Queues an event for the next frame. A button changes at most once a frame and the rest waits, so no
  /// press is lost or moved however quickly it came.
  static void Post(InputEvent event);
  static void BeginFrame();
  /// Hides the rest of this frame's presses from later readers, for an overlay that has taken them.
  static void Consume();
};

}  // namespace zorva
