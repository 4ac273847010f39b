/*
 * Draws a frame if there is a window or offscreen drawing is on, and skips it if its list equals
 * the last one shown. Visibility reports and camera callbacks follow either way, after recording.
 */
#include "platform/graphics/rendering.h"

#include "platform/graphics/draw/draw_device.h"
#include "platform/graphics/draw/stage.h"
#include "platform/per_run.h"
#include "platform/scene/callbacks.h"

namespace zorva {
namespace {

struct Output {
  DrawDevice* window = nullptr;
  bool drawsOffscreen = false;
  std::optional<DrawList> shown;
  Rendering::Stats stats;

  DrawDevice& Device() const { return window ? *window : DrawDevice::Offscreen(); }

  void Show(DrawList list) {
    // An empty `shown` equals no list, which is how `Invalidate` forces a draw.
    if (list == shown) return;
    shown.reset();  // It may be the last to hold a texture.
    DrawDevice& device = Device();
    const int rasterisedBefore = device.Pictures().RasterisedCount();
    if (window) {
      device.Present(list);
    } else {
      device.DrawUnseen(list);
    }
    // Set only after drawing, so if the device throws, the next frame is drawn again.
    shown = std::move(list);
    ++stats.drawnFrames;
    stats.textureBytes = device.Pictures().Bytes();
    stats.drawCalls = device.DrawCalls();
    stats.rasterisedPictures += device.Pictures().RasterisedCount() - rasterisedBefore;
  }
};

}  // namespace

void Rendering::DrawFrame() {
  Stage& stage = Stage::Current();
  Output& output = RunState<Output>();
  if (output.window || output.drawsOffscreen) output.Show(stage.Record());

  stage.ReportVisibility();
  for (const Ref<Camera>& camera : stage.Cameras()) {
    if (camera) Callbacks::Send(camera->Object(), Callbacks::kCameraRendered);
  }
}

void Rendering::ShowOn(DrawDevice* window) {
  RunState<Output>().window = window;
  // The new device has not shown the last list; without this, an unchanged scene would not be
  // drawn on it.
  Invalidate();
}

void Rendering::DrawOffscreen(bool draw) {
  RunState<Output>().drawsOffscreen = draw;
  Invalidate();
}

void Rendering::Invalidate() { RunState<Output>().shown.reset(); }

Bitmap Rendering::Capture(const DrawList& list) { return RunState<Output>().Device().Capture(list); }

Rendering::Stats Rendering::Statistics() { return RunState<Output>().stats; }

}  // namespace zorva
