#pragma once

#include <map>

#include "platform/graphics/draw/sdl_handles.h"
#include "platform/input.h"

namespace zorva {

/// Posts SDL's mouse, touch, key and pad events to `Input`, and keeps the pads that are plugged in open.
class InputEvents {
 public:
  /// `windowSize` is in the desktop's points, as the mouse reports them.
  void Handle(const SDL_Event& event, Vec2i windowSize);

 private:
  void PostStick(const SDL_ControllerAxisEvent& axis);
  void AddPad(int deviceIndex);
  void RemovePad(SDL_JoystickID id);
  void PostPads() const;

  std::map<SDL_JoystickID, SdlPtr<SDL_GameController>> pads_;
  Vec2 tilt_{0};
};

}  // namespace zorva
