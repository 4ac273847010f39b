/*
 * Drives the title scene and the pages, levels and choices reached from it, by taps and by keys
 * alone. A test opens a scene through the fixture, acts through the driver and reads the outcome
 * from the active scene, the focused control or the Store. Steps are separated by waits, since
 * scene changes and opening pages take time to end. Two tests put the consent in the Store before
 * a bare Start(), which then leads straight on to the title; where it is not stored, the consent
 * has to be given first.
 */
#include "ads/generic_game_settings.h"
#include "foundation/game_manager.h"
#include "foundation/zorv_game_level_manager.h"
#include "platform/canvas.h"
#include "platform/device.h"
#include "platform/store.h"
#include "screens/startup/loading_screen_controller.h"
#include "screens/startup/splash.h"
#include "support/game_test.h"

namespace zorva {
namespace {

class TitleTest : public GameTest {
 protected:
  void OpenTitle() {
    Start("TitleScene");
    Frames(3);
  }
  /// Presses each key, and gives what it starts the time to end.
  void Keys(std::initializer_list<Key> keys) {
    for (const Key key : keys) {
      driver->Press(key);
      Wait(0.5f);
    }
  }
  /// Walks the focus to the control, first one way and then to the left, and presses Return on it.
  void Choose(std::string_view name, Key firstWay) {
    // Limits the walk to six presses each way, so a control that can't be reached fails the
    // assertion below instead of looping forever.
    constexpr int kMostSteps = 6;
    Wait(1);
    // The second way starts from where the first one ended. If the first way already found the
    // control, the walk to the left takes no step.
    for (const Key way : {firstWay, Key::Left}) {
      for (int step = 0; step < kMostSteps && Focused() != name; ++step) driver->Press(way);
    }
    // A failed assertion returns from this helper only: Return is not pressed, but the calling
    // test goes on.
    ASSERT_EQ(Focused(), name);
    driver->Press(Key::Return);
  }

