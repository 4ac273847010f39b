/*
 * Plays the first level to a win and to a loss, in an upright and in a wide window, and checks
 * that the dialogs leave the HUD free. Positions are compared in screen pixels, taken from the
 * bounds of what is drawn, so world objects and buttons can be measured alike.
 */
#include "platform/graphics.h"
#include "support/older_screens_test.h"

namespace zorva {
namespace {

class NumberedLevelLooks : public OlderScreensTest {
 protected:
  /// The screen pixels over which the object and what is on it are drawn.
  static Rect OnScreen(const SceneObject& object) {
    // Starts inside out, so that the first renderer's bounds replace both corners. The object
    // needs at least one renderer, or the result is no usable rectangle.
    Vec2 low(INFINITY), high(-INFINITY);
    for (const auto& renderer : object.GetComponentsInChildren<Renderer>()) {
      const Bounds bounds = renderer->WorldBounds();
      low = glm::min(low, Vec2(Camera::Main()->WorldToScreenPoint(bounds.Min())));
      high = glm::max(high, Vec2(Camera::Main()->WorldToScreenPoint(bounds.Max())));
    }
    return {low, high - low};
  }

  static Rect CardOf(std::string_view dialog) {
    return OnScreen(*FindObject(dialog)->FindChild("DialogBackground"));
  }

  static void ExpectClearOfTheHud(std::string_view dialog) {
    for (const char* button : {"BackButton", "PauseButton"}) {
      EXPECT_FALSE(CardOf(dialog).Overlaps(OnScreen(*FindObject(button)))) << dialog << " covers " << button;
    }
  }
};

TEST_F(NumberedLevelLooks, NoCardCoversTheHudButtonsAndTheMascotStandsClearOfTheLevelsLabel) {
  for (const Vec2i size : {Vec2i(540, 960), Vec2i(1280, 720)}) {
    SCOPED_TRACE(size.x);
    OpenLevel(1);
    driver->Resize(size);
    Click("OptionsButton");
    Wait(1);
    ExpectClearOfTheHud("OptionsDialog");

    Click("CloseButton");
    // Taking planks away wins the level. The limit of ten taps keeps a plank that won't go from
    // looping forever.
    for (int taps = 0; taps < 10 && FindObject("Plank"); ++taps) {
      Tap("Plank");
      Wait(0.25f);
    }
    ASSERT_TRUE(driver->WaitUntil([] { return bool(Driver::Reachable("ContinueButton")); }));
    Wait(1);
    ExpectClearOfTheHud("EndLevelDialog");
    const Rect mascot = OnScreen(*FindObject("WinBoard")->FindChild("Player"));
    // The mascot's lower edge must lie above the card's.
    EXPECT_LT(CardOf("EndLevelDialog").min.y, mascot.min.y) << "the mascot stands on the card";
    for (const char* label : {"LevelText", "Clock"}) {
      EXPECT_FALSE(mascot.Overlaps(OnScreen(*FindObject(label)))) << "the mascot covers " << label;
    }

    // Opened afresh and left untouched, the level has to be lost within 20 s.
    OpenLevel(1);
    ASSERT_TRUE(driver->WaitUntil([] { return bool(Driver::Reachable("RestartButton")); }, 20));
    Wait(1);
    ExpectClearOfTheHud("LostLevelDialog");
  }
}

}  // namespace
}  // namespace zorva
