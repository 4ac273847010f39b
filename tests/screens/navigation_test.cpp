/*
 * Checks how keys, stick, drags and swipes move the focus or a plane of buttons. `FocusTest` links
 * six buttons and reads the focus from their highlighters, while the two plane fixtures drag a
 * collider across the view and read its position once it has come to rest. Clicks are read from
 * the reports that the recording screen collects, and `Take` empties them for the next check.
 * Focus, scroll position and dialog state are shared with other components, so several tests check
 * what remains after one of them is gone.
 */
#include "collider_screen_test.h"
#include "platform/store.h"
#include "screens/buttons/rubber_button.h"
#include "screens/dialogs/generic_dialog_controller.h"
#include "screens/navigation/button_controller.h"
#include "screens/navigation/scrolling_plane.h"
#include "screens/navigation/swiping_plane.h"

namespace zorva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Buttons "0" to "5" in a row, linked left and right.
class FocusTest : public ColliderScreenTest {
 protected:
  FocusTest() {
    Build([&] {
      for (int i = 0; i < 6; ++i) buttons.push_back(AddButton(std::to_string(i), {0, i}));
      for (size_t i = 1; i < buttons.size(); ++i) {
        // The links are tried in order: the next button first, then the last one as a substitute.
        buttons[i - 1]->tabbingRight = {buttons[i], buttons.back()};
        buttons[i]->tabbingLeft = {buttons[i - 1]};
      }
      focus = screen->Object().Add<ButtonController>();
    });
    // The focus settles on the first button in this frame.
    Frames(1);
  }

  /// The names of the highlighted buttons.
  std::string Lit() const {
    // Joins the names of all lit buttons, so comparing with a single name also proves that no
    // other is lit.
    std::string names;
    for (const auto& button : buttons) names += Shows(*button, "Highlighter") ? button->Name() : "";
    return names;
  }

  std::vector<Ref<GenericButton>> buttons;
  Ref<ButtonController> focus;
};

TEST_F(FocusTest, ArrowsFollowTheLinksAndReturnActivates) {
  EXPECT_EQ(Lit(), "0");
  driver->Press(Key::Right);
  EXPECT_EQ(Lit(), "1");
  driver->Press(Key::Down);
  EXPECT_EQ(Lit(), "2") << "without links downward, those to the right serve";
  // With button 3 disabled, the move from 2 falls through to the second link, button 5.
  buttons[3]->Enable(false);
  driver->Press(Key::Right);
  EXPECT_EQ(Lit(), "5");

  // The screen now claims moves to the left, so the focus stays on 5 and Return clicks that
  // button.
  screen->takesLeftMoves = true;
  driver->Press(Key::Left);
  driver->Press(Key::Return);
  EXPECT_THAT(screen->Take(), ElementsAre("5"));
}

TEST_F(FocusTest, AHeldStickRepeatsSlowlyAlongItsStrongerAxis) {
  // The stick is posted once and stays held. Its 0.9 to the right outweighs the 0.8 upward, and
  // the focus takes one step in five frames, not one in each.
  Input::Post(StickEvent{{0.9f, 0.8f}});
  Frames(5);
  EXPECT_EQ(Lit(), "1");
  Frames(5);
  EXPECT_EQ(Lit(), "2");
}

TEST_F(FocusTest, TheKeysRestDuringTouchAndUnderADialog) {
  Util::SetTouchDetected(true);
  driver->Press(Key::Return);
  EXPECT_THAT(screen->Take(), IsEmpty());
  // Return was swallowed during touch, but the arrow that follows still moves the focus.
  driver->Press(Key::Right);
  EXPECT_EQ(Lit(), "1");

  auto& dialog = Spawn<GenericDialogController>();
  Frames(1);
  dialog.Show(true, true);
  driver->Press(Key::Right);
  EXPECT_EQ(Lit(), "1");
  // The dialog goes while it shows, as it does when a button of its own changes the scene.
  DestroyNow(dialog.Object());
  // A dialog destroyed without being hidden must not leave the keys blocked.
  driver->Press(Key::Right);
  EXPECT_EQ(Lit(), "2");
}

/// A plane 30 high with its top edge at the top of the view, over a bar at the bottom of it.
class ScrollingPlaneTest : public ColliderScreenTest {
 protected:
  // The plane reaches 15 units from its centre and the view 8. At -7 its top edge is at 8, the top
  // of the view; at 7 its lower edge is at -8, level with the bar.
  static constexpr float kTopY = -7, kBottomY = 7;

  void AddPlane() {
    plane = Spawn<ScrollingPlane>([](auto& created) {
      created.Object().SetY(kTopY);
      created.Object().template Add<BoxCollider2D>(Vec2(9, 30));
      created.bottomBar = SceneObject::Create("Bar");
      created.bottomBar->SetY(-8);
    });
    Frames(1);
  }
  float Y() const { return plane->Object().Position().y; }

  Ref<ScrollingPlane> plane;
};

