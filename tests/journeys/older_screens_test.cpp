/*
 * Drives the older screens by taps, keys, stick and drags, and checks which scene, dialog or page
 * they lead to, where the focus is and what the store keeps. LevelBoardJourney adds helpers for
 * the level board and runs its tests twice, once from the title and once from the category list.
 * Where a screen depends on progress, a test writes that progress before the screen opens, so the
 * screen comes up with it. Slides and dialogs take time, so waits stand between most presses and
 * the checks on what they brought.
 */
#include "support/older_screens_test.h"

#include "ads/ad_mob_controller.h"
#include "content/older/kit/scenery.h"
#include "foundation/game_manager.h"
#include "foundation/sound/music_manager.h"
#include "foundation/sound/sound_fx_manager.h"
#include "foundation/sound/sound_settings.h"
#include "foundation/zorv_game_level_manager.h"
#include "levelselect/list_items.h"
#include "platform/canvas/controls.h"
#include "platform/device.h"
#include "platform/graphics/camera.h"
#include "platform/input.h"
#include "screens/bars/slider_bar.h"
#include "screens/dialogs/canvas_dialogs.h"
#include "screens/dialogs/generic_dialog_controller.h"
#include "screens/menu_sounds.h"
#include "screens/menus/options_board_controller.h"
#include "screens/menus/screen_ui_manager.h"
#include "screens/menus/ui_events.h"
#include "screens/navigation/button_controller.h"
#include "screens/navigation/scrolling_plane.h"
#include "services/consent/policy_link.h"
#include "support/online_test.h"

