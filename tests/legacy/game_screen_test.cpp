/*
 * Covers the game screen and the dialogs over it: tutorial, options, pause board, and the dialogs
 * for a lost and a won level. Events on the Bus and key presses drive the screen, which in turn
 * sets the paused state and the time scale; the tests read these together with the name of the
 * visible dialog. The last group ends a level through the event and then feeds the end dialog
 * chosen numbers, to test its counting, stars and buttons.
 */
#include "ads/ad_mob_controller.h"
#include "foundation/game_event_manager.h"
#include "legacy/end_level/end_level_dialog_controller.h"
#include "legacy/game_screen/game_screen_controller.h"
#include "platform/device.h"
#include "platform/graphics/camera.h"
#include "screens/buttons/generic_button.h"
#include "screens/buttons/ggui_button.h"
#include "support/ad_helpers.h"
#include "support/older_screens_test.h"

namespace zorva {
namespace {

using Bus = GameEventManager;
using GameScreenTest = OlderScreensTest;
using BareGameScreenTest = SceneTest;

// An empty name stands for no dialog, so tests can compare in one step whether one is open and
// which.
std::string VisibleDialog() {
  const auto dialog = GenericDialogController::currentlyVisibleDialog;
  return dialog ? dialog->Name() : "";
}

TEST_F(BareGameScreenTest, StartsTheGameOnceAllAwaitedObjectsHaveAndStillListensAfterTheUnpauseButton) {
  auto& late = SceneObject::Create("UnpauseButton");
  auto& button = late.Add<GGUIButton>();
  // Must be registered before the screen starts, so that there is something for it to wait for;
  // the state stays at generating until this object reports.
  Bus::AddStartedObjectToWaitFor(late);
  auto& screen = Spawn<GameScreenController>();
  Frames(1);
  EXPECT_EQ(Bus::state, Bus::GameStateGenerating);
  Bus::TriggerObjectStartedEvent(late);
  EXPECT_EQ(Bus::state, Bus::GameStatePlaying);

  driver->Press(Key::F1);
  EXPECT_TRUE(screen.IsPaused());
  button.OnPressedDelegate();
  EXPECT_FALSE(screen.IsPaused());
  // A pause that comes through the Bus must still be heard after the button was used.
  Bus::TriggerGamePause();
  EXPECT_TRUE(screen.IsPaused());
}

TEST_F(GameScreenTest, ADestroyedScreenLeavesNoHandlerBehind) {
  OpenLevel(1);
  Bus::TriggerGameOverWin();
  // Makes sure that a handler was there at all; otherwise the zero below would prove nothing.
  ASSERT_EQ(EndLevelDialogController::DialogClosedEvent.Count(), 1u);
  Open("WinGameScene");

  // Counts can't be negative, so a sum of zero means that both events are without handlers.
  EXPECT_EQ(EndLevelDialogController::DialogClosedEvent.Count() + Bus::BossDefeat.Count(), 0u);
  Bus::TriggerObjectStartedEvent(nullptr);
  EXPECT_EQ(Bus::state, Bus::GameStateGameOverWin) << "the old screen would have started a game";
}

TEST_F(GameScreenTest, TheTutorialResistsOnlyTheFirstHastyTapAndTheBackKeyClosesNothingElse) {
  Open("Level1");
  EXPECT_TRUE(GameScreenController::instance->IsPaused());
  // Comes right after opening and is ignored, which guards against a tap still meant for the
  // screen before. The next one closes the dialog.
  driver->Tap({10, 10});
  EXPECT_EQ(VisibleDialog(), "TutorialDialog");
  driver->Tap({10, 10});
  EXPECT_EQ(VisibleDialog(), "");

  // The one-time call opens nothing here, whereas ShowTutorial below shows the same tutorial
  // regardless.
  GameScreenController::instance->ShowOneTimeOnlyTutorial("Planks");
  EXPECT_FALSE(GameScreenController::instance->IsPaused());
  GameScreenController::instance->ShowTutorial("Planks");
  EXPECT_EQ(VisibleDialog(), "TutorialDialog");
  Keys({Key::Escape});
  EXPECT_EQ(VisibleDialog(), "");
  EXPECT_FALSE(GameScreenController::instance->IsPaused());
}

TEST_F(GameScreenTest, EveryBackKeyTogglesTheOptionsUntilTheLevelIsOver) {
  OpenLevel(1);
  for (const Key key : {Key::Escape, Key::Menu, Key::Home, Key::Pad1}) {
    driver->Press(key);
    EXPECT_EQ(VisibleDialog(), "OptionsDialog");
    EXPECT_EQ(Time::Scale(), 0);
    driver->Press(key);
    EXPECT_EQ(Time::Scale(), 1);
  }
  // Eleven seconds without a tap are enough to lose the level. Escape must then leave the dialog
  // for the loss in place and not bring up the options.
  Wait(11);
  Keys({Key::Escape});
  EXPECT_EQ(VisibleDialog(), "LostLevelDialog");
  Click("RestartButton");

  TakeEveryPlank();
  Wait(1);
  Keys({Key::Escape});
  EXPECT_EQ(VisibleDialog(), "EndLevelDialog");
}

TEST_F(GameScreenTest, AHiddenDialogDoesNotAnswerTheKeys) {
  OpenLevel(1);
  // Opens the options, moves the focus within them and closes them again. The final Return would
  // press a button of the hidden dialog if it still listened.
  Keys({Key::Escape, Key::Down, Key::Down, Key::Escape, Key::Return});
  Wait(1);
  EXPECT_EQ(Scenes::ActiveName(), "Level1");
  EXPECT_EQ(TimesLogged("OptionsDialogController::HandleButtonClick"), 0);
}

TEST_F(GameScreenTest, ItsOwnButtonsLeaveForTheTitleAndThePausedOneLeavesAtOnce) {
  OpenLevel(1);
  Tap("BackButton");
  AwaitScene("TitleScene");

  OpenLevel(1);
  Click("PauseButton");
  Click("QuitButton");
  EXPECT_EQ(Scenes::ActiveName(), "TitleScene") << "without the loading scene in between";
}

TEST_F(GameScreenTest, ATapAnywhereResumesAPausedLevelWhichCanThenBePausedAndWonAgain) {
  OpenLevel(1);
  // Runs twice, because a resume that leaves something behind shows only at the next pause.
  for (int pause = 0; pause < 2; ++pause) {
    Click("PauseButton");
    ASSERT_TRUE(GameScreenController::instance->IsPaused());
    ASSERT_TRUE(FindObject("PauseBoard"));
    driver->Tap({10, float(Display::Height()) / 2});
    Wait(1);
    EXPECT_FALSE(GameScreenController::instance->IsPaused());
    EXPECT_FALSE(FindObject("PauseBoard"));
  }
  TakeEveryPlank();
  Wait(1);
  EXPECT_EQ(VisibleDialog(), "EndLevelDialog");
}

TEST_F(GameScreenTest, ATapAnywhereResumesEvenWhereTheWindowHasGrownSinceTheLevelOpened) {
  Open("WinGameScene");
  for (const Vec2i size : {Vec2i(1280, 720), Vec2i(2560, 1080), Vec2i(600, 1200)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    // Goes back to the small window before each level opens, so that the growth always happens
    // while the level is running. At 600 by 1200 the tap falls at 590, 1190, outside the first 540
    // by 960.
    driver->Resize({540, 960});
    OpenLevel(1);
    driver->Resize(size);
    Click("PauseButton");
    ASSERT_TRUE(GameScreenController::instance->IsPaused());
    // Beside the card, and outside the window that the level opened in.
    driver->Tap({float(size.x) - 10, float(size.y) - 10});
    Wait(1);
    EXPECT_FALSE(GameScreenController::instance->IsPaused());
  }
}

TEST_F(GameScreenTest, BringsTheBannerBackOnceAfterNinetySecondsOfPlay) {
  OpenLevel(1);
  AdMobController::HideBannerAd();
  // Subtracts the time already gone, so the check falls at second 89 however long opening took.
  // The three seconds allowed next put the banner's return between 89 and 92.
  Wait(89 - Time::Now());
  EXPECT_FALSE(BannerShows());
  EXPECT_TRUE(driver->WaitUntil(BannerShows, 3));

  AdMobController::HideBannerAd();
  Wait(100);
  EXPECT_FALSE(BannerShows());
}

TEST_F(GameScreenTest, OnATelevisionTheTutorialSpeaksOfTheRemoteAndTheCameraSeesMore) {
  OpenLevel(1);
  const float plainSize = Camera::Main()->orthographicSize;
  Device::SetModel("AFTB");
  OpenLevel(1);
  EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, plainSize + 0.6f);
  const Vec2i window = Display::Size();
  // Turning the window and back makes the camera fit itself anew. The size must still be the plain
  // one plus 0.6, not plus 1.2 or more.
  driver->Resize({window.y, window.x});
  driver->Resize(window);
  Frames(1);
  EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, plainSize + 0.6f) << "the margin goes on only once";

