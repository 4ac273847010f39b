#include "collider_screen_test.h"
#include "foundation/sound/sound_fx_manager.h"
#include "platform/device.h"
#include "platform/store.h"
#include "screens/buttons/canvas_buttons.h"
#include "screens/buttons/ggui_button.h"
#include "screens/buttons/special_buttons.h"
#include "screens/buttons/toggle_button.h"
#include "screens/buttons/wux_animated_button.h"
#include "screens/navigation/pass_through_plane.h"
#include "services/sharing/share_buttons.h"

namespace zorva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ButtonTest : public ColliderScreenTest {
 protected:
  template <class T>
  T& Place(const std::function<void(T&)>& configure = {}) {
    T* button = nullptr;
    Build([&] {
      button = &AddButton<T>("A");
      if (configure) configure(*button);
    });
    Frames(1);
    return *button;
  }

  /// What the screen hears of a press that is held and then lifted some pixels aside.
  std::vector<std::string> Gesture(float seconds = 0, float pixels = 0) {
    driver->Down(At({0, 0}));
    Wait(seconds);
    driver->Move(At({0, 0}) + Vec2(pixels, 0));
    driver->Up();
    Wait(0.4f);
    return screen->Take();
  }
};

TEST_F(ButtonTest, ARubberButtonClicksForTapsOnly) {
  auto& button = Place<RubberButton>();
  const struct {
    float seconds, pixels;
    bool clicks;
  } cases[] = {{0.3f, 25, true}, {0.3f, 35, false}, {0.6f, 25, false}, {0.6f, 15, true}, {3.1f, 0, false}};
  for (const auto& [seconds, pixels, clicks] : cases) {
    std::vector<std::string> expected{"pre A"};
    if (clicks) expected.push_back("A");
    EXPECT_EQ(Gesture(seconds, pixels), expected) << seconds << " s, " << pixels << " px";
    EXPECT_FALSE(Shows(button, "DownState"));
    EXPECT_EQ(button.Object().LocalScale(), Vec3(1));
  }
}

TEST_F(ButtonTest, APlainButtonClicksForAnyReleaseAndTurnsToTouch) {
  Place<GenericButton>();
  EXPECT_THAT(Gesture(1, 200), ElementsAre("A"));
  EXPECT_TRUE(Util::IsTouchDetected());
}

TEST_F(ButtonTest, ButtonsWorkWhileTheGameIsPaused) {
  Build([&] { AddButton<RubberButton>("Rubber", {0, 3}); });
  Place<GenericButton>();
  Time::SetScale(0);
  driver->Tap(At({0, 0}));
  EXPECT_THAT(screen->Take(), ElementsAre("A"));

  driver->Tap(At({0, 3}));
  EXPECT_THAT(screen->Take(), ElementsAre("pre Rubber"));
  Frames(8);
  EXPECT_THAT(screen->Take(), ElementsAre("Rubber"));
}

TEST_F(ButtonTest, OnAPlaneOnlyARubberButtonClicksAndOnlyWithThePlanesLeave) {
  struct Gate : PassThroughPlane {
    bool ShouldAcceptButtonDown() override { return open; }
    bool open = true;
  };
  auto& plane = Spawn<Gate>();
  auto& plain = Place<GenericButton>([&](auto& button) { button.mContainerPlane = plane; });
  EXPECT_THAT(Gesture(), IsEmpty());

  plain.SetVisible(false);
  Place<RubberButton>([&](auto& button) { button.mContainerPlane = plane; });
  EXPECT_THAT(Gesture(), ElementsAre("pre A", "A"));
  plane.open = false;
  EXPECT_THAT(Gesture(), ElementsAre("pre A"));
}

TEST_F(ButtonTest, TheShareButtonsReportNoClickOrStayHidden) {
  screen->Object().Add<ShareController>();
  auto& silent = Place<TwitterShareButton>();
  EXPECT_THAT(Gesture(), IsEmpty());
  EXPECT_FALSE(Shows(silent, "DownState"));

  auto& hidden = Place<FBShareButton>();
  EXPECT_FALSE(hidden.Object().IsActive());
  hidden.Object().SetActive(true);
  EXPECT_FALSE(hidden.Object().IsActive());
}

