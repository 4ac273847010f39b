/*
 * Translates SDL events into the game's own input events. `Handle` sorts each one by type; keys
 * and pad buttons go through lookup tables, and pointer positions become pixels counted from the
 * bottom left of the display. Only the pads need state: the open controllers by instance id, and
 * one tilt that all of them share.
 */
#include "platform/window/input_events.h"

#include "platform/device.h"

namespace zorva {
namespace {

/// A stick at rest is never quite in the middle.
constexpr float kStickDeadZone = 0.2f;

constexpr std::pair<int, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_SPACE, Key::Space},   {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},     {SDLK_LCTRL, Key::LeftControl},
    {SDLK_F1, Key::F1},         {SDLK_F2, Key::F2},
    {SDLK_p, Key::P},           {SDLK_q, Key::Q},
    {SDLK_1, Key::Digit1},      {SDLK_2, Key::Digit2},
    {SDLK_3, Key::Digit3},      {SDLK_4, Key::Digit4},
    {SDLK_5, Key::Digit5},      {SDLK_HOME, Key::Home},
    {SDLK_MENU, Key::Menu},     {SDLK_APPLICATION, Key::Menu},
};

constexpr std::pair<int, Key> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::Pad0},         {SDL_CONTROLLER_BUTTON_B, Key::Pad1},
    {SDL_CONTROLLER_BUTTON_BACK, Key::Escape},    {SDL_CONTROLLER_BUTTON_START, Key::Escape},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
};

// A code that the table lacks posts nothing.
void PostKey(std::span<const std::pair<int, Key>> table, int code, bool down) {
  const auto found = std::ranges::find(table, code, &std::pair<int, Key>::first);
  if (found != table.end()) Input::Post(KeyEvent{found->second, down});
}

/// From a share of the window, counted from its top left.
Vec2 ScreenPoint(Vec2 share) { return Vec2(share.x, 1 - share.y) * Vec2(Display::Size()); }

void PostMouse(uint32_t mouse, Vec2i point, Vec2i windowSize, std::optional<bool> down) {
  // SDL repeats the first finger as a mouse.
  if (mouse == SDL_TOUCH_MOUSEID) return;
  // Half a point aims at the middle of it: in a window 100 points high, y 0 becomes 0.995 of the
  // display's height. Without `down` it is a plain move.
  Input::Post(PointerEvent{ScreenPoint((Vec2(point) + 0.5f) / Vec2(windowSize)), down});
}

void PostTouch(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
  // It can also repeat the mouse as a finger, and a touchpad's fingers are not on the screen.
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  // Types above DIRECT are touchpads; an unknown type is below it and passes.
  if (SDL_GetNumTouchDevices() > 0 && SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT)
    return;
  Input::Post(Touch{int(finger.fingerId), ScreenPoint({finger.x, finger.y}), phase});
}

}  // namespace

void InputEvents::Handle(const SDL_Event& event, Vec2i windowSize) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // The system's repeats of a held key are dropped, so one press posts one key down.
      if (!event.key.repeat) PostKey(kKeys, event.key.keysym.sym, event.type == SDL_KEYDOWN);
      return;
    case SDL_MOUSEMOTION:
      return PostMouse(event.motion.which, {event.motion.x, event.motion.y}, windowSize, std::nullopt);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return PostMouse(event.button.which, {event.button.x, event.button.y}, windowSize,
                       event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEWHEEL:
      return Input::Post(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
      return PostTouch(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION:
      return PostTouch(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP:
      return PostTouch(event.tfinger, TouchPhase::Ended);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return PostKey(kPadButtons, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
    case SDL_CONTROLLERAXISMOTION:
      return PostStick(event.caxis);
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, but on removal it is an instance id.
      return AddPad(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
      return RemovePad(event.cdevice.which);
    default:
      return;
  }
}

void InputEvents::PostStick(const SDL_ControllerAxisEvent& axis) {
  // SDL's axis runs from -32768 to 32767, so full left would come out just below -1.
  const float value = std::max(float(axis.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
  const float tilt = std::abs(value) < kStickDeadZone ? 0 : value;
  if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX) tilt_.x = tilt;
  // SDL counts down as positive, the posted tilt counts up.
  if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY) tilt_.y = -tilt;
  // An event brings one axis, so the other is sent as last seen.
  Input::Post(StickEvent{tilt_});
}

void InputEvents::AddPad(int deviceIndex) {
  SdlPtr<SDL_GameController> pad(SDL_GameControllerOpen(deviceIndex));
  if (!pad) return;
  // Kept under the instance id, since that is what the removal event names.
  pads_[SDL_JoystickGetDeviceInstanceID(deviceIndex)] = std::move(pad);
  PostPads();
}

void InputEvents::RemovePad(SDL_JoystickID id) {
  pads_.erase(id);
  // A pad pulled out while tilted sends no return to the middle, so without this the stick would
  // stay pushed.
  tilt_ = Vec2(0);
  Input::Post(StickEvent{tilt_});
  PostPads();
}

void InputEvents::PostPads() const {
  PadsEvent event;
  for (const auto& [id, pad] : pads_) {
    // SDL may have no name for a pad, and a string can't be made from null.
    const char* name = SDL_GameControllerName(pad.get());
    event.names.emplace_back(name ? name : "Pad");
  }
  Input::Post(std::move(event));
}

}  // namespace zorva
