/*
 * Plays through the dialogs with taps, key presses and elapsed time, then checks what is visible,
 * whether the game is paused and which messages went out. A test builds its dialog with
 * `AddDialog`, shows it directly, through a button or through the `UIEvents` hub, and works it
 * with `Click` or a key. Results are read from the dialog itself and from state that the dialogs
 * share, such as `isDialogVisible`, the time scale and the hub's count. Showing and hiding take
 * time to finish, so the waits between the steps are part of what is tested.
 */
#include "collider_screen_test.h"
#include "foundation/game_event_manager.h"
#include "foundation/sound/music_manager.h"
#include "platform/graphics.h"
#include "screens/bars/slider_bar.h"
#include "screens/buttons/special_buttons.h"
#include "screens/buttons/toggle_button.h"
#include "screens/dialogs/canvas_dialogs.h"
#include "screens/dialogs/message_dialog_controller.h"
#include "screens/dialogs/options_dialog_controller.h"
#include "screens/menus/options_board_controller.h"
#include "screens/menus/ui_events.h"
#include "screens/navigation/button_controller.h"

namespace zorva {
namespace {

using testing::ElementsAre;

class DialogTest : public ColliderScreenTest {
 protected:
  // The view reaches 8 units up and down from its centre, so a dialog at 30 rests well outside it.
  static constexpr float kHiddenY = 30;

  /// With a column of rubber buttons that report to it.
  template <class T>
  T& AddDialog(const std::vector<std::string>& buttons, const std::function<void(T&)>& configure = {}) {
    // `configure` runs last, when the buttons exist, and still inside the spawn, so what it sets
    // is there before the first frame.
    T& dialog = Spawn<T>([&](T& created) {
      created.Object().SetY(kHiddenY);
      float y = 0;
      for (const auto& name : buttons) {
        // The first button sits at -1.5 and the second at -3, which leaves half a unit between
        // buttons one unit high.
        AddButton<RubberButton>(name, {0, y -= 1.5f}, created.Object()).mButtonHandler = created;
      }
      if (configure) configure(created);
    });
    // The first test relies on this frame: by its end a new dialog has switched itself off.
    Frames(1);
    return dialog;
  }

