/*
 * Goes through older boards and small screens: level selection, loader, help pages, game-won
 * screen and card table. Each test opens its scene, works it by keys, clicks or direct calls, and
 * reads the result from the objects shown, the active scene or the log. Counts of log lines show
 * how often an ad or a page was asked for.
 */
#include "legacy/boards/card_buttons.h"
#include "legacy/boards/level_select_board_controller.h"
#include "legacy/boards/small_screens.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "screens/menus/screen_ui_manager.h"
#include "support/older_screens_test.h"

namespace zorva {
namespace {

using BoardsTest = OlderScreensTest;

TEST_F(BoardsTest, TheLevelBoardAsksForAnInterstitialEveryFourthTime) {
  Open("BoardTitleScene");
  const auto board =
      FindComponent<ScreenUIManager>()->levelSelectBoard->GetComponent<LevelSelectBoardController>();
  // The expected numbers are running totals: the fourth call brings the first request, the three
  // after it add none, and the eighth brings the second.
  for (const int expected : {0, 0, 0, 1, 1, 1, 1, 2}) {
    board->Show();
    EXPECT_EQ(TimesLogged("ShowInterstitial shouldIgnoreLastDisplayTime=True"), expected);
  }
}

TEST_F(BoardsTest, TheLoaderLeavesOnItsFourthFrame) {
  Start("LevelSelectLoaderScene");
  // Checks both sides of the limit: after three frames the loader is still there, and one more
  // frame changes the scene.
  Frames(3);
  EXPECT_EQ(Scenes::ActiveName(), "LevelSelectLoaderScene");
  Frames(1);
  EXPECT_EQ(Scenes::ActiveName(), "LevelSelectScene");
}

TEST_F(BoardsTest, TheHelpPagesTurnByKeysAndOpenTheirTipAndTheThanks) {
  Open("HelpScene");
  Wait(1);
  // The thanks are not offered on the first page; two turns to the right lead to the page that has
  // them.
  EXPECT_FALSE(FindObject("ThanksButton"));
  for (int page = 0; page < 2; ++page) {
    Keys({Key::Right});
    Wait(1);
  }
  Keys({Key::Down, Key::Return});
  EXPECT_TRUE(Shows("A video on the map brings 25 more."));
  Keys({Key::Return});
  EXPECT_FALSE(Driver::Reachable("OkButton")) << "the key that closes the tip must not open it again";

  Keys({Key::Down, Key::Return});
  EXPECT_TRUE(Shows("Thank you for playing!"));
  // Return closes the thanks, and Pad1 then acts as the back key and leaves for the title.
  Keys({Key::Return, Key::Pad1});
  EXPECT_EQ(Scenes::ActiveName(), "TitleScene");
}

TEST_F(BoardsTest, OnATelevisionTheHelpPagesSpeakOfTheRemote) {
  Open("WinGameScene");
  // The model is set before the help scene opens, so the pages are built for a television from the
  // start.
  Device::SetModel("AFTB");
  Open("HelpScene");
  const auto page = FindObject("1");
  EXPECT_TRUE(page->FindChild("TV")->IsActive());
  EXPECT_FALSE(page->FindChild("NonTV")->IsActive());
}

TEST_F(BoardsTest, TheGameWonScreenOpensTheConfiguredPagesAnswersTheSignUpAndQuits) {
  Open("GameWonScene");
  const auto screen = FindComponent<GameWonScreenController>();
  EXPECT_FALSE(screen->IsSignupPopUpOpen());
  EXPECT_FALSE(FindObject("SignupNotice"));
  Click("SignupButton");
  EXPECT_TRUE(screen->IsSignupPopUpOpen());
  ASSERT_TRUE(FindObject("SignupNotice"));
  Click("SignupNotice");
  EXPECT_FALSE(FindObject("SignupNotice"));
  // Pairs each button with the setting that holds its page. A count of exactly one catches a wrong
  // page as well as one opened twice.
  for (const auto& [button, setting] :
       {std::pair{"MoreGamesButton", "links.moreGames"}, std::pair{"TwitterIcon", "links.news"},
        std::pair{"FacebookIcon", "links.community"}}) {
    Click(button);
    EXPECT_EQ(TimesLogged("Opening " + Settings::GetString(setting, "nothing")), 1) << button;
  }
  Click("QuitButton");
  EXPECT_TRUE(Device::IsQuitting());
}

TEST_F(BoardsTest, AWinRateIsRoundedAndEmptyWithoutPlays) {
  Open("CardTableScene");
  const auto button = FindComponent<DifficultyButton>();
  // Joins both texts with a bar so that one comparison covers them; a lone bar means that both are
  // empty.
  const auto shown = [&] {
    button->UpdateWinRate();
    return ChildText(button->Object(), "RatioText") + "|" + ChildText(button->Object(), "PercentText");
  };
  EXPECT_EQ(shown(), "|");
  LevelManager::AddLosingGame(button->difficultyLevel);
  EXPECT_EQ(shown(), "1 PLAY|WIN RATE:0%");
  LevelManager::AddWinningGame(button->difficultyLevel);
  LevelManager::AddWinningGame(button->difficultyLevel);
  // Two wins in three plays are 66.7 percent, shown as 67. The word also changes from PLAY to
  // PLAYS after the first.
  EXPECT_EQ(shown(), "3 PLAYS|WIN RATE:67%");
}

}  // namespace
}  // namespace zorva
