/*
 * Drives the app frame by frame on a clock that advances by a fixed step, whatever the real time.
 * Waits, taps, drags and key presses all go through Frames, which first gives open HTTP requests
 * time to progress and then runs one app frame. Input is posted before the frame that is to see
 * it. LogRecorder stands apart and gathers log lines for as long as it lives.
 */
#include "playtest/driver.h"

#include <cmath>
#include <thread>

#include "platform/canvas.h"
#include "platform/collider_pointer.h"
#include "platform/device.h"
#include "platform/graphics.h"
#include "platform/http.h"
#include "platform/physics2d.h"
#include "platform/physics3d.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace zorva {
namespace {

constexpr std::chrono::duration<double> kLongestRequest(60);

// Rounds up, so 0.02 s at 60 frames a second is 1.2 and gives 2 frames. The 1e-3 taken off keeps
// float error from adding one: 6.0000002 gives 6 rather than 7.
int FramesIn(float seconds) {
  return TruncateToInt(std::ceil(seconds * float(Time::TargetFrameRate()) - 1e-3f));
}

/// A server needs real time to answer, so a frame lasts its true time for as long as a request is open.
void AwaitRequests(std::chrono::duration<double> frameTime) {
  const auto deadline = std::chrono::steady_clock::now() + frameTime;
  while (HttpCall::AnyOpen() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    HttpCall::Poll();
  }
}

}  // namespace

LogRecorder::LogRecorder() {
  ObserveLog([this](LogLevel, std::string_view line) {
    const std::scoped_lock lock(mutex_);
    lines_.emplace_back(line);
  });
}

// The observer holds a pointer to this object, so it must go before the lines and the mutex do.
LogRecorder::~LogRecorder() { ObserveLog(nullptr); }

std::vector<std::string> LogRecorder::Take() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(lines_, {});
}

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    const std::chrono::duration<double> frameTime(1.0 / Time::TargetFrameRate());
    AwaitRequests(waitsOutRequests_ ? kLongestRequest : frameTime);
    // The clock starts after the wait for requests, so afterFrame hears only of the app's own
    // work.
    const auto start = std::chrono::steady_clock::now();
    app_.Frame(frameTime.count());
    if (afterFrame) afterFrame(std::chrono::steady_clock::now() - start);
  }
}

void Driver::Wait(float seconds) { Frames(FramesIn(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& done, float maxSeconds) {
  // Tests before the first frame and again after the last, so a limit of 0 still tests once.
  for (int left = FramesIn(maxSeconds); !done(); --left) {
    if (left <= 0) return false;
    Frames(1);
  }
  return true;
}

void Driver::Point(Vec2 point, TouchPhase phase) {
  // Kept for Up, which has no point of its own.
  pointer_ = point;
  if (touch_) {
    Input::Post(Touch{0, point, phase});
  } else {
    Input::Post(PointerEvent{
        point, phase == TouchPhase::Moved ? std::nullopt : std::optional(phase == TouchPhase::Began)});
  }
  Frames(1);
}

void Driver::Down(Vec2 point) { Point(point, TouchPhase::Began); }

void Driver::Move(Vec2 point) { Point(point, TouchPhase::Moved); }

void Driver::Up() { Point(pointer_, TouchPhase::Ended); }

void Driver::Tap(Vec2 point) {
  Down(point);
  Up();
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  Down(from);
  // Starts at 1 because Down has covered the start. The last step is exactly 1, so Up lets go at
  // the end point.
  for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, float(i) / float(frames)));
  Up();
}

void Driver::Press(Key key) {
  for (const bool down : {true, false}) {
    Input::Post(KeyEvent{key, down});
    Frames(1);
  }
}

void Driver::Resize(Vec2i size) { Display::Resize(size, Display::Dpi()); }

std::optional<Vec2> Driver::TapPoint(const SceneObject& object) {
  const std::optional<Vec2> onCanvas = EventSystem::ReachablePoint(object);
  return onCanvas ? onCanvas : ColliderPointer::ReachablePoint(object);
}

Ref<SceneObject> Driver::Reachable(std::string_view name) {
  for (const Ref<SceneObject>& object : ActiveObjects()) {
    if (object->name == name && TapPoint(*object)) return object;
  }
  return nullptr;
}

bool Driver::TapOn(std::string_view name, float maxSeconds) {
  std::optional<Vec2> point;
  // Compares the tap point with that of the check before, so at least one frame runs before the
  // tap. A shift from 40 to 40.5 passes for rest; an object out of reach clears the point and the
  // comparison starts over.
  const auto hasSettled = [&] {
    const Ref<SceneObject> object = Reachable(name);
    const std::optional<Vec2> before = std::exchange(point, object ? TapPoint(*object) : std::nullopt);
    return before && point && glm::distance(*before, *point) < 1;
  };
  if (!WaitUntil(hasSettled, maxSeconds)) return false;
  Tap(*point);
  return true;
}

std::optional<std::string> Driver::TextOf(const SceneObject& object) {
  if (const auto* mesh = object.As<TextMesh>()) return mesh->text;
  if (const auto* label = object.As<Text>()) return label->text;
  return std::nullopt;
}

bool Driver::Screenshot(const std::filesystem::path& file) {
  // A scene that has only just been loaded has not been laid out yet.
  Canvas::ForceUpdateAll();
  return ReadScreen({Vec2(0), Display::Size()}).SavePng(file, Bitmap::Channels::Rgb);
}

Driver::Stats Driver::Count() {
  return {
      .objects = int(std::ranges::count_if(World::Current().Objects(), &SceneObject::IsAlive)),
      .bodies = Physics2D::BodyCount() + Physics3D::BodyCount(),
      .routines = Scheduler::Current().RoutineCount(),
      .textures = Texture::Count(),
  };
}

}  // namespace zorva