  GameScreenController::instance->ShowTutorial("Planks");
  Frames(1);
  EXPECT_TRUE(Shows("Press OK on every plank\nbefore the bar runs out."));
  EXPECT_FALSE(Shows("Tap every plank away\nbefore the bar runs out."));
}

class EndLevelDialogTest : public OlderScreensTest {
 protected:
  // Wins through the event instead of by play and removes the level at once, so that it can't go
  // on under the dialog. Each call replaces the kept dialog with that of the level just opened.
  void Win(int level) {
    OpenLevel(level);
    Bus::TriggerGameOverWin();
    DestroyNow(FindObject("Level"));
    dialog = FindComponent<EndLevelDialogController>();
  }

  Ref<EndLevelDialogController> dialog;
};

TEST_F(EndLevelDialogTest, ButtonsAnswerOnceTheCountIsDoneEvenWithoutTheDing) {
  Win(24);
  dialog->endDingAudioClip = {};
  // This is 2^24 + 1, the first whole number that a float can't hold; a total passed through one
  // would end at 16777216.
  dialog->StartCounting(16'777'217, 0, 0, 1);
  Wait(1);
  // Pressed in the middle of the count, Continue must do nothing, so the level number stays at 24.
  dialog->HandleButtonClick(*dialog->mContinueButton->GetComponent<GenericButton>());
  EXPECT_EQ(LevelManager::levelNo, 24);
  Wait(2);
  EXPECT_TRUE(Shows("16777217"));
  Tap("ContinueButton");
  AwaitScene("GameWonScene");
}

TEST_F(EndLevelDialogTest, LightsNoMoreStarsThanItHasStarsAndSoundsFor) {
  struct Case {
    int earned;
    size_t sounds;
    int lit;
  };
  // The number lit is the smallest of the stars earned, the sounds and the three stars shown, and
  // never below zero: 3 earned with 2 sounds light 2, and -1 lights none.
  for (const auto& [earned, sounds, lit] : {Case{0, 3, 0}, Case{7, 7, 3}, Case{3, 2, 2}, Case{-1, 3, 0}}) {
    Win(1);
    dialog->starSounds.resize(sounds);
    // The log runs on from case to case, so only the increase since this point counts.
    const int before = TimesLogged("StartGlowing EndLevelStar");
    dialog->StartCounting(10, 0, 0, earned);
    Wait(4);
    EXPECT_EQ(TimesLogged("StartGlowing EndLevelStar") - before, lit);
    EXPECT_TRUE(Driver::Reachable("ContinueButton"));
  }
}

TEST_F(EndLevelDialogTest, AnEqualScoreIsNoNewBestAndOneBelowTheMinimumOffersOnlyARestart) {
  Win(3);
  // One more than the score of 30, so the level counts as not passed.
  dialog->minimumScoreToContinue = 31;
  dialog->StartCounting(30, 30, 0, 0);
  // The best score must stay blank while the count is running; it appears only after the wait.
  Frames(3);
  EXPECT_EQ(ChildText(dialog->Object(), "BestScore"), "");
  Wait(2);
  EXPECT_TRUE(Shows("BEST: 30"));
  EXPECT_FALSE(Shows("Level clear!") || Shows("New best score!") || FindObject("ContinueButton"));
  // With no Continue button, Return goes to the restart: the old dialog is destroyed and the same
  // level opens again.
  Keys({Key::Return});
  EXPECT_FALSE(dialog);
  EXPECT_EQ(Scenes::ActiveName(), "Level3");
}

}  // namespace
}  // namespace zorva
