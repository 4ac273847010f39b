/*
 * Draws a list's quads with SDL's OpenGL renderer, either into the window or into the texture
 * aside_. Draw first has the atlas store every picture, then turns the quads into triangles in
 * list order. Neighbouring quads with the same texture, blending and clip gather in vertices_ and
 * go out as one draw call; a change of any of these flushes them. Screen points have y upwards and
 * SDL has it downwards, so Append and Flush turn it over.
 */
#include "platform/graphics/draw/draw_device.h"

#include <utility>

namespace zorva {
namespace {

SdlPtr<SDL_Window> OpenWindow(const std::string& title, Vec2i size, uint32_t flags) {
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  return Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags | SDL_WINDOW_OPENGL),
             "open a window with OpenGL");
}

SdlPtr<SDL_Renderer> OpenRenderer(SDL_Window& window) {
  // SDL reads these hints while it creates the renderer, so they must be set before.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  return Own(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
             "draw with OpenGL");
}

// The result is source + target * (1 - source alpha). A source of (100, 0, 0) with alpha 0 over
// (50, 50, 50) thus gives (150, 50, 50), which is how additive quads work without a blend mode of
// their own.
SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// The share of `part`, along one axis, that lies in `content`; an empty range when none does.
std::pair<float, float> StoredRange(const Rect& part, const Rect& content, int axis) {
  const float start = part.min[axis];
  const float length = part.size[axis];
  if (length == 0) return {0, start >= content.min[axis] && start <= content.Max()[axis] ? 1 : 0};
  // With content from 0.25 to 0.75, a part from 0 to 1 gives 0.25 and 0.75. A mirrored part, from
  // 1 with length -1, gives them in reverse, hence the min and max.
  const float a = (content.min[axis] - start) / length;
  const float b = (content.Max()[axis] - start) / length;
  return {std::max(std::min(a, b), 0.0f), std::min(std::max(a, b), 1.0f)};
}

}  // namespace

// The window is declared before the renderer and the renderer before the textures. Destruction
// runs the other way, so each goes before what it depends on.
DrawDevice::DrawDevice(const std::string& title, Vec2i size, uint32_t windowFlags)
    : window_(OpenWindow(title, size, windowFlags)), renderer_(OpenRenderer(*window_)), atlas_(*renderer_) {}

DrawDevice& DrawDevice::Offscreen() {
  // Never destroyed: closing it unloads the OpenGL driver, whose leftovers a leak checker would report.
  static DrawDevice* const device = [] {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_VideoInit("offscreen") != 0)
      throw EngineError(std::string("Cannot draw offscreen: ") + SDL_GetError());
    return new DrawDevice("", Vec2i(1), SDL_WINDOW_HIDDEN);
  }();
  return *device;
}

void DrawDevice::DrawUnseen(const DrawList& list) {
  DrawAside(list);
  // Reading a pixel waits for the drawing to finish, as showing it would.
  const SDL_Rect corner{0, 0, 1, 1};
  Color32 pixel;
  SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
}

void DrawDevice::Present(const DrawList& list) {
  // DrawUnseen leaves aside_ as the render target. SDL returns to the window when the target's
  // texture is destroyed, so this must come before Draw.
  aside_.reset();
  Draw(list);
  SDL_RenderPresent(renderer_.get());
}

Bitmap DrawDevice::Capture(const DrawList& list) {
  DrawAside(list);
  const auto surface = ToSurface(Bitmap::Filled(list.screenSize, {}));
  const int result = SDL_RenderReadPixels(renderer_.get(), nullptr, surface->format->format, surface->pixels,
                                          surface->pitch);
  if (result != 0) throw EngineError(std::string("Cannot read the screen: ") + SDL_GetError());
  // The window's own size is only followed while it is the target.
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  return ToBitmap(*surface);
}

