#include "platform/window.h"

#include "platform/device.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/input_events.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, CountsWholePeriodsAndKeepsToTheWallClock) {
  const FramePacer::Clock::time_point start;
  FramePacer pacer(start);
  EXPECT_EQ(pacer.BeginFrame(start + 23ms, 50), 0.02);
  EXPECT_EQ(pacer.BeginFrame(start + 40ms, 50), 0.02);
  EXPECT_EQ(pacer.BeginFrame(start + 145ms, 50), 0.1);
  EXPECT_EQ(pacer.NextFrame(50), start + 160ms);
}

TEST(Window, RefusesToRunUnseen) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto open = [] {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    try {
      const Window window("Test", std::nullopt);
    } catch (const EngineError& error) {
      std::fputs(error.what(), stderr);
      std::_Exit(EXIT_FAILURE);
    }
  };
  EXPECT_EXIT(open(), testing::ExitedWithCode(EXIT_FAILURE), "no display");
}

class InputEventsTest : public SceneTest {
 protected:
  /// As on a dense display, with two pixels to a point.
  void Send(const SDL_Event& event) {
    events_.Handle(event, Display::Size() / 2);
    Frames(1);
  }

 private:
  InputEvents events_;
};

TEST_F(InputEventsTest, TheMouseArrivesInPixelsFromTheBottom) {
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
  EXPECT_FALSE(Input::PointerDown());
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}});
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_LT(glm::distance(Input::PointerPosition(), Vec2(21, Display::Height() - 41)), 0.01f);
}

TEST_F(InputEventsTest, AFingerCountsOnce) {
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
  EXPECT_FALSE(Input::PointerDown());
  Send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .x = 0.5f, .y = 0.25f}});
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_EQ(Input::PointerPosition(), Vec2(Display::Size()) * Vec2(0.5f, 0.75f));
}

TEST_F(InputEventsTest, PadsActAsKeysAndUpIsPositive) {
  Send({.cbutton = {.type = SDL_CONTROLLERBUTTONDOWN, .button = SDL_CONTROLLER_BUTTON_START}});
  EXPECT_TRUE(Input::KeyDown(Key::Escape));
  Send({.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_LEFTY, .value = -32768}});
  Send({.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_LEFTX, .value = 900}});
  EXPECT_EQ(Input::Stick(), Vec2(0, 1));
  Send({.cdevice = {.type = SDL_CONTROLLERDEVICEREMOVED}});
  EXPECT_EQ(Input::Stick(), Vec2(0));
}

}  // namespace
}  // namespace zorva
