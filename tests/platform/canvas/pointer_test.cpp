/*
 * Sends taps, drags, wheel and key events through the driver and checks which controls answer, and
 * in what order. PointerDiary records the events of one object, and the fixture's `clicked` list
 * records button presses, so both the path of an event and its outcome can be compared. Steps
 * within a test build on each other, as hover, focus and scroll position carry over from one to
 * the next.
 */
#include "canvas_fixture.h"
#include "platform/device.h"
#include "platform/immediate_gui.h"

namespace zorva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CanvasPointerTest = CanvasTest;

TEST_F(CanvasPointerTest, AClickNeedsThePressAndTheLiftOnOneControl) {
  auto& diary = AddButton(root, "A", {0, 0}).Object().Add<PointerDiary>();
  AddButton(root, "B", {200, 0});

  driver->Tap({50, 25});
  EXPECT_EQ(diary.Take(), "enter press lift click ");
  driver->Drag({50, 25}, {250, 25});
  // There is no second enter because the pointer was still over the button. The lift goes to the
  // control that was pressed, though the pointer is over B by then, and neither gets a click.
  EXPECT_EQ(diary.Take(), "press exit lift ");

  driver->UseTouch(true);
  driver->Tap({50, 25});
  Frames(2);
  EXPECT_EQ(diary.Take(), "enter press lift click exit ") << "a lifted finger hovers over nothing";
  EXPECT_THAT(clicked, ElementsAre("A", "A"));
}

TEST_F(CanvasPointerTest, CoversGroupsAndMasksKeepThePointerAway) {
  auto& panel = Box(root, "Panel", {{0, 0}, {200, 200}});
  auto& group = panel.Add<CanvasGroup>();
  // Lies outside its panel on purpose: that changes nothing until the panel gets a mask, which
  // then cuts it off.
  auto& button = AddButton(panel, "A", {300, 0});
  const auto isReached = [&] {
    clicked.clear();
    const bool hasPoint = Driver::TapPoint(button.Object()).has_value();
    driver->Tap({350, 25});
    // Holds the driver's prediction against a real tap, so the two cannot drift apart.
    EXPECT_EQ(hasPoint, !clicked.empty());
    return hasPoint;
  };

  for (bool* flag : {&button.interactable, &group.interactable, &group.blocksRaycasts}) {
    EXPECT_TRUE(isReached());
    *flag = false;
    EXPECT_FALSE(isReached());
    *flag = true;
  }

  // Added later and covering the canvas, it lies above the button and takes its clicks.
  Solid(root, "Veil");
  EXPECT_FALSE(isReached());
  auto& lifted = button.Object().Add<Canvas>();
  lifted.overrideSorting = true;
  lifted.sortingOrder = 1;
  EXPECT_TRUE(isReached());
  panel.Add<RectMask>();
  EXPECT_FALSE(isReached()) << "a part that is sorted apart still obeys the masks above it";
}

TEST_F(CanvasPointerTest, OnlyTheOverlayListensWhileTheAppIsCovered) {
  AddButton(root, "Game", {0, 0});
  auto& overlay = NewCanvas();
  overlay.layer = kOverlayLayer;
  AddButton(overlay, "Close", {200, 0});

  driver->Down({50, 25});
  Device::BeginCover();
  // The press began before the cover, so its lift must not click Game either.
  driver->Up();
  driver->Tap({50, 25});
  driver->Tap({250, 25});
  // The key goes to the overlay's button as well, which makes the second Close.
  driver->Press(Key::Return);
  EXPECT_THAT(clicked, ElementsAre("Close", "Close"));
}

TEST_F(CanvasPointerTest, HandlersMayDestroyAnythingOrThrow) {
  auto& faulty = AddButton(root, "Faulty", {200, 0});
  faulty.onClick.Add(faulty, [] { throw std::runtime_error("broken"); });
  driver->Tap({250, 25});
  ExpectErrors(1);

  auto& last = AddButton(root, "Last", {0, 0});
  // AddButton registered its own handler first, so the click is listed before the canvas is
  // destroyed in the middle of its delivery. The later tap and key must find nothing.
  last.onClick.Add(last, [this] { DestroyNow(root); });
  last.Object().Add<PointerDiary>();
  driver->Tap({50, 25});
  driver->Tap({50, 25});
  driver->Press(Key::Return);
  EXPECT_THAT(clicked, ElementsAre("Faulty", "Last"));
}