void DrawDevice::DrawAside(const DrawList& list) {
  if (!aside_ || asideSize_ != list.screenSize) {
    asideSize_ = list.screenSize;
    // The old texture is freed first, so that the two never take memory together.
    aside_.reset();
    aside_ = Own(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   asideSize_.x, asideSize_.y),
                 "draw a screen of this size");
  }
  SDL_SetRenderTarget(renderer_.get(), aside_.get());
  Draw(list);
}

void DrawDevice::Draw(const DrawList& list) {
  const std::vector<const Atlas::Slot*> slots = atlas_.Prepare(list.quads);
  SDL_SetRenderDrawColor(renderer_.get(), list.background.r, list.background.g, list.background.b,
                         SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());

  drawCalls_ = 0;
  BatchState batch;
  for (size_t i = 0; i < slots.size(); ++i) {
    const Quad& quad = list.quads[i];
    const BatchState state{slots[i]->texture, slots[i]->needsBlending || quad.color.a != SDL_ALPHA_OPAQUE,
                           quad.clip};
    // The exchange hands the finished batch's state to Flush and keeps the new one, so this must
    // precede Append. For the first quad there are no vertices yet and Flush does nothing. Quads
    // are never reordered, since later ones cover earlier ones.
    if (state != batch) Flush(std::exchange(batch, state), list.screenSize.y);
    Append(quad, *slots[i], list.screenSize.y);
  }
  Flush(batch, list.screenSize.y);
}

void DrawDevice::Append(const Quad& quad, const Atlas::Slot& slot, int screenHeight) {
  const auto [left, right] = StoredRange(quad.part, slot.content, 0);
  const auto [bottom, top] = StoredRange(quad.part, slot.content, 1);
  if (left >= right || bottom >= top) return;

  const auto vertexAt = [&](float x, float y) {
    const auto& [lowerLeft, lowerRight, upperLeft, upperRight] = quad.corners;
    const Vec2 point = glm::mix(glm::mix(lowerLeft, lowerRight, x), glm::mix(upperLeft, upperRight, x), y);
    const Vec2 inPicture = quad.part.min + quad.part.size * Vec2(x, y);
    // From a share of the picture to a share of the texture: with content from 0.25, 0.5 long, and
    // a place from 0.5, 0.1 long, the picture's middle lands at 0.5 + 0.25 / 0.5 * 0.1 = 0.55.
    const Vec2 inTexture =
        slot.place.min + (inPicture - slot.content.min) / slot.content.size * slot.place.size;
    return SDL_Vertex{{point.x, float(screenHeight) - point.y},
                      {quad.color.r, quad.color.g, quad.color.b, quad.color.a},
                      {Clamp01(inTexture.x), Clamp01(inTexture.y)}};
  };
  const SDL_Vertex lowerRight = vertexAt(right, bottom);
  const SDL_Vertex upperLeft = vertexAt(left, top);
  vertices_.insert(vertices_.end(), {vertexAt(left, bottom), lowerRight, upperLeft, upperLeft, lowerRight,
                                     vertexAt(right, top)});
}

void DrawDevice::Flush(const BatchState& state, int screenHeight) {
  if (vertices_.empty()) return;
  const Vec2i min = glm::round(state.clip.min);
  const Vec2i max = glm::round(state.clip.Max());
  // SDL wants the upper edge: on a screen 600 high, a clip from y = 100 to 300 starts at 300 and
  // is 200 high.
  const SDL_Rect clip{min.x, screenHeight - max.y, max.x - min.x, max.y - min.y};
  if (!SDL_RectEmpty(&clip)) {
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    SDL_SetTextureBlendMode(state.texture, state.blends ? PremultipliedBlending() : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_.get(), state.texture, vertices_.data(), int(vertices_.size()), nullptr, 0);
    ++drawCalls_;
  }
  // Vertices under an empty clip go as well, or they would be drawn with the next batch.
  vertices_.clear();
}

}  // namespace zorva