  void Click(std::string_view name) {
    // A failed assertion leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(driver->TapOn(name));
    Frames(8);
  }
};

TEST_F(DialogTest, APopIsHiddenAtOnceAndSwitchedOffLaterUnlessShownAgain) {
  auto& dialog = AddDialog<GenericDialogController>({});
  EXPECT_FALSE(dialog.Object().IsActive());
  dialog.Show(true, true);
  Wait(0.6f);
  EXPECT_EQ(dialog.Object().LocalScale(), Vec3(1));
  EXPECT_EQ(GenericDialogController::currentlyVisibleDialog.Get(), &dialog);

  // The shared flag falls in the same call, while the object stays active for the moment.
  dialog.Show(false, false);
  EXPECT_FALSE(GenericDialogController::isDialogVisible);
  EXPECT_TRUE(dialog.Object().IsActive());
  dialog.Show(true, true);
  // The same wait is enough for a hidden dialog to be switched off, as the end of this test shows,
  // so a switch-off left over from the first hiding would be noticed here.
  Wait(0.6f);
  EXPECT_TRUE(dialog.IsVisible());

  dialog.Show(false, false);
  Wait(0.6f);
  EXPECT_FALSE(dialog.Object().IsActive());
}

TEST_F(DialogTest, ReturnDismissesADialogUnlessItHasAFocusedButton) {
  auto& plain = AddDialog<GenericDialogController>({"A"});
  plain.Show(true, true);
  driver->Press(Key::Return);
  EXPECT_FALSE(plain.IsVisible());

  auto& focused = AddDialog<GenericDialogController>(
      {"B"}, [](auto& created) { created.Object().template Add<ButtonController>(); });
  focused.Show(true, true);
  driver->Press(Key::Return);
  Frames(8);
  EXPECT_TRUE(focused.IsVisible());
  // The focused button takes Return for itself: it is clicked once and the dialog stays.
  EXPECT_EQ(TimesLogged("HandleButtonClick B"), 1);
}

TEST_F(DialogTest, OkSlidesAMessageAwayDuringAPauseAndFreesTheKeys) {
  Ref<TextMesh> message;
  auto& dialog = AddDialog<MessageDialogController>({"OkButton"}, [&](auto& created) {
    created.useSlidingAnimation = true;
    message = created.Object().AddChild("MessageText").template Add<TextMesh>();
  });
  // Time stands still before the dialog is shown, so sliding in and sliding out must both work
  // without scaled time.
  Time::SetScale(0);
  dialog.Show(true, false, "Hello");
  Frames(10);
  EXPECT_EQ(message->text, "Hello");
  Click("OkButton");
  Frames(50);
  // The slide ends where the dialog was created, not merely somewhere out of view.
  EXPECT_FLOAT_EQ(dialog.Object().Position().y, kHiddenY);
  EXPECT_FALSE(GenericDialogController::isDialogVisible);
}

TEST_F(DialogTest, AQuestionSendsItsMessageAndNeedsSomeoneToHearIt) {
  struct Listener : Component {
    Listener() { Listen(Message<float>{"DialogClosed"}, &Listener::Hear); }
    void Hear(float value) { heard.push_back(value); }
    std::vector<float> heard;
  };
  auto& listener = Spawn<Listener>([](auto& created) { created.Object().tag = "Asker"; });
  auto& dialog = AddDialog<YesNoDialogController>({"YesButton", "NoButton"}, [](auto& created) {
    // The target is looked up by tag, and the parameter 7 arrives in `Hear` as a float.
    created.dialogClosedFunction = {.targetTag = "Asker", .functionParameter = 7};
  });
  dialog.Show(true, true, "");
  Wait(0.6f);
  Click("YesButton");
  EXPECT_TRUE(dialog.isYes);
  // An answer does not hide this dialog by itself.
  EXPECT_TRUE(dialog.IsVisible());
  EXPECT_THAT(listener.heard, ElementsAre(7));

  dialog.Show(true, false, "");
  // Showing the dialog again clears the earlier yes.
  EXPECT_FALSE(dialog.isYes);
  // Without its tag the listener cannot be found, so the next answer must log one error.
  listener.Object().tag.clear();
  Click("NoButton");
  ExpectErrors(1);
}

TEST_F(DialogTest, TheOptionsDialogPausesTheGameAndCanBeSeenAndWorkedMeanwhile) {
  auto& dialog = AddDialog<OptionsDialogController>({"TurnOffMusicButton"});
  Build([&] { AddButton<OptionsButton>("Options", {0, 6}).optionsDialog = dialog.Object(); });
  Click("Options");
  // The dialog reaches full size although the time scale is 0.
  Frames(20);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(GameEventManager::dialogIsVisible);
  EXPECT_EQ(dialog.Object().LocalScale(), Vec3(1));

  // One click does three things: the music stops, the dialog closes and time runs again.
  Click("TurnOffMusicButton");
  EXPECT_FALSE(MusicManager::mIsOn);
  EXPECT_FALSE(dialog.IsVisible());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DialogTest, ACloseButtonClosesItsDialogByKeyToo) {
  Ref<CloseDialogButton> close;
  auto& dialog = AddDialog<GenericDialogController>({}, [&](auto& created) {
    close = AddButton<CloseDialogButton>("Close", {0, 0}, created.Object());
    close->dialog = created.Object();
  });
  dialog.Show(true, true);
  Frames(1);
  close->HandleKeyDownFromNonTouch();
  Frames(8);
  EXPECT_FALSE(dialog.Object().IsActive());
  EXPECT_FALSE(GenericDialogController::isDialogVisible);
  // This button was given no `mButtonHandler`, so both reports go to the screen, the early one
  // first.
  EXPECT_THAT(screen->Take(), ElementsAre("pre Close", "Close"));
}

TEST_F(DialogTest, TheOptionsBoardShowsTheVolumesAndIsDeafWhileTheHubCountsADialog) {
  Ref<SliderBar> bar;
  auto& board = AddDialog<OptionsBoardController>({"ResetGameButton", "QuitButton"}, [&](auto& created) {
    bar = created.Object().AddChild("MusicVolume").template Add<SliderBar>();
  });
  auto& question =
      Spawn<ConfirmDialog>([](auto& created) { created.Object().name = "ResetGameConfirmDialog"; });
  auto& hub = Spawn<UIEvents>();
  board.Show();
  Wait(1.1f);
  EXPECT_EQ(bar->GetPercentValue(), 25);
  EXPECT_FALSE(Shows(board, "QuitButton"));

  Click("ResetGameButton");
  EXPECT_TRUE(question.isVisible);
  hub.ResetGameConfirmDialogEvent(SceneObject::Create("NoButton"));
  // No frame has passed since the answer, so the hub still counts the question. If the board
  // listened to this key, the question would be open again after the wait.
  board.Object().FindChild("ResetGameButton")->GetComponent<GenericButton>()->HandleKeyDownFromNonTouch();
  Wait(0.6f);
  EXPECT_FALSE(question.isVisible);
  EXPECT_EQ(hub.visibleDialogCount, 0);
}

TEST_F(DialogTest, TheHubCountsEachOpenDialogOnceAndSkipsThoseItLacks) {
  Spawn<ConfirmDialog>([](auto& created) { created.Object().name = "AcknowledgementDialog"; });
  auto& hub = Spawn<UIEvents>();
  Frames(1);
  // Only the acknowledgement dialog exists. Two calls ask for dialogs that are absent and the
  // third hides one that is not open, and the count must neither rise nor drop below 0.
  hub.ShowCantPlayLevelDialog();
  hub.ShowMessageDialog("Nobody shows this");
  hub.HideAcknowlegmentDialog();
  EXPECT_EQ(hub.visibleDialogCount, 0);

  hub.ShowAcknowlegmentDialog();
  hub.ShowAcknowlegmentDialog();
  EXPECT_EQ(hub.visibleDialogCount, 1);
  // One hide makes up for two shows, since the second show was not counted.
  hub.HideAcknowlegmentDialog();
  EXPECT_EQ(hub.visibleDialogCount, 0);
  EXPECT_FALSE(GenericDialogController::isDialogVisible);
}

TEST_F(DialogTest, TheHubsOptionsDialogComesAndGoesAndItsSliderSwitchesTheMusicOn) {
  Ref<CanvasOptionsDialog> options;
  Ref<Slider> slider;
  // The music starts switched off, so that the slider can be seen to switch it on.
  MusicManager::GetInstance()->TurnOn(false, true);
  Build([&] {
    auto& dialog = theme::RunningDialog(theme::Screen(), "OptionsDialog", "Options");
    options = dialog.Add<CanvasOptionsDialog>();
    slider = theme::SliderRow(dialog, "Music", art::Icon::Music);
    AddButton<MusicToggleButton>("MusicToggle");
  });
  auto& hub = Spawn<UIEvents>();
  Wait(1);
  EXPECT_FALSE(Driver::Reachable("Music"));

  hub.ShowOptionsDialog();
  Wait(1);
  EXPECT_TRUE(Driver::Reachable("Music"));
  slider->SetValue(0.35f);
  hub.ChangeMusicLevel(slider);
  EXPECT_FLOAT_EQ(MusicManager::GetInstance()->globalVolume, 0.35f);
  EXPECT_TRUE(MusicManager::IsOn());

  options->Hide();
  Wait(1);
  EXPECT_FALSE(Driver::Reachable("Music"));
}

}  // namespace
}  // namespace zorva
