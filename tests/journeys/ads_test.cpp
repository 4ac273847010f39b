/*
 * Plays through the moments at which ads appear: retries, the way to the next level, the offer to
 * skip one after repeated losses, and changes of consent. The tests bring the tower to a win or a
 * loss, move a clock, tap, and check which screen, ad or level follows. Two clocks matter, as a
 * long idle frame moves real time on without as much time of play. Some tests also make the ad
 * provider fail, and the game has to carry on regardless.
 */
#include "ads/generic_game_settings.h"
#include "ads/promo_popup_controller.h"
#include "foundation/sound/music_manager.h"
#include "foundation/zorv_game_level_manager.h"
#include "platform/device.h"
#include "platform/store.h"
#include "support/ad_helpers.h"
#include "support/tower_test.h"

namespace zorva {
namespace {

using Records = ZorvGameLevelManager;

class AdJourney : public TowerTest {
 protected:
  /// Moves real time on in one long frame.
  void IdleUntil(float realTime) { game->Platform().Frame(realTime - Time::RealNow()); }

  // Returns with the button for the next level in reach but not yet pressed.
  void Win(int number) {
    Play(kPlanks, number);
    Take("ABCD");
    AwaitControl("NextLevelButton");
  }

  /// Loses so many times in a row, and stays on the last lose screen.
  void Lose(int times) {
    for (int loss = 1; loss <= times; ++loss) {
      Take("B");
      Await([] { return Hud().gameOverLoseScreen->IsActive(); });
      // Leaves before the retry, so four losses take three retries. Whoever wants to lose again
      // has to retry and await the rebuild first.
      if (loss == times) break;
      Tap("RetryButton");
      AwaitRebuild();
    }
  }

  // The fourth loss in a row is the one that brings the offer to skip the level.
  void LoseFourTimesOnLevel3() {
    Play(kSeesaw, 3);
    Lose(4);
  }

  /// Whether a retry from the pause panel brings an ad, which is then closed.
  bool RetryBringsAnAd() {
    Tap("PauseButton");
    Tap("RetryButton");
    // Gives an ad time to appear. If none does, the level is already being rebuilt.
    Wait(0.3f);
    const bool hasAd = FullScreenAdShows();
    if (hasAd) Tap("AdCloseButton");
    AwaitRebuild();
    return hasAd;
  }