TEST_F(CanvasPointerTest, OneToggleOfAGroupIsOn) {
  auto& group = root.Add<ToggleGroup>();
  std::vector<std::string> changes;
  for (const int x : {0, 100}) {
    auto& toggle = Solid(root, "Toggle", {{x, 0}, {100, 50}}).Add<Toggle>();
    toggle.group = group;
    toggle.onVisual = toggle.Object().AddChild("Mark");
    toggle.onValueChanged.Add(toggle, [&, x](bool on) { changes.push_back(fmt::format("{} {}", x, on)); });
  }
  group.Toggles()[0]->SetIsOnWithoutNotify(true);

  driver->Tap({150, 25});
  // Tapping the toggle that is on neither turns it off nor reports a change.
  driver->Tap({150, 25});
  // The toggle that goes off reports before the one that comes on. Switching on the first without
  // notice left no entry.
  EXPECT_THAT(changes, ElementsAre("0 false", "100 true"));
  EXPECT_FALSE(group.Toggles()[0]->onVisual->IsActive());
  EXPECT_TRUE(group.Toggles()[1]->onVisual->IsActive());
}

TEST_F(CanvasPointerTest, ASliderFollowsClicksDragsAndArrows) {
  auto& slider = Solid(root, "Slider", {{100, 0}, {200, 50}}).Add<Slider>();
  slider.fill = slider.Object().AddChild("Fill").Add<RectTransform>().Stretch();
  slider.minValue = 10;
  slider.maxValue = 20;
  float heard = 0;
  slider.onValueChanged.Add(slider, [&](float value) { heard = value; });

  driver->Tap({150, 25});
  // The tap is 50 into a width of 200, a quarter of the way from 10 to 20. The fill is a quarter
  // of the width too.
  EXPECT_FLOAT_EQ(heard, 12.5f);
  EXPECT_FLOAT_EQ(slider.fill->Size().x, 50);
  driver->Drag({150, 25}, {500, 400});
  // The drag keeps its hold outside the slider, and the value stops at the maximum.
  EXPECT_FLOAT_EQ(heard, 20);
  driver->Press(Key::Left);
  EXPECT_FLOAT_EQ(heard, 20) << "the first arrow only shows the focus";
  driver->Press(Key::Left);
  EXPECT_FLOAT_EQ(heard, 19);
}

TEST_F(CanvasPointerTest, ADragBeyondTheThresholdScrollsInsteadOfClicking) {
  ScrollView& list = AddList();
  // Six units stay below the threshold, so this is still a click.
  driver->Drag({250, 550}, {250, 556});
  EXPECT_THAT(clicked, ElementsAre("Row0"));
  EXPECT_FLOAT_EQ(list.NormalizedPosition().y, 1);

  // The content moves up with the pointer by 70, which keeps the same row beneath it; the click is
  // dropped because of the distance alone.
  driver->Drag({250, 450}, {250, 520});
  EXPECT_THAT(clicked, ElementsAre("Row0")) << "though the row stayed under the pointer";
  EXPECT_GT(list.velocity.y, 0);
  Wait(4);
  // The drag itself accounts for just 70 of this.
  EXPECT_GT(list.content->AnchoredPosition().y, 150) << "it coasts on";
  EXPECT_EQ(list.velocity, Vec2(0));
}

TEST_F(CanvasPointerTest, AListSpringsBackAndTheWheelStopsAtItsEnds) {
  ScrollView& list = AddList();
  Time::SetScale(0);
  driver->Down({150, 590});
  driver->Move({150, 390});
  // The list is already at its top, so pulling it down by 200 meets resistance and moves it by
  // less. It springs back although game time stands still.
  EXPECT_THAT(list.content->AnchoredPosition().y, testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
  driver->Up();
  Wait(1.5f);
  EXPECT_THAT(list.content->AnchoredPosition(), IsNear(Vec2(0)));

  // The second turn would go far beyond the end and stops at 1000 - 300 = 700, the content's
  // height less the window's.
  for (const auto& [notches, scrolled] : {std::pair(-1.0f, list.wheelStep), std::pair(-50.0f, 700.0f)}) {
    Input::Post(WheelEvent{{0, notches}});
    Wait(1);
    EXPECT_THAT(list.content->AnchoredPosition(), IsNear(Vec2(0, scrolled)));
  }
  EXPECT_THAT(clicked, IsEmpty());
}

class ImmediateButton : public Component {
 public:
  int clicks = 0;

 private:
  void OnDrawImmediateGui() override { clicks += ImmediateGui::Button({{10, 10}, {100, 40}}, "Go"); }
};

TEST_F(CanvasPointerTest, AnImmediateButtonCountsFromTheTopAndClicksOnce) {
  auto& button = Spawn<ImmediateButton>();
  // The button spans 10 to 50 from the top, which is 910 to 950 from the bottom, so a tap at 30
  // misses it. The drag ends on it but was pressed elsewhere, and does not count.
  driver->Tap({50, 30});
  driver->Drag({300, 930}, {50, 930});
  EXPECT_EQ(button.clicks, 0);
  driver->Tap({50, 930});
  Frames(2);
  EXPECT_EQ(button.clicks, 1);
}

}  // namespace
}  // namespace zorva
