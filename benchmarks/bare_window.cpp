// The yardstick for the game's start and memory: the same window, with one gradient at 30 frames a second.

#include <SDL.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr Uint32 kFrameMilliseconds = 1000 / 30;

void DrawGradient(SDL_Renderer* renderer) {
  constexpr SDL_Color kTop{88, 180, 240, 255};
  constexpr SDL_Color kBottom{253, 246, 216, 255};
  constexpr std::array<SDL_Vertex, 4> kCorners{
      {{{0, 0}, kTop}, {{kWidth, 0}, kTop}, {{0, kHeight}, kBottom}, {{kWidth, kHeight}, kBottom}}};
  // The two triangles share the edge between corners 1 and 2. Both top corners have one colour and
  // both bottom corners another, so blending changes the colour with height alone.
  constexpr std::array kTriangles{0, 1, 2, 2, 1, 3};
  SDL_RenderGeometry(renderer, nullptr, kCorners.data(), kCorners.size(), kTriangles.data(),
                     kTriangles.size());
  SDL_RenderPresent(renderer);
}

SDL_Renderer* OpenWindow() {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  // SDL takes this up when it creates the window, so it has to stand after SDL_Init and before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window =
      SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
}

}  // namespace

int main() {
  SDL_Renderer* renderer = OpenWindow();
  if (!renderer) {
    std::fprintf(stderr, "Cannot open a window: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  while (!SDL_QuitRequested()) {
    DrawGradient(renderer);
    // Waits for the next multiple of 33 ms, so that the time spent drawing doesn't add to the
    // frame: at tick 100, 100 % 33 is 1, and the wait of 32 ms ends at 132.
    SDL_Delay(kFrameMilliseconds - SDL_GetTicks() % kFrameMilliseconds);
  }
  SDL_Quit();
  return EXIT_SUCCESS;
}