namespace zorva {
namespace {

using OlderScreensJourney = OlderScreensTest;

// Works just in scenes whose buttons belong to the ScreenController. The level board keeps its
// focus in a controller of its own, which BoardFocus reads.
std::string Focused() {
  return FindObject("ScreenController")->GetComponent<ButtonController>()->activeButton->Name();
}

TEST_F(OlderScreensJourney, FromTheMapThroughALevelAndItsCountToTheNext) {
  Open("WorldMapScene");
  Tap("1");
  AwaitScene("Level1");
  Click("CloseButton");
  TakeEveryPlank();

  // The score is counted up on screen after the level ends, so the test waits for the closing line
  // before it compares numbers or looks for the three stars.
  ASSERT_TRUE(driver->WaitUntil([] { return Shows("New best score!"); }));
  const int score = LevelManager::GetBestScore(1);
  EXPECT_TRUE(Shows(std::to_string(score)));
  EXPECT_EQ(TimesLogged("StartGlowing EndLevelStar"), 3);
  Tap("ContinueButton");
  AwaitScene("Level2");
  Frames(5);
  EXPECT_FALSE(GenericDialogController::isDialogVisible) << "the tutorial shows once";

  Tap("MapButton");
  AwaitScene("WorldMapScene");
  Frames(2);
  EXPECT_EQ(ChildText(*FindObject("1"), "ScoreText"), std::to_string(score));
  EXPECT_TRUE(FindObject("1")->FindChild("Stars/EndLevelStar3")->IsActive());
  EXPECT_FALSE(FindObject("2")->FindChild("LockIcon")->IsActive());
  EXPECT_TRUE(Shows("15 carrots"));
}

TEST_F(OlderScreensJourney, AVideoEarnsTheCoinsThatBuyALevel) {
  Open("WorldMapScene");
  // Level 2 asks for its price only once level 1 is beaten; otherwise the answer is that the
  // previous level must be finished first.
  LevelManager::SetBeaten(1);
  Click("2");
  EXPECT_TRUE(Shows("Need 5 carrots to unlock.\n\nPlay earlier levels\nto get more carrots."));
  Click("OkButton");

  Click("VideoButton");
  Click("YesButton");
  ASSERT_TRUE(driver->WaitUntil([] { return Shows("You received 25 carrots"); }));
  Click("OkButton");
  Tap("2");
  AwaitScene("Level2");
  // The video's 25 less the 5 that level 2 costs leaves 20, so the price was taken exactly once.
  EXPECT_EQ(LevelManager::GetAvailableCoins(), 20);
  EXPECT_EQ(Store::GetInt("lastUnlockedLevelNumber"), 2);
}

TEST_F(OlderScreensJourney, KeysAloneLeadFromTheMapThroughALevelToTheTitle) {
  Open("WorldMapScene");
  Keys({Key::Right, Key::Down});
  EXPECT_EQ(Focused(), "12");
  Keys({Key::Return});
  EXPECT_TRUE(Shows("You must finish the\nprevious level before\nyou can unlock this."));
  // Return dismisses the message, and Left and Up then lead from level 12 to the back button.
  Keys({Key::Return, Key::Left, Key::Up});
  EXPECT_EQ(Focused(), "BackButton");
  Keys({Key::Down, Key::Return});
  AwaitScene("Level1");
  Frames(5);

  // The tutorial, the pause board, and the sound switch in the options.
  Keys({Key::Return, Key::F1, Key::Return, Key::Escape, Key::Up, Key::Left, Key::Return, Key::Pad1});
  EXPECT_EQ(Store::GetString("soundIsOn"), "false");

  // The last two presses come during the count, and must not be saved up for the buttons.
  Keys({Key::Pad0, Key::Pad0, Key::Pad0, Key::Return, Key::Return});
  // Had the two early presses been kept, they would have pressed a button by now and left the
  // level, so still being in Level1 is the proof.
  Wait(5);
  ASSERT_EQ(Scenes::ActiveName(), "Level1");
  EXPECT_TRUE(LevelManager::IsBeaten(1));
  Keys({Key::Down, Key::Right, Key::Return});
  AwaitScene("TitleScene");
}

TEST_F(OlderScreensJourney, AStickScrollsTheLevelListToItsEnd) {
  Open("WinGameScene");
  // Stored before the list scene opens, so that the list comes up with level 22 already unlocked.
  LevelManager::SetUnlocked(22);
  Open("LevelListScene");
  // A stick event holds until the next one, so this single post scrolls for the whole three
  // seconds, and the zero event below lets go.
  Input::Post(StickEvent{{0, -1}});
  Wait(3);
  Input::Post(StickEvent{{0, 0}});
  EXPECT_TRUE(Driver::Reachable("22"));
  EXPECT_FALSE(Driver::Reachable("1"));
  // Pad0 presses whatever has the focus, so the focus must have travelled to level 22 together
  // with the list.
  Keys({Key::Pad0});
  AwaitScene("Level22");
}

TEST_F(OlderScreensJourney, TheTitlesOwnBoardRefusesALockedLevelAndStartsAnOpenOne) {
  Open("BoardTitleScene");
  ZorvGameLevelManager::SetIsFirstGameToFalse();
  ZorvGameLevelManager::SetUnlocked("STAGE1", 2);
  // Left by a longer list.
  Store::SetFloat(ScrollingPlane::kPositionKey, 500);
  Click("PlayButton");
  // The stored position lies beyond the end of this list, so the board has to bring it back into
  // range for the last level to be within reach.
  EXPECT_TRUE(
      Driver::Reachable("Level" + std::to_string(GameManager::instance->GetNumberOfLevels("STAGE1"))));
  Click("HomeButton");

  // Back to the start of the list, which also makes the check at the end meaningful: a position
  // other than 0 can then come only from the board.
  Store::SetFloat(ScrollingPlane::kPositionKey, 0);
  Click("PlayButton");
  // Level 3 is still locked and answers with a dialog that has to be closed before level 2 can be
  // tapped.
  Click("Level3");
  Click("OkButton");
  Tap("Level2");
  AwaitScene("LevelScene");
  EXPECT_EQ(GameManager::instance->currentLevel->Number(), 2);
  EXPECT_NE(Store::GetFloat(ScrollingPlane::kPositionKey), 0);
}

TEST_F(OlderScreensJourney, TheCategoryListShowsHowMuchOfEachStageIsWonAndOpensTheBoardOnIt) {
  Open("WinGameScene");
  for (int number = 1; number <= 3; ++number) {
    // A stored best time is what makes a level count as won. Three wins must read as 5.00%, which
    // fits a stage of 60 levels.
    ZorvGameLevelManager::SetBestTimeInSeconds("STAGE2", number, 20);
  }
  for (int number = 1; number <= GameManager::instance->GetNumberOfLevels("STAGE3"); ++number) {
    ZorvGameLevelManager::SetBestTimeInSeconds("STAGE3", number, 20);
  }
  Open("CategoryListScene");
  struct Row {
    std::string category, won;
    bool completed;
  };
  const std::vector<Row> expected{
      {"STAGE1", "0.00%", false}, {"STAGE2", "5.00%", false}, {"STAGE3", "100.00%", true}};
  const auto rows = FindComponents<CategoryListItem>();
  ASSERT_EQ(rows.size(), expected.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->categoryText->text, expected[i].category);
    EXPECT_EQ(rows[i]->infoText->text, expected[i].won) << expected[i].category;
    EXPECT_EQ(rows[i]->completedImage->Object().IsActive(), expected[i].completed) << expected[i].category;
  }

