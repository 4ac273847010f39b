/*
 * Keeps one record per run of the screen and the app's standing, which the static methods of both
 * classes read and write. `SetFullScreen`, `Quit` and `BeginCover` only note the change here; it
 * shows through the matching queries.
 */
#include "platform/device.h"

#include "platform/error.h"
#include "platform/per_run.h"

namespace zorva {
namespace {

struct DeviceState {
  // One pixel each way, so that `Aspect` has no zero to divide by before the first `Resize`.
  Vec2i size{1};
  float dpi = 96;
  Vec2 lowerLeftInset{0}, upperRightInset{0};
  bool fullScreen = false;
  std::string model = "Desktop";
  int covers = 0;
  bool quitting = false;
};

DeviceState& state = PerRun<DeviceState>();

}  // namespace

Vec2i Display::Size() { return state.size; }

Rect Display::SafeArea() {
  return {state.lowerLeftInset, Vec2(state.size) - state.lowerLeftInset - state.upperRightInset};
}

float Display::Dpi() { return state.dpi; }

Orientation Display::CurrentOrientation() {
  // A square screen counts as portrait.
  return Width() > Height() ? Orientation::LandscapeLeft : Orientation::Portrait;
}

bool Display::IsFullScreen() { return state.fullScreen; }

void Display::SetFullScreen(bool fullScreen) { state.fullScreen = fullScreen; }

void Display::Resize(Vec2i size, float dpi) {
  state.size = glm::max(size, Vec2i(1));
  // A density that isn't positive leaves the last one in place.
  if (dpi > 0) state.dpi = dpi;
}

void Display::SetSafeInsets(Vec2 lowerLeft, Vec2 upperRight) {
  state.lowerLeftInset = lowerLeft;
  state.upperRightInset = upperRight;
}

const std::string& Device::Model() { return state.model; }

void Device::SetModel(std::string model) { state.model = std::move(model); }

void Device::MoveTaskToBack() { throw EngineError("a desktop can't move the app to the back"); }

void Device::Quit() { state.quitting = true; }

bool Device::IsQuitting() { return state.quitting; }

void Device::BeginCover() { ++state.covers; }

// Stopping at zero keeps a surplus `EndCover` from cancelling a later `BeginCover`.
void Device::EndCover() { state.covers = std::max(0, state.covers - 1); }

bool Device::IsCovered() { return state.covers > 0; }

}  // namespace zorva
