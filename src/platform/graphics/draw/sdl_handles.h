#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/error.h"
#include "platform/graphics/sprite.h"

namespace zorva {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Takes what an SDL call has made. Null is an `EngineError` that says what could not be done, and why.
template <class T>
SdlPtr<T> Own(T* made, std::string_view task) {
  if (!made) throw EngineError("Cannot " + std::string(task) + ": " + SDL_GetError());
  return SdlPtr<T>(made);
}

// A surface's rows run from the top, a bitmap's from the bottom.
SdlPtr<SDL_Surface> ToSurface(const Bitmap& bitmap);
Bitmap ToBitmap(SDL_Surface& surface);

}  // namespace zorva