  // Gives an empty name when nothing has the focus, so callers can compare without a null check.
  static std::string Focused() { return EventSystem::Focused() ? EventSystem::Focused()->Name() : ""; }
};

TEST_F(TitleTest, AStartIsCountedAndReachesTheTitleAfterASecond) {
  OpenTitle();
  Store::SetString("GDPR_npa", "npa");
  Start();
  // Just short of the full second, so a start that leaves the first scene too early is noticed.
  Wait(0.9f);
  EXPECT_EQ(Scenes::ActiveName(), "FirstScene");
  AwaitScene("TitleScene");
  EXPECT_EQ(Store::GetInt("appOpen"), 1);
  EXPECT_FALSE(FindObject("StatButton"));
}

TEST_F(TitleTest, TheSplashCoverOutlivesTheFirstSceneHiddenAndTheTitleTakesItAwayOnReturning) {
  OpenTitle();
  Store::SetString("GDPR_npa", "npa");
  Start();
  AwaitScene("TitleScene");
  const Ref<WuxSplashScreen> cover = WuxSplashScreen::GetInstance();
  ASSERT_TRUE(cover);
  EXPECT_FALSE(cover->screen->IsActive());

  // As over an app-open ad.
  GenericGameSettings::instance->allowAppOpenAds = true;
  cover->screen->SetActive(true);
  // The cover was shown by hand just above, so finding it hidden afterwards shows that the return
  // from the background did it. Frames run on both sides so that each change of state is seen by
  // the game.
  game->Platform().SetInBackground(true);
  Frames(2);
  game->Platform().SetInBackground(false);
  Frames(2);
  EXPECT_FALSE(cover->screen->IsActive());
}

TEST_F(TitleTest, TheSplashSceneLeadsToTheTitle) {
  Start("SplashScene");
  Frames(2);
  EXPECT_TRUE(FindObject("Logo"));
  // The logo stays for two seconds.
  Wait(1.75f - Time::SinceSceneLoad());
  // The wait is measured from the scene load and ends at 1.75 seconds. The half second allowed
  // next ends at 2.25, so the change must come within a quarter of a second of the two seconds.
  EXPECT_EQ(Scenes::ActiveName(), "SplashScene");
  EXPECT_TRUE(driver->WaitUntil([] { return Scenes::ActiveName() == "TitleScene"; }, 0.5f));
}

TEST_F(TitleTest, TheFirstPlayStartsTheFirstLevelEvenOnADoubleTapAndTheSecondOffersAChoice) {
  OpenTitle();
  // The point is looked up once, before the first tap, so the second tap lands on the same spot
  // whatever the first has set off.
  const Vec2 play = *Driver::TapPoint(*FindObject("PlayButton"));
  driver->Tap(play);
  driver->Tap(play);
  AwaitScene("LevelScene");
  EXPECT_EQ(GameManager::instance->currentLevel->category, "STAGE1");
  EXPECT_EQ(GameManager::instance->currentLevel->Number(), 1);
  // An empty name shows that the first play went to the level without naming a target for the
  // loading scene, unlike the second play below.
  EXPECT_EQ(LoadingScreenController::nextSceneName, "");

  OpenTitle();
  Tap("PlayButton");
  AwaitScene("LoadingScene");
  EXPECT_EQ(LoadingScreenController::nextSceneName, "LevelSelectScene");
}

TEST_F(TitleTest, AFingerStartsTheEndlessTower) {
  OpenTitle();
  driver->UseTouch(true);
  Tap("InfiniteModeButton");
  AwaitScene("LevelScene");
  EXPECT_TRUE(GameManager::instance->isInfiniteMode);
}

TEST_F(TitleTest, AResetKeepsExactlyTheConsentAndTheCountOfStarts) {
  OpenTitle();
  Store::SetString("GDPR_npa", "npa");
  // A count that this test's own start could not reach, so finding seven again means that the
  // value was kept and not counted anew.
  Store::SetInt("appOpen", 7);
  ZorvGameLevelManager::SetUnlocked("STAGE1", 2);
  // Answers No first: declining must leave the unlocked level in place.
  for (const char* name : {"OptionsButton", "MusicSlider", "ResetGameButton", "NoButton"}) Tap(name);
  EXPECT_TRUE(ZorvGameLevelManager::IsUnlocked("STAGE1", 2));

  Tap("ResetGameButton");
  Tap("YesButton");
  AwaitScene("LoadingScene");
  AwaitScene("TitleScene");
  // Gives the title a second to write whatever it stores on arrival, so that the exact list of
  // keys below covers that too.
  Wait(1);
  EXPECT_THAT(Store::Keys(), testing::UnorderedElementsAre("GDPR_npa", "appOpen"));
  EXPECT_EQ(Store::GetString("GDPR_npa"), "npa");
  EXPECT_EQ(Store::GetInt("appOpen"), 7);
}

TEST_F(TitleTest, EveryPageIsReachedAndLeftByKeysAlone) {
  using enum Key;
  OpenTitle();
  Keys({Down});
  EXPECT_EQ(Focused(), "PlayButton");
  Keys({Down, Down, Left, Return});
  EXPECT_TRUE(Shows("How to play"));
  // Return leaves the help, and Pad0 stands in for Return on the options button. The options open
  // with their first slider focused.
  Keys({Return, Right, Pad0});
  EXPECT_EQ(Focused(), "MusicSlider");

  // Right raises the music, Down goes to the sound slider and Left lowers it. The fallback of 1
  // makes the sound check fail if no volume was stored.
  Keys({Right, Down, Left});
  EXPECT_GT(Store::GetFloat("musicVolume"), 0.25f);
  EXPECT_LT(Store::GetFloat("soundVolume", 1), 1);

  Keys({Down, Down, Down, Return});
  EXPECT_EQ(Focused(), "OkButton");
  // The question opens with No focused, so one more Return would decline and not reset.
  Keys({Return, Down, Return});
  EXPECT_EQ(Focused(), "NoButton");
  Keys({Escape});
  EXPECT_EQ(Focused(), "ResetGameButton") << "Escape closes the question and no more";
  Keys({Escape});
  EXPECT_EQ(Focused(), "OptionsButton");
  EXPECT_FALSE(Device::IsQuitting());
  // Pressed without the pause that Keys adds, because the quit is to show at once. The two Escapes
  // before it only closed the question and the options.
  driver->Press(Escape);
  EXPECT_TRUE(Device::IsQuitting());
}

TEST_F(TitleTest, KeysAloneLeadFromTheConsentIntoLevelsAndHomeAgain) {
  using enum Key;
  Start();
  Choose("YesButton", Up);
  AwaitScene("TitleScene");
  Choose("PlayButton", Up);
  AwaitScene("LevelScene");
  Keys({Escape});
  Choose("HomeButton", Down);
  AwaitScene("TitleScene");

  // The first level has been played by now, so the same button leads to the level selection.
  Choose("PlayButton", Up);
  AwaitScene("LevelSelectScene");
  Choose("STAGE2", Up);
  Choose("BackButton", Up);
  Choose("STAGE3", Down);
  Choose("Level1", Left);
  AwaitScene("LevelScene");
  EXPECT_EQ(GameManager::instance->currentLevel->category, "STAGE3");
  Keys({Escape});
  Choose("ResumeButton", Up);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TitleTest, EveryTextAndControlStaysOnTheScreenThroughResizes) {
  OpenTitle();
  // The order is a path: into the help, back to the title, then through the options to the
  // acknowledgements. Each button must be reachable from the page that the one before it leaves
  // open.
  for (const char* button : {"HelpButton", "BackButton", "OptionsButton", "AcknowledgementsButton"}) {
    Tap(button);
    Wait(0.5f);
    for (const Vec2i size : {Vec2i{1080, 2400}, {768, 1024}, {1920, 1080}, {540, 960}}) {
      driver->Resize(size);
      Frames(2);
      for (const auto& object : ActiveObjects()) {
        // Only texts and controls are held to the safe area; other objects, such as plain
        // pictures, may reach past it.
        if (!object->As<Text>() && !object->As<Selectable>()) continue;
        const Rect rect = object->GetComponent<RectTransform>()->ScreenRect();
        // Two opposite corners are enough for an upright rectangle: if both lie inside the area,
        // so does the rest.
        EXPECT_TRUE(Display::SafeArea().Contains(rect.min) && Display::SafeArea().Contains(rect.Max()))
            << object->Path() << " at " << size.x << "x" << size.y;
      }
    }
  }
}

TEST_F(TitleTest, TheHiddenSwitchTakesThirtyOnePresses) {
  OpenTitle();
  Tap("OptionsButton");
  for (int press = 0; press < 30; ++press) Tap("TitleText");
  EXPECT_FALSE(LevelManager::isCheatMode);
  Tap("TitleText");
  EXPECT_TRUE(LevelManager::isCheatMode);
  EXPECT_TRUE(Shows("cheat mode enabled"));
  Tap("OkButton");
  Tap("BackButton");
}

}  // namespace
}  // namespace zorva