  // Rows stand in the order of `expected`, so index 1 is STAGE2. The board needs the wait that
  // follows to slide in before its first level can be tapped.
  driver->Tap(*Driver::TapPoint(rows[1]->Object()));
  Wait(0.6f);
  Tap("Level1");
  AwaitScene("LevelScene");
  EXPECT_EQ(GameManager::instance->currentLevel->category, "STAGE2");
  EXPECT_EQ(GameManager::instance->currentLevel->Number(), 1);
}

TEST_F(OlderScreensJourney, TheWinningScreensLinksRateTheGameAndShowThePrivacyPage) {
  Open("WinGameScene");
  // Links go to a recorder in place of the real opener, so the test can read the address without
  // leaving the game.
  auto& opener = UrlOpener::ReplaceWith<RecordingOpener>();
  Click("RateButton");
  EXPECT_EQ(Store::GetString("rate_dialog_player_has_rated"), "yes");
  EXPECT_THAT(opener.opened, testing::ElementsAre(testing::StartsWith("market://details?id=")));

  Click("PrivacyButton");
  EXPECT_THAT(PolicyLink::urlToLoad, testing::HasSubstr("policy.html?app="));
  // The privacy page lies over the game rather than replacing the scene, so once it is closed the
  // same button must be within reach again.
  EXPECT_TRUE(Device::IsCovered());
  Tap("BrowserBackButton");
  EXPECT_FALSE(Device::IsCovered());
  EXPECT_TRUE(Driver::Reachable("PrivacyButton"));
}

TEST_F(OlderScreensJourney, TheLevelBoardsOptionsSetTheVolumesAndOfferTheReset) {
  Open("BoardTitleScene");
  ZorvGameLevelManager::SetIsFirstGameToFalse();
  Click("PlayButton");
  Click("OptionsButton");
  Wait(1);
  EXPECT_FALSE(Driver::Reachable("RestartButton")) << "a board outside a level has no restart";

  // Both bars start at the volumes, and the music's thumb is dragged to the end of its bar.
  const SceneObject& music = *FindObject("MusicVolume");
  // The bar counts from 0 to 100 where the volume runs from 0 to 1, so a volume of 0.6 is a bar
  // value of 60.
  EXPECT_EQ(music.GetComponent<SliderBar>()->value, RoundToInt(100 * menu_sounds::MusicVolume()));
  EXPECT_EQ(FindObject("SoundVolume")->GetComponent<SliderBar>()->value, 100);
  // Drags are given in screen points, so the end of the bar, 6 world units to the right of its
  // position, is first converted by the main camera.
  const Vec3 end = Camera::Main()->WorldToScreenPoint(music.Position() + 6.0f * kRight);
  driver->Drag(*Driver::TapPoint(*music.FindChild("Thumb")), Vec2(end));
  Frames(2);
  EXPECT_FLOAT_EQ(Store::GetFloat(kMusicVolumeKey), 1);
  EXPECT_FLOAT_EQ(menu_sounds::MusicVolume(), 1);

  Click("ResetGameButton");
  EXPECT_TRUE(UIEvents::instance->resetGameConfirmDialog->GetComponent<ConfirmDialog>()->isVisible);
  // Refusing the reset closes just the question; the options stay open and are closed by their own
  // button next.
  Click("NoButton");
  Click("CloseOptionsDialogButton");
  Wait(1);
  EXPECT_FALSE(Driver::Reachable("CloseOptionsDialogButton"));
  EXPECT_TRUE(Driver::Reachable("OptionsButton"));
}

TEST_F(OlderScreensJourney, TheKeysReachTheLevelBoardsOptionsFromTheLastTileOfTheFirstRow) {
  Open("WinGameScene");
  ZorvGameLevelManager::SetIsFirstGameToFalse();
  // `owner` is the object whose ButtonController holds the focus, `exit` the button at the other
  // end of the bar from the gear, and `shown` a control that is within reach only while the
  // options are open.
  const struct {
    std::string scene, owner, exit;
    std::string_view shown;
  } boards[] = {{"BoardTitleScene", "LevelSelectBoard", "HomeButton", "CloseOptionsDialogButton"},
                {"LevelListScene", "ScreenController", "BackButton", "MusicSlider"}};
  for (const auto& board : boards) {
    SCOPED_TRACE(board.scene);
    Open(board.scene);
    // The title keeps its board hidden until Play is pressed, while the list scene shows its
    // levels at once.
    if (board.scene == "BoardTitleScene") Click("PlayButton");
    const auto focused = [&] {
      return FindObject(board.owner)->GetComponent<ButtonController>()->activeButton->Name();
    };
    // The first key shows the focus on the first tile; two more lead along the row, and up to the gear.
    Keys({Key::Right, Key::Right, Key::Right, Key::Up});
    ASSERT_EQ(focused(), "OptionsButton");
    // Along the bar and back.
    Keys({Key::Left});
    EXPECT_EQ(focused(), board.exit);
    Keys({Key::Right});
    EXPECT_EQ(focused(), "OptionsButton");
    Keys({Key::Return});
    Wait(0.5f);
    EXPECT_TRUE(Driver::Reachable(board.shown));
  }
}

/// The title's own level board, opened from the title's Play or from the category list's first row.
class LevelBoardJourney : public OlderScreensJourney, public testing::WithParamInterface<std::string> {
 protected:
  // The first-game flag is cleared from another scene, before the one under test opens. A failed
  // ASSERT here ends this helper but not the test that called it.
  void OpenBoard() {
    Open("WinGameScene");
    ZorvGameLevelManager::SetIsFirstGameToFalse();
    Open(GetParam());
    if (GetParam() == "BoardTitleScene") {
      Click("PlayButton");
    } else {
      driver->Tap(*Driver::TapPoint(FindComponents<CategoryListItem>().front()->Object()));
      Wait(0.6f);
    }
    ASSERT_TRUE(Driver::Reachable("Level1"));
  }