TEST_F(ScrollingPlaneTest, ItCoastsToRestAndTheNextPlaneGoesBackThere) {
  AddPlane();
  driver->Drag(At({0, 0}), At({0, 2}), 20);
  const float released = Y();
  Wait(20);
  const float rested = Y();
  // More than a unit of travel after the release shows that the plane coasts, and the next check
  // that it stops before the end.
  EXPECT_GT(rested, released + 1);
  EXPECT_LT(rested, kBottomY);

  DestroyNow(plane->Object());
  AddPlane();
  Wait(0.6f);
  // The new plane was created at the top, so this position can only come from the one that was
  // remembered.
  EXPECT_FLOAT_EQ(Y(), rested);
}

TEST_F(ScrollingPlaneTest, ItSpringsBackFromBothEnds) {
  AddPlane();
  // The first pull drags the plane down although it is already at its top end. The second carries
  // it far enough up to run past the other end.
  for (const auto& [pull, end] : {std::pair{-5.0f, kTopY}, {7.0f, kBottomY}}) {
    driver->Drag(At({0, 0}), At({0, pull}));
    Wait(15);
    EXPECT_NEAR(Y(), end, 0.01f);
    EXPECT_FLOAT_EQ(Store::GetFloat("lastWorldSelectScrollYPos"), Y());
  }
}

TEST_F(ScrollingPlaneTest, AReleaseInTheFrameOfItsPressOrWithoutOneMovesNothing) {
  AddPlane();
  // The pointer is away from the centre, so a release that measured a distance without a proper
  // press would show as movement.
  driver->Move(At({0, 3}));
  plane->MouseUpFromButton();
  Frames(3);
  EXPECT_EQ(Y(), kTopY);

  plane->MouseDownFromButton();
  plane->MouseUpFromButton();
  Frames(3);
  EXPECT_EQ(Y(), kTopY);
}

class SwipingPlaneTest : public ColliderScreenTest {
 protected:
  static constexpr float kItemGap = 5;

  /// The items are added from the right, and stand above the line that the swipes take.
  void AddPlane(int items) {
    Build([&] {
      AddButton("HomeButton", {0, -6});
      auto& object = SceneObject::Create("Plane");
      // The plane is far wider than the view, so a swipe still starts on it after several pages.
      object.Add<BoxCollider2D>(Vec2(200, 8));
      plane = object.Add<SwipingPlane>();
      for (int i = items - 1; i >= 0; --i) {
        auto& item = AddButton(std::to_string(i), {float(i) * kItemGap, 2}, object);
        item.Object().tag = "Item";
        item.mContainerPlane = plane;
      }
    });
    Frames(1);
  }
  void Swipe(float length) {
    driver->Drag(At({-length / 2, 0}), At({length / 2, 0}));
    Wait(1.4f);
  }
  void Step(Key key) {
    driver->Press(key);
    Wait(1.4f);
  }
  // The plane moves left by one gap for each item, so a position of -10 means item 2.
  float ItemInView() const { return -plane->Object().Position().x / kItemGap; }

  Ref<SwipingPlane> plane;
};

TEST_F(SwipingPlaneTest, ASwipesLengthDecidesHowFarItPages) {
  AddPlane(7);
  for (const auto& [length, item] :
       {std::pair{-1.0f, 0}, {-2, 1}, {-8, 5}, {-8, 6}, {2, 5}, {8, 1}, {8, 0}}) {
    Swipe(length);
    EXPECT_FLOAT_EQ(ItemInView(), float(item)) << length;
    EXPECT_EQ(plane->currentItemIndex, item);
  }
}

TEST_F(SwipingPlaneTest, KeysPageActivateAndReachTheHomeButton) {
  AddPlane(4);
  Step(Key::Return);
  Step(Key::Right);
  Swipe(-2);
  Step(Key::Return);
  // Return clicks the item in view; the plane must still be where the swipe left it.
  EXPECT_FLOAT_EQ(ItemInView(), 2) << "Return must not repeat the swipe";
  Step(Key::Down);
  Step(Key::Return);
  EXPECT_THAT(screen->Take(), ElementsAre("0", "2", "HomeButton"));

  // The shared flag alone silences the keys; no dialog has to exist.
  GenericDialogController::isDialogVisible = true;
  Step(Key::Return);
  EXPECT_THAT(screen->Take(), IsEmpty());
}

TEST_F(SwipingPlaneTest, FewerThanTwoItemsDoNoHarm) {
  for (const int items : {0, 1}) {
    AddPlane(items);
    Swipe(-8);
    for (const Key key : {Key::Right, Key::Left, Key::Right, Key::Return}) Step(key);
    // With one item only Return gives a report, and with none nothing does, so the number of
    // reports equals the number of items.
    EXPECT_EQ(screen->Take().size(), size_t(items));
    if (items > 0) {
      EXPECT_EQ(ItemInView(), 0);
    }
    DestroyNow(plane->Object());
  }
}

}  // namespace
}  // namespace zorva