  // Awaits the loading scene first, because the level that is being left has the same scene name
  // as the one to come.
  void ExpectToReachLevel(int number) {
    AwaitScene("LoadingScene");
    AwaitScene("LevelScene");
    AwaitRebuild();
    EXPECT_EQ(Hud().levelNumberTextField->text, std::to_string(number));
  }
};

TEST_F(AdJourney, TheFirstAdWaits168SecondsAndTheNext186MoreOfPlay) {
  Play(kPlanks, 3);
  // Three seconds short of the limit, which leaves room for the time that the retry itself takes.
  IdleUntil(165);
  EXPECT_FALSE(RetryBringsAnAd());
  IdleUntil(168);
  EXPECT_TRUE(RetryBringsAnAd());
  EXPECT_TRUE(MusicManager::IsPlaying());
  // Taken after the ad is closed and the level rebuilt. The next wait is measured from here, on
  // the clock of play.
  const float afterAd = Time::Now();

  // Real time leaps far ahead, yet the retry below brings no ad, as only about 183 seconds of play
  // have passed by then. Three more make up the 186.
  IdleUntil(1000);
  Await([&] { return Time::Now() > afterAd + 183; }, 200);
  EXPECT_TRUE(BannerShows());
  EXPECT_FALSE(RetryBringsAnAd());
  Wait(3);
  EXPECT_TRUE(RetryBringsAnAd());
}

TEST_F(AdJourney, FromLevelThreeOnABreakComesBeforeTheNextLevel) {
  Win(2);
  // Enough real time for an ad to be due, and still the step from level 2 to 3 has to come without
  // one.
  IdleUntil(200);
  Tap("NextLevelButton");
  ExpectToReachLevel(3);

  Win(3);
  Tap("NextLevelButton");
  Await(FullScreenAdShows);
  // The break must not end by itself, nor let the banner or the button beneath it be reached.
  Wait(20);
  EXPECT_EQ(Scenes::ActiveName(), "LevelScene");
  EXPECT_FALSE(BannerShows() || Driver::Reachable("NextLevelButton"));
  driver->Press(Key::Pad0);
  ExpectToReachLevel(4);
  // The index counts from 0, so 3 is level 4. Logging it once shows that the game moved on a
  // single time.
  EXPECT_EQ(TimesLogged("currentLevelIndex AFTER GettingNextLevel=3"), 1);
  EXPECT_TRUE(MusicManager::IsPlaying());
  Await(BannerShows);
}

TEST_F(AdJourney, NextMovesExactlyOneLevelHoweverOftenItIsPressedAndWhateverTheProviderDoes) {
  using enum AdFault;
  for (const AdFault fault : {None, FailsToShow, Throws, NeverAnswers}) {
    SCOPED_TRACE(int(fault));
    Start();
    Win(3);
    IdleUntil(200);
    Provider().fault = fault;
    // Presses the button twice at every look until the level's interface is gone, and closes a
    // house ad if one covers the game. The interface is checked first, since the calls below it
    // need one.
    Await([] {
      if (!LevelGuiManager::instance) return true;
      if (const auto ad = FindComponent<HouseAdView>(); ad && Device::IsCovered()) ad->Close();
      Hud().NextLevelButton();
      Hud().NextLevelButton();
      return false;
    });
    ExpectToReachLevel(4);
  }
  // One for each of the four rounds, however many presses there were.
  EXPECT_EQ(TimesLogged("ShowWaitForAdScreen"), 4);
}

TEST_F(AdJourney, TheFourthLossLeadsThroughARewardedAdToTheNextLevel) {
  LoseFourTimesOnLevel3();
  Tap("AcceptSkipButton");
  Await([] { return Shows("Reward in 5"); });
  // The close button is tapped only after the countdown, as closing earlier would forfeit the
  // reward.
  Await([] { return Shows("Collect reward"); });
  Tap("AdCloseButton");
  Tap("SkipLevelButton");
  ExpectToReachLevel(4);
  EXPECT_TRUE(Records::IsUnlocked("STAGE1", 4));
  EXPECT_FALSE(Records::IsNewlyUnlocked("STAGE1", 4));
}

TEST_F(AdJourney, AnAdThatIsCutShortOrFailsLeavesTheLoseScreenAndTheUnlock) {
  using enum AdFault;
  for (const AdFault fault : {None, FailsToShow, Throws, NeverAnswers}) {
    SCOPED_TRACE(int(fault));
    Start();
    // Locks the level again, so that an unlock from the round before can't satisfy the check at
    // the end.
    Store::SetInt("isUnlocked_STAGE1L4", 0);
    LoseFourTimesOnLevel3();
    Provider().fault = fault;
    Tap("AcceptSkipButton");
    Wait(2);
    // Without a fault the ad plays, so it has to be cut short by hand, two seconds in. In the
    // other rounds the provider fails without help.
    if (fault == None) driver->Press(Key::Escape);
    Wait(1);
    EXPECT_TRUE(Driver::Reachable("RetryButton") && Driver::Reachable("HomeButton"));
    EXPECT_FALSE(FindObject("SkipLevelButton"));
    EXPECT_TRUE(Records::IsUnlocked("STAGE1", 4));
  }
}

TEST_F(AdJourney, RefusingTheOfferEndsTheBreaksUntilTheSceneIsLeft) {
  LoseFourTimesOnLevel3();
  // Makes an ad due by real time, so that its absence on the retry is owed to the refusal alone.
  IdleUntil(200);
  Tap("RefuseSkipButton");
  Tap("RetryButton");
  AwaitRebuild();
  // An ad or an early offer would block these retries.
  Lose(3);
  // The offer is back after three more losses, where the first one took four.
  Tap("RefuseSkipButton");
  Hud().NextLevelButton();
  ExpectToReachLevel(4);
  // The refusal held only for the scene that was left, so the ad that is long due appears now.
  EXPECT_TRUE(RetryBringsAnAd());
}

TEST_F(AdJourney, AnOpenNextLevelIsOfferedForNothing) {
  Start();
  // Has to come before the losses: with the next level already open, accepting leads there without
  // an ad.
  Records::SetUnlocked("STAGE1", 4);
  LoseFourTimesOnLevel3();
  Tap("AcceptSkipButton");
  ExpectToReachLevel(4);
}

TEST_F(AdJourney, WithoutAVideoAnInterstitialPaysOnlyWhenThatIsAllowed) {
  UseSettings(R"({"ads": {"android": {"rewarded": ""}}})");
  Play(kSeesaw, 3);
  GenericGameSettings::instance->allowInterstitialForReward = false;
  Lose(4);
  EXPECT_FALSE(FindObject("AcceptSkipButton"));

  // Changed while the lose screen is up. The offer that was missing then has to come after three
  // further losses.
  GenericGameSettings::instance->allowInterstitialForReward = true;
  Tap("RetryButton");
  AwaitRebuild();
  Lose(3);
  Tap("AcceptSkipButton");
  Tap("AdCloseButton");
  Tap("SkipLevelButton");
  ExpectToReachLevel(4);
}

TEST_F(AdJourney, EveryRequestFollowsTheLatestConsent) {
  // All three kinds have been asked for anew since the choice, each with these extras.
  const auto expectRequestsAfter = [&](std::string_view choice, std::map<std::string, std::string> extras) {
    // Cleared before the tap, so that only requests made after the choice are counted.
    Provider().orders.clear();
    Tap(choice);
    AwaitScene("TitleScene");
    Await(BannerShows);
    EXPECT_EQ(Provider().orders.size(), 3u) << choice;
    for (const auto& order : Provider().orders) EXPECT_EQ(order.request.extras, extras) << choice;
  };

  Start();
  AwaitControl("YesButton");
  // Before any choice, requests already carry the same extra as after a refusal.
  EXPECT_EQ(Orders(AdKind::Interstitial).at(0).request.extras.at("npa"), "1");
  expectRequestsAfter("YesButton", {});

  Tap("OptionsButton");
  Tap("ConsentButton");
  Tap("NoButton");
  // The refusal is not complete until the next button is tapped, and no banner may show in
  // between.
  EXPECT_FALSE(BannerShows());
  expectRequestsAfter("AgreeButton", {{"npa", "1"}});
}

TEST_F(AdJourney, ThePromotionLeavesWhenItIsTappedOrClosed) {
  Start("PromoScene");
  // The reference is used in both rounds, since the popup is moved out of view and not destroyed.
  const SceneObject& popup = FindComponent<PromoPopupController>()->Object();
  for (const char* target : {"PromoCloseIcon", "PromoPopup"}) {
    Wait(1);
    Tap(target);
    Wait(4.5f);
    EXPECT_FLOAT_EQ(popup.Position().y, -58);
    // Expects 0 after the icon and 1 after the popup, so a tap on the icon must not count as one
    // on the popup. The string_view makes this a comparison of text and not of pointers.
    EXPECT_EQ(TimesLogged("PromoPopupController::OnReleased"), target == std::string_view("PromoPopup"));
    Tap("ShowPromoButton");
  }
}

}  // namespace
}  // namespace zorva