  static const OptionsBoardController& Options() { return *FindComponent<OptionsBoardController>(); }
  static std::string BoardFocus() {
    return FindObject("LevelSelectBoard")->GetComponent<ButtonController>()->activeButton->Name();
  }
  static bool IsOpen(const Ref<SceneObject>& dialog) {
    return dialog->GetComponent<ConfirmDialog>()->isVisible;
  }
};

INSTANTIATE_TEST_SUITE_P(OlderScreens, LevelBoardJourney,
                         testing::Values("BoardTitleScene", "CategoryListScene"));

TEST_P(LevelBoardJourney, TheKeysStayInsideTheOpenOptionsAndComeBackToTheGear) {
  OpenBoard();
  using enum Key;
  Keys({Right, Right, Right, Up, Return});
  ASSERT_TRUE(Options().IsVisible());
  constexpr std::array kArrows{Up, Down, Left, Right};
  // Three presses of four arrows make 4 * 4 * 4 = 64 paths, and the path number holds them as
  // base-4 digits, lowest first. Path 27 gives 3, 2 and 1, which is Right, Left, Down. The last
  // digit needs no remainder, since 63 / 16 is 3.
  for (int path = 0; path < 64; ++path) {
    const std::array keys{kArrows[path % 4], kArrows[path / 4 % 4], kArrows[path / 16]};
    SCOPED_TRACE(fmt::format("path {}: {} {} {}", path, NameOf(keys[0]), NameOf(keys[1]), NameOf(keys[2])));
    for (const Key key : keys) {
      driver->Press(key);
      Frames(2);
    }
    Keys({Return});
    ASSERT_EQ(Scenes::ActiveName(), GetParam()) << "no level starts";
    ASSERT_FALSE(IsOpen(UIEvents::instance->cantPlayLevelDialog));
    // Whatever the path, the focus must have stayed on a button of the options, so Return has just
    // two permitted results: the reset question, or closed options.
    const bool asked = IsOpen(UIEvents::instance->resetGameConfirmDialog);
    ASSERT_TRUE(asked || !Options().IsVisible())
        << "Return either asks about the reset or closes the options";
    // Both branches lead back to open options, because the next path starts from there. Escape
    // takes away the question alone, and Return on the gear opens the options anew.
    if (asked) {
      Keys({Escape});
      ASSERT_FALSE(IsOpen(UIEvents::instance->resetGameConfirmDialog));
    } else {
      ASSERT_EQ(BoardFocus(), "OptionsButton");
      Keys({Return});
    }
    ASSERT_TRUE(Options().IsVisible());
  }
}

TEST_P(LevelBoardJourney, EscapeClosesTheOptionsBeforeTheBoardEvenInAResizedWindow) {
  OpenBoard();
  Click("OptionsButton");
  // Comes straight after the click, so the options have to find their place in the new window
  // shape as well.
  driver->Resize({1280, 720});
  Wait(1);
  ASSERT_TRUE(Driver::Reachable("CloseOptionsDialogButton"));

  Keys({Key::Escape});
  Wait(0.5f);
  EXPECT_FALSE(Options().IsVisible());
  EXPECT_FALSE(Driver::Reachable("CloseOptionsDialogButton"));
  EXPECT_TRUE(Driver::Reachable("Level1")) << "the board is still there";
  EXPECT_EQ(BoardFocus(), "OptionsButton");

  // With the options gone, the second Escape closes the board. It must stop there and uncover the
  // screen the board was opened from, not quit the app.
  Keys({Key::Escape});
  Wait(0.5f);
  EXPECT_FALSE(Driver::Reachable("Level1"));
  EXPECT_FALSE(Driver::Reachable("ResetGameButton"));
  EXPECT_TRUE(Driver::Reachable(GetParam() == "BoardTitleScene" ? "PlayButton" : "CategoryRow"));
  EXPECT_FALSE(Device::IsQuitting());
}

TEST_P(LevelBoardJourney, TheOptionsResetTheGameOnceThePlayerSaysYes) {
  OpenBoard();
  // The reset has to clear the progress but spare this consent entry, so it is stored beforehand
  // and read again at the end.
  Store::SetString("GDPR_npa", "npa");
  ZorvGameLevelManager::SetUnlocked("STAGE1", 2);
  Click("OptionsButton");
  Wait(0.5f);
  Click("ResetGameButton");
  ASSERT_TRUE(IsOpen(UIEvents::instance->resetGameConfirmDialog));
  Click("NoButton");
  EXPECT_TRUE(ZorvGameLevelManager::IsUnlocked("STAGE1", 2));

  // Gives the refused question time to go before the reset is pressed again.
  Wait(0.5f);
  Click("ResetGameButton");
  Tap("YesButton");
  AwaitScene("TitleScene");
  EXPECT_FALSE(ZorvGameLevelManager::IsUnlocked("STAGE1", 2));
  EXPECT_EQ(Store::GetString("GDPR_npa"), "npa");
}

TEST_P(LevelBoardJourney, APressThatTheRunningSlideRefusesChangesNothing) {
  // "In" taps the way to the board, the title's Play or the list's first row; "Keys in" goes there by keys.
  const bool onTitle = GetParam() == "BoardTitleScene";
  const std::string in = onTitle ? "PlayButton" : "CategoryRow";
  const std::vector<std::string> keysIn = onTitle ? std::vector<std::string>{"Down", "Return"}
                                                  : std::vector<std::string>{"Down", "Down", "Return"};
  // Frames enough for a slide to finish. The shorter waits in the table, such as 1, 2 or 8 frames,
  // put the next press in the middle of a slide.
  constexpr int kSettle = 30;
  const std::vector<std::string> title{"title"}, board{"blank_screen", "board"};
  // Each press names a control or a key and the frames to run after it. `shows` lists the pages
  // that must be left at the end, and `onTitleOnly` marks the cases whose buttons are found on the
  // title alone. In the second case, home is pressed and Play or the row follows 8 frames later,
  // while the board is still leaving; that press must be lost, so the title remains.
  const struct {
    std::string_view what;
    std::vector<QuickPress> presses;
    std::vector<std::string> shows;
    bool onTitleOnly = false;
  } cases[] = {
      {"home while the board comes", {{"In", 2}, {"HomeButton", kSettle}}, board},
      {"in while the board goes", {{"In", kSettle}, {"HomeButton", 8}, {"In", kSettle}}, title},
      {"Return twice on home",
       {{"Keys in", kSettle},
        {"Right", 3},
        {"Right", 3},
        {"Right", 3},
        {"Up", 3},
        {"Left", 3},
        {"Return", 6},
        {"Return", kSettle}},
       title},
      {"the options, then home", {{"In", kSettle}, {"OptionsButton", 1}, {"HomeButton", kSettle}}, title},
      {"play while the help goes",
       {{"HelpButton", kSettle}, {"BackButton", 1}, {"PlayButton", kSettle}},
       title,
       true},
      {"play while the options go",
       {{"OptionsButton", kSettle}, {"BackButton", 1}, {"PlayButton", kSettle}},
       title,
       true},
  };
  // A name that belongs to a key is pressed as one; anything else is looked up as a control and
  // tapped.
  const auto press = [&](const std::string& what) {
    if (const std::optional<Key> key = KeyNamed(what)) return driver->Press(*key);
    // The control must be within reach even in the middle of a slide. The press is meant to arrive
    // and be refused, not to miss.
    const Ref<SceneObject> control = Driver::Reachable(what == "In" ? in : what);
    ASSERT_TRUE(control) << what << " is out of reach";
    driver->Tap(*Driver::TapPoint(*control));
  };

  Open("WinGameScene");
  ZorvGameLevelManager::SetIsFirstGameToFalse();
  for (const auto& quick : cases) {
    if (quick.onTitleOnly && !onTitle) continue;
    SCOPED_TRACE(quick.what);
    Open(GetParam());
    for (const auto& [what, framesAfter] : quick.presses) {
      // "Keys in" unfolds into several keys, each given time to settle, so that only the presses
      // after it are quick. Any other entry stands for itself.
      for (const std::string& each : what == "Keys in" ? keysIn : std::vector{what}) {
        press(each);
        if (what == "Keys in") Frames(kSettle);
      }
      Frames(framesAfter);
    }
    Wait(1);
    EXPECT_EQ(PagesShown(), quick.shows);
    // The expected pages decide the banner too: it is wanted exactly when the title is what
    // remains.
    EXPECT_EQ(AdMobController::isBannerSetToVisibleByApp, quick.shows == title)
        << "the banner stays off the board";
  }
}

TEST_F(OlderScreensJourney, EscapeOnTheCategoryListLeadsToTheTitleAndTheAppGoesOn) {
  Open("CategoryListScene");
  Keys({Key::Escape});
  AwaitScene("TitleScene");
  EXPECT_FALSE(Device::IsQuitting());
}

TEST_F(OlderScreensJourney, EscapeClosesAnOpenOptionsDialogBeforeItLeavesTheScene) {
  const struct {
    std::string scene;
    std::string_view shown;
  } scenes[] = {{"LevelListScene", "MusicSlider"}, {"HudScene", "CloseButton"}};
  for (const auto& options : scenes) {
    SCOPED_TRACE(options.scene);
    Open(options.scene);
    Tap("OptionsButton");
    Wait(1);
    ASSERT_TRUE(Driver::Reachable(options.shown));
    // The first Escape may close the dialog only, leaving the scene active and time running at its
    // normal rate; the second one leaves for the title.
    Keys({Key::Escape});
    Wait(0.5f);
    EXPECT_EQ(Scenes::ActiveName(), options.scene);
    EXPECT_FALSE(Driver::Reachable(options.shown));
    EXPECT_EQ(Time::Scale(), 1) << "the scene goes on";
    Keys({Key::Escape});
    AwaitScene("TitleScene");
  }
}

TEST_F(OlderScreensJourney, OnlyTheOpenDialogShowsWhereTheKeysAre) {
  using enum Key;
  const auto ringOn = [](const Ref<GenericButton>& button) { return button->highlighter->IsActive(); };
  // A dialog on the canvas, and one of collider buttons.
  const struct {
    std::string scene;
    std::string_view shown;
  } scenes[] = {{"LevelListScene", "MusicSlider"}, {"HudScene", "CloseButton"}};
  for (const auto& options : scenes) {
    SCOPED_TRACE(options.scene);
    Open(options.scene);
    // Moves the focus to the gear with keys, because the ring must be visible before the test can
    // show that a dialog hides it.
    Keys({Right, Right, Right, Up});
    const auto screen = FindObject("ScreenController")->GetComponent<ButtonController>();
    ASSERT_TRUE(ringOn(screen->activeButton));
    Tap("OptionsButton");
    Wait(1);
    ASSERT_TRUE(Driver::Reachable(options.shown));
    EXPECT_FALSE(std::ranges::any_of(screen->listOfButtons, ringOn))
        << "the screen's ring stays under the veil";
    Keys({Escape});
    ASSERT_FALSE(Driver::Reachable(options.shown));
    // The ring is not looked for right after the dialog closes: it returns with the next key
    // press, whichever button that press leads to.
    driver->Press(Down);
    Frames(2);
    EXPECT_TRUE(std::ranges::any_of(screen->listOfButtons, ringOn)) << "and comes back with the keys";
  }
}

TEST_F(OlderScreensJourney, TheCanvasOptionsStartAtTheVolumesAndSendWhatTheirSlidersSet) {
  Open("WinGameScene");
  for (const std::string scene : {"LevelListScene", "TitleScene"}) {
    SCOPED_TRACE(scene);
    // Set anew for each scene, since the previous round dragged both to 0. The two values differ
    // so that sliders wired to the wrong volume would be noticed.
    MusicManager::GetInstance()->SetGlobalVolume(0.6f);
    SoundFxManager::mInstance->SetGlobalVolume(0.3f);
    Open(scene);
    Tap("OptionsButton");
    Wait(0.5f);
    ASSERT_TRUE(Driver::Reachable("MusicSlider"));
    EXPECT_FLOAT_EQ(FindObject("MusicSlider")->GetComponent<Slider>()->Value(), 0.6f);
    EXPECT_FLOAT_EQ(FindObject("EffectsSlider")->GetComponent<Slider>()->Value(), 0.3f);

    for (const char* slider : {"MusicSlider", "EffectsSlider"}) {
      const Vec2 middle = *Driver::TapPoint(*FindObject(slider));
      // 250 points to the left of the middle must be enough to bring the slider to its lowest
      // value.
      driver->Drag(middle, middle - Vec2(250, 0));
    }
    // The default of 1 makes a missing entry fail, so reading 0 proves that the slider's value was
    // stored.
    EXPECT_EQ(Store::GetFloat(kMusicVolumeKey, 1), 0);
    EXPECT_EQ(menu_sounds::MusicVolume(), 0);
    EXPECT_EQ(Store::GetFloat(kSoundVolumeKey, 1), 0);
    EXPECT_EQ(menu_sounds::SoundVolume(), 0);
    Tap(scene == "TitleScene" ? "BackButton" : "DoneButton");
    Wait(0.5f);
    EXPECT_FALSE(Driver::Reachable("MusicSlider"));
  }
}

TEST_F(OlderScreensJourney, AGameOfPegsEndsInItsDialogAndCountsForItsDifficulty) {
  Open("CardTableScene");
  Click("Hard");
  Tap("Crowns");
  AwaitScene("PegScene");
  Frames(2);
  EXPECT_EQ(LevelManager::cardSetName, "Crowns");

  const auto holes = FindObject("Card")->GetComponentsInChildren<GenericButton>();
  // Taps the holes in turn, with no plan, and starts over after the last one until the closing
  // dialog appears. Such a game need not be won; it only has to end within 500 taps.
  for (size_t tap = 0; tap < 500 && !GenericDialogController::isDialogVisible; ++tap) {
    driver->Tap(*Driver::TapPoint(holes[tap % holes.size()]->Object()));
    Wait(0.25f);
  }
  Keys({Key::Return});
  AwaitScene("CardTableScene");
  Frames(3);
  // One finished game must count as one play, and under the difficulty picked at the start.
  EXPECT_EQ(ChildText(*FindObject("HardRecord"), "RatioText"), "1 PLAY");
}

TEST_F(OlderScreensJourney, AWideWindowShowsThePagedScreensFirstPageAloneInTheColumn) {
  for (const Vec2i size : {Vec2i(1280, 720), Vec2i(2560, 1080)}) {
    for (const char* scene : {"HelpScene", "WorldMapScene"}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", scene, size.x, size.y));
      Open(scene);
      driver->Resize(size);
      Wait(1.5f);
      // Without the sky, nothing but the background may show beside the page.
      FindObject("Sky")->SetActive(false);
      const Camera& camera = *Camera::Main();
      const Bitmap view = camera.Render();
      // The page is centred on x = 0, so half its width to either side gives its edges, converted
      // to pixels for this window size.
      const float left = camera.WorldToScreenPoint({-content::older::kPage.x / 2, 0, 0}).x;
      const float right = camera.WorldToScreenPoint({content::older::kPage.x / 2, 0, 0}).x;
      const Color32 background = Color32::From(camera.backgroundColor);
      int besidePage = 0;
      // Every second pixel of every second row is enough to find a stray object and keeps the
      // search short.
      for (int y = 0; y < view.size.y; y += 2) {
        for (int x = 0; x < view.size.x; x += 2) {
          // A pixel of slack on each side leaves out those that the page's edge cuts through,
          // where colours may mix.
          const bool beside = float(x) < left - 1 || float(x) > right + 1;
          besidePage += beside && view.At(x, y) != background;
        }
      }
      EXPECT_EQ(besidePage, 0);
    }
    // The map is the last scene of the inner loop, so these levels are looked up there: 1 on the
    // first page, 11 on a page that must not be tappable beside it.
    EXPECT_TRUE(Driver::TapPoint(*FindObject("1")));
    EXPECT_FALSE(Driver::TapPoint(*FindObject("11"))) << "a level beside the page";
  }
}

TEST_F(OlderScreensJourney, EverySceneRunsInBothShapesAndHasAWayOut) {
  struct Exit {
    std::string scene, button, leadsTo;
  };
  const std::vector<Exit> exits{
      {"WorldMapScene", "BackButton", "TitleScene"},  {"Level24", "MapButton", "WorldMapScene"},
      {"Level1", "BackButton", "TitleScene"},         {"GameWonScene", "BackButton", "TitleScene"},
      {"WinGameScene", "BackButton", "TitleScene"},   {"HelpScene", "BackButton", "TitleScene"},
      {"LevelListScene", "BackButton", "TitleScene"}, {"CategoryListScene", "BackButton", "TitleScene"},
      {"CardTableScene", "BackButton", "TitleScene"}, {"PegScene", "BackButton", "CardTableScene"},
      {"HudScene", "BackButton", "TitleScene"}};
  // Every level is opened once; the way out is then tried for the first and for level 24 only.
  for (int number = 1; number <= LevelManager::numberOfLevels; ++number) OpenLevel(number);
  // A tall window and a wide one. The resize comes after the scene has opened, so the exit button
  // must still be within reach in the changed layout.
  for (const Vec2i size : {Vec2i(450, 1000), Vec2i(1280, 720)}) {
    for (const Exit& exit : exits) {
      SCOPED_TRACE(exit.scene);
      Open(exit.scene);
      driver->Resize(size);
      Tap(exit.button);
      AwaitScene(exit.leadsTo);
    }
  }
}

}  // namespace
}  // namespace zorva
