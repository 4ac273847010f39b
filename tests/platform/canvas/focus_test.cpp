/*
 * Drives keyboard and stick focus over buttons at known places and compares the name of the
 * focused object after each key. After presses a key through the driver and returns that name, so
 * most tests read as a chain in which each step starts where the last one ended. Reordering the
 * expectations therefore changes what they mean.
 */
#include "canvas_fixture.h"

namespace zorva {
namespace {

using testing::ElementsAre;

class CanvasFocusTest : public CanvasTest {
 protected:
  static std::string Focused() { return EventSystem::Focused() ? EventSystem::Focused()->Name() : "nothing"; }
  std::string After(Key key) {
    driver->Press(key);
    return Focused();
  }
};

TEST_F(CanvasFocusTest, TheFirstKeyShowsTheFocusAndThePointerHidesIt) {
  AddButton(root, "Options", {200, 500});
  auto& play = AddButton(root, "Play", {200, 600}, 1);
  Frames(1);
  EXPECT_FALSE(play.focusRing->IsActive());
  // The first key moves nothing: it shows the focus on the button with the higher priority. From
  // there the second key goes down to Options.
  EXPECT_EQ(After(Key::Down), "Play");
  EXPECT_TRUE(play.focusRing->IsActive());
  EXPECT_EQ(After(Key::Down), "Options");
  EXPECT_FALSE(play.focusRing->IsActive());
  driver->Press(Key::Pad0);

  driver->Tap({10, 10});
  // Both rings still exist as inactive children, so finding none means that neither is shown.
  EXPECT_FALSE(FindObject("Ring"));
  // Unlike an arrow, this key acts at once while the focus is hidden. It presses Play, which has
  // the higher priority, though Options was focused last.
  driver->Press(Key::KeypadEnter);
  EXPECT_THAT(clicked, ElementsAre("Options", "Play"));
}

TEST_F(CanvasFocusTest, ArrowsPreferWhatIsInLineAndSkipWhatCannotBePressed) {
  AddButton(root, "Start", {0, 500}, 1);
  AddButton(root, "Locked", {120, 500}).interactable = false;
  AddButton(root, "PointerOnly", {240, 500}).focusable = false;
  AddButton(root, "Far", {400, 500});
  AddButton(root, "Below", {30, 430});
  EXPECT_EQ(After(Key::Right), "Start");
  // Below is much nearer and its centre lies 30 units to the right of Start's, yet Far wins
  // because it is in the same row.
  EXPECT_EQ(After(Key::Right), "Far");
  EXPECT_EQ(After(Key::Right), "Far");
  EXPECT_EQ(After(Key::Down), "Below");
  EXPECT_EQ(After(Key::Up), "Start");
}

TEST_F(CanvasFocusTest, ADialogTakesTheFocusAndGivesItBack) {
  AddButton(root, "Play", {200, 600}, 1);
  auto& reset = AddButton(root, "Reset", {200, 500});
  // The dialog covers the whole canvas, so the buttons behind it are out of reach while it is
  // open. That is why Up stays on No although Play and Reset are higher.
  auto& dialog = Solid(root, "Dialog");
  AddButton(dialog, "No", {100, 300}, 1);
  auto& yes = AddButton(dialog, "Yes", {300, 300});
  dialog.SetActive(false);
  reset.onClick.Add(reset, [&] { dialog.SetActive(true); });
  yes.onClick.Add(yes, [&] { dialog.SetActive(false); });

  EventSystem::Focus(reset);
  // The second round shows that the dialog opens on No again and not on Yes, where the focus was
  // when it closed.
  for (int opening = 0; opening < 2; ++opening) {
    EXPECT_EQ(After(Key::Return), "No");
    EXPECT_EQ(After(Key::Up), "No");
    EXPECT_EQ(After(Key::Right), "Yes");
    EXPECT_EQ(After(Key::Return), "Reset");
  }
}

TEST_F(CanvasFocusTest, TheFocusEndsOnTheMainButtonOfAPanelThatSlidesIn) {
  auto& strip = Box(root, "Strip", {});
  AddButton(strip, "Old", {0, 500});
  AddButton(strip, "Back", {540, 500});
  AddButton(strip, "Main", {900, 500}, 1);
  EXPECT_EQ(After(Key::Up), "Old");
  for (int step = 0; step < 10; ++step) {
    // Ten steps of 54 move the strip by one screen width. Back starts to show on the first step,
    // Main only on the seventh, at 900 - 378 = 522, so the focus has to move on to Main without
    // another key.
    strip.Translate({-54, 0, 0});
    Frames(1);
  }
  EXPECT_EQ(Focused(), "Main");
}

TEST_F(CanvasFocusTest, AHeldStickWalksAListToItsEndBeforeLeavingIt) {
  AddList();
  AddButton(root, "Back", {200, 230});
  Input::Post(StickEvent{{0.1f, -0.9f}});
  // Long enough for the stick to show the focus on the first row, too short for it to move on.
  Wait(0.3f);
  EXPECT_EQ(Focused(), "Row0");
  ASSERT_TRUE(driver->WaitUntil([] { return Focused() != "Row0"; }));
  // Also ends when the focus leaves the rows, so that a walk which skips the end fails on the name
  // below instead of waiting on.
  ASSERT_TRUE(driver->WaitUntil([] { return !Focused().starts_with("Row") || Focused() == "Row9"; }));
  Input::Post(StickEvent{Vec2(0)});
  Wait(1);
  EXPECT_EQ(Focused(), "Row9");
  EXPECT_TRUE(Driver::Reachable("Row9"));
  EXPECT_EQ(After(Key::Down), "Back");
}

TEST_F(CanvasFocusTest, ArrowsScrollAPageThatHasNoControls) {
  ScrollView& page = AddList();
  for (const auto& row : page.content->Object().Children()) row->SetActive(false);
  AddButton(root, "Back", {200, 230});
  for (int i = 0; i < 5; ++i) EXPECT_EQ(After(Key::Down), "Back");
  Wait(1);
  // Zero is the bottom of the page: with nothing else to focus, the arrows went into scrolling.
  EXPECT_NEAR(page.NormalizedPosition().y, 0, 1e-3);
}

}  // namespace
}  // namespace zorva
