#pragma once

#include "platform/graphics/draw/atlas.h"
#include "platform/graphics/draw/draw_list.h"

namespace zorva {

/// Turns draw lists into pixels with OpenGL.
class DrawDevice {
 public:
  /// Opens a window for the purpose, with any further SDL flags. Without OpenGL that is an `EngineError`.
  DrawDevice(const std::string& title, Vec2i size, uint32_t windowFlags);

  /// One that needs no display. It opens at the first call and stays for the life of the process, which
  /// therefore can't also have a `Window`.
  static DrawDevice& Offscreen();

  /// Shows the list in the window.
  void Present(const DrawList& list);
  /// Does the same work with nothing to show for it.
  void DrawUnseen(const DrawList& list);
  /// Draws the list aside and gives its pixels.
  Bitmap Capture(const DrawList& list);

  SDL_Window& SdlWindow() const { return *window_; }
  /// Of the list drawn last.
  int DrawCalls() const { return drawCalls_; }
  const Atlas& Pictures() const { return atlas_; }

 private:
  /// What the quads of one draw call have in common.
  struct BatchState {
    SDL_Texture* texture = nullptr;
    bool blends = true;
    Rect clip;

    bool operator==(const BatchState&) const = default;
  };

  void DrawAside(const DrawList& list);
  void Draw(const DrawList& list);
  void Append(const Quad& quad, const Atlas::Slot& slot, int screenHeight);
  void Flush(const BatchState& state, int screenHeight);

  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Renderer> renderer_;
  Atlas atlas_;
  SdlPtr<SDL_Texture> aside_;
  Vec2i asideSize_{0};
  std::vector<SDL_Vertex> vertices_;
  int drawCalls_ = 0;
};

}  // namespace zorva
