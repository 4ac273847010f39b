/*
 * Opens the desktop window and drives the app from it. `Run` shows the window, then for each frame
 * waits until it is due, passes on the events, matches the display to the window and lets the app
 * run its frame. The order of the members matters: SDL's video comes up before the draw device and
 * goes down after it.
 */
#include "platform/window.h"

#include <thread>

#include "platform/device.h"
#include "platform/graphics/draw/draw_device.h"
#include "platform/graphics/rendering.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/input_events.h"

namespace zorva {
namespace {

constexpr Vec2 kUprightShape{9, 16};
constexpr float kShareOfDesktop = 0.9f;
constexpr Vec2i kSmallestSize{180, 180};
constexpr Vec2i kIconSize{128, 128};
constexpr float kDesktopDpi = 96;
/// Enough to notice the window's return.
constexpr int kBackgroundFrameRate = 10;

// The largest whole multiple of 9 by 16 that fits. A usable desktop of 1920 by 1040 allows 192 and
// 58.5 multiples, so the window is 522 by 928.
Vec2i DefaultSize() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return AppConfig().screenSize;
  const Vec2 fits = Vec2(desktop.w, desktop.h) * kShareOfDesktop / kUprightShape;
  return kUprightShape * std::floor(std::min(fits.x, fits.y));
}

Vec2i SizeInPoints(SDL_Window& window) {
  Vec2i size;
  SDL_GetWindowSize(&window, &size.x, &size.y);
  // Callers divide by this, so it is never 0.
  return glm::max(size, 1);
}

void HandleWindowEvent(const SDL_WindowEvent& event, App& app) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return app.SetInBackground(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      app.SetInBackground(false);
      return Rendering::Invalidate();
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return Rendering::Invalidate();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return app.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    default:
      return;
  }
}

/// Sends the app's frames to a window for as long as it lives.
struct Showing {
  explicit Showing(DrawDevice& device) { Rendering::ShowOn(&device); }
  // Also runs when a frame throws, so that `Rendering` isn't left with the device.
  ~Showing() { Rendering::ShowOn(nullptr); }
};

}  // namespace

Window::Video::Video() {
  // The hints come before `SDL_Init`, which picks the driver by them.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left to choose, SDL would fall back on a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  const std::string_view driver = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
  if (driver.empty() || driver == "offscreen" || driver == "dummy") {
    // The destructor doesn't run when the constructor throws, so SDL is shut down here.
    SDL_Quit();
    throw EngineError("There is no display to open a window on. Start the game from a graphical desktop.");
  }
  // Keys are never text here, so an input method must not swallow them.
  SDL_StopTextInput();
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const std::string& title, std::optional<Vec2i> size)
    : device_(
          std::make_unique<DrawDevice>(title, size.value_or(DefaultSize()),
                                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
  SDL_SetWindowMinimumSize(&device_->SdlWindow(), kSmallestSize.x, kSmallestSize.y);
}

// Stands here because the header only declares `DrawDevice`, and deleting it needs the full type.
Window::~Window() = default;

Vec2i Window::PixelSize() const {
  Vec2i size;
  SDL_GL_GetDrawableSize(&device_->SdlWindow(), &size.x, &size.y);
  return size;
}

void Window::SetIcon(const Texture& icon) {
  // SDL makes its own copy, so the surface may go at once.
  SDL_SetWindowIcon(&device_->SdlWindow(), ToSurface(icon.PixelsAt(kIconSize, Vec2i(0))).get());
}

void Window::Run(App& app) {
  SDL_ShowWindow(&device_->SdlWindow());
  const Showing showing(*device_);
  InputEvents input;
  FramePacer pacer(FramePacer::Clock::now());

  // A quit among the events still lets the current frame finish.
  for (bool isFirst = true; !Device::IsQuitting(); isFirst = false) {
    const bool minimised = SDL_GetWindowFlags(&device_->SdlWindow()) & SDL_WINDOW_MINIMIZED;
    const int frameRate = minimised ? kBackgroundFrameRate : Time::TargetFrameRate();
    if (!isFirst) std::this_thread::sleep_until(pacer.NextFrame(frameRate));
    // Events are read after the wait, so the frame sees the newest input.
    HandleEvents(app, input);
    FollowDisplay();
    app.Frame(pacer.BeginFrame(FramePacer::Clock::now(), frameRate));
    // Looking for pads can take a moment, so the first picture goes ahead of it.
    if (isFirst) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
}

void Window::HandleEvents(App& app, InputEvents& input) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // SDL reports SIGINT and SIGTERM as it does the closing of the window.
    if (event.type == SDL_QUIT) {
      Device::Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event.window, app);
      // Done at once, so that mouse events later in the queue are placed by the new size.
      FollowDisplay();
    } else {
      input.Handle(event, SizeInPoints(device_->SdlWindow()));
    }
  }
}

void Window::FollowDisplay() {
  SDL_Window& window = device_->SdlWindow();
  if (fullScreen_ != Display::IsFullScreen()) {
    fullScreen_ = Display::IsFullScreen();
    SDL_SetWindowFullscreen(&window, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  const Vec2i pixels = PixelSize();
  // Pixels per point scale the density: 2000 pixels over 1000 points give 192 dpi.
  Display::Resize(pixels, kDesktopDpi * float(pixels.y) / float(SizeInPoints(window).y));
}

}  // namespace zorva