TEST_F(ButtonTest, TheSpecialButtonsReportInTheirOwnWays) {
  auto& go = Place<GoButton>();
  EXPECT_THAT(Gesture(), ElementsAre("pre A"));
  EXPECT_FALSE(go.Object().IsActive());

  auto& info = Place<InfoButton>();
  EXPECT_THAT(Gesture(), ElementsAre("pre A"));
  EXPECT_TRUE(Shows(info, "Highlighter"));
  info.SetActive(false);

  auto& selectable = Place<SelectableButton>();
  EXPECT_THAT(Gesture(), ElementsAre("A", "pre A"));
  selectable.SetActive(false);

  Place<WuxAnimatedButton>(
      [](auto& button) { button.Object().AddChild("Container").template Add<GenericButton>(); });
  EXPECT_THAT(Gesture(), ElementsAre("pre A", "A", "Container"));
}

TEST_F(ButtonTest, ASoundToggleFollowsAndSwitchesTheManagerAndItsReceiverSeesTheNewState) {
  SoundFxManager::mInstance->TurnOn(false);
  auto& toggle = Place<SoundToggleButton>([](auto& button) {
    button.isOn = true;
    button.onState = button.Object().AddChild("On");
  });
  EXPECT_FALSE(Shows(toggle, "On"));

  bool seenOn = false;
  screen->onClick = [&](GenericButton&) { seenOn = toggle.IsOn(); };
  Gesture();
  EXPECT_TRUE(seenOn);
  EXPECT_TRUE(Shows(toggle, "On"));
  EXPECT_EQ(Store::GetString("soundIsOn"), "true");
}

TEST_F(ButtonTest, TheKeypadStaysAsThePlayerLeftIt) {
  Store::SetInt("keypadVisible", 0);
  auto& keypad = SceneObject::Create("TouchControlsCanvas");
  Place<KeypadToggleButton>();
  EXPECT_FALSE(keypad.IsActive());
  Gesture();
  EXPECT_TRUE(keypad.IsActive());
  EXPECT_EQ(Store::GetInt("keypadVisible"), 1);
}

TEST_F(ButtonTest, AnAnimatedButtonActsOnceForADoubleTapAndWaitsOutAPause) {
  int actions = 0;
  Build([&] {
    auto& box = theme::Box(theme::FullCanvas("Canvas"), "Animated", Vec2(200));
    box.Add<Image>().raycastTarget = true;
    box.Add<AnimatedButton>().onClick().Add(*screen, [&] { ++actions; });
  });
  Frames(1);
  driver->Tap(At({0, 0}));
  driver->Tap(At({0, 0}));
  Wait(0.5f);
  EXPECT_EQ(actions, 1);

  Time::SetScale(0);
  driver->Tap(At({0, 0}));
  Frames(15);
  EXPECT_EQ(actions, 1);
  Time::SetScale(1);
  Wait(0.2f);
  EXPECT_EQ(actions, 2);
}

TEST_F(ButtonTest, CanvasHelpersFollowTheirControls) {
  Ref<SceneObject> group;
  Ref<Image> icon;
  Build([&] {
    auto& column = theme::Column(theme::Screen());
    group = SceneObject::Create("Group");
    theme::PrimaryButton(column, "More", "More").Object().Add<ButtonShowHide>().showHideGroup = {group};
    SceneObject& toggle = theme::Switch(column, "Mute").Object();
    toggle.Add<ToggleButtonIcon>().onIcon = art::Glyph(art::Icon::SoundOn);
    icon = toggle.GetComponent<Image>();
  });
  Frames(1);
  EXPECT_FALSE(group->IsActive());
  ASSERT_TRUE(driver->TapOn("More"));
  EXPECT_TRUE(group->IsActive());
  ASSERT_TRUE(driver->TapOn("Mute"));
  EXPECT_EQ(icon->sprite, art::Glyph(art::Icon::SoundOn));
}

TEST_F(ButtonTest, AnImmediateButtonIsPlacedFromTheTopLeft) {
  int presses = 0;
  auto& button = Spawn<GGUIButton>([](auto& created) { created.position = {{0, 0}, {100, 50}}; });
  button.OnPressedDelegate.Add(*screen, [&] { ++presses; });
  Frames(1);
  driver->Tap({50, 25});
  EXPECT_EQ(presses, 0);
  driver->Tap({50, Display::Height() - 25});
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace zorva
