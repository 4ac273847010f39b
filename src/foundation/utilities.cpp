/*
 * Answers questions about the view, the clock and the pointer straight from the platform, without
 * state of its own; the view's sizes need a main camera.
 */
#include "foundation/utilities.h"

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/graphics/camera.h"
#include "platform/input.h"

namespace zorva::inline Kestrava {

float Utilities::WorldWidth() { return WorldHeight() * Display::Aspect(); }
// The orthographic size is half the height, so 5 means 10 units.
float Utilities::WorldHeight() { return 2 * Camera::Main()->orthographicSize; }

double Utilities::SystemTimeInMilliseconds() {
  return std::chrono::duration<double, std::milli>(Time::Today().time_since_epoch()).count();
}

Vec2 Utilities::MousePosition() { return Input::Touches().empty() ? Vec2(0) : Input::Touches()[0].position; }
bool Utilities::MouseDown() { return Input::PointerDown(); }
bool Utilities::MouseUp() { return Input::PointerUp(); }
bool Utilities::MouseNone() { return !Input::PointerHeld() && Input::Touches().empty(); }

}  // namespace zorva::inline Kestrava
