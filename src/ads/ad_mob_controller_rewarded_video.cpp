// The ad service's rewarded video.

#include "ads/ad_mob_controller.h"
#include "ads/ad_support.h"
#include "ads/reward_ad_listener.h"
#include "ads/wux_ad_settings.h"

namespace zorva {

void AdMobController::CreateRewardBasedVideo() {
  Log("AdMobController::CreateRewardBasedVideo ENABLE_REWARDED_VIDEO_ADS={}", ENABLE_REWARDED_VIDEO_ADS);
  if (ENABLE_REWARDED_VIDEO_ADS) RequestRewardBasedVideo();
}

// Replaces the current video only if it is not ready and the spacing since its request has passed.
// Unlike the rewarded interstitial, a new video goes straight into rewardBasedVideo, and the
// provider is asked later whether it has loaded.
void AdMobController::RequestRewardBasedVideo() {
  Log("AdMobController::RequestRewardBasedVideo ENABLE_REWARDED_VIDEO_ADS={}", ENABLE_REWARDED_VIDEO_ADS);
  if (!ENABLE_REWARDED_VIDEO_ADS) return;
  Initialize();
  if (!isInitialized) return;

  const std::string id = WuxAdSettings::AdMobAndroidRewardedId();
  // May dispose of a stale video, which leaves no video and a timestamp of 0, so that the checks
  // below let a fresh request through.
  const bool isReady = IsRewardVideoReady();
  Log("AdMobController::RequestRewardBasedVideo IsRewardVideoReady()={}", isReady);
  if (id.empty()) return;
  if (isReady && !isRewardVideoShown) return Log("AdMobController::RequestRewardBasedVideo keeps its video");
  // The spacing applies only while a video object exists, whether it is still loading, has failed
  // to load or has been shown.
  if (rewardBasedVideo && ads::IsWithin(kRewardRequestSpacing, lastRewardVideoRequestTimestamp)) {
    return Log("AdMobController::RequestRewardBasedVideo cancelled bacuse it's too soon.");
  }
  if (isReady) return Log("AdMobController::RequestRewardBasedVideo has a video ready");

  DisposeRewardBasedVideo();
  ads::IgnoringErrors([&] {
    using enum AdEvent::Type;
    rewardBasedVideo = CreateAd({AdKind::Rewarded, UnitId(id, "rewarded")},
                                {{Loaded, HandleRewardBasedVideoLoaded},
                                 {FailedToLoad, HandleRewardBasedVideoFailedToLoad},
                                 {Opened, HandleRewardBasedVideoOpened},
                                 {FailedToShow, HandleRewardBasedVideoFailedToShow},
                                 {EarnedReward, HandleRewardBasedVideoRewarded},
                                 {Closed, HandleRewardBasedVideoClosed}});
    rewardBasedVideo->Load(createAdRequest());
    // Both times are recorded only after Load returns. If it throws, the request timestamp is
    // still 0 and the next request is not held back.
    lastRewardVideoRequestTimestamp = Time::Now();
    lastRewardVideoLoadTime = Time::Today();
  });
}

// Asks the provider whether the video has loaded, and counts an error as no. It ignores
// isRewardVideoShown, which RequestRewardBasedVideo checks for itself.
bool AdMobController::IsRewardVideoReady() {
  if (!ENABLE_REWARDED_VIDEO_ADS) return false;
  if (!rewardBasedVideo) {
    Log("AdMobController::IsRewardVideoReady() returning false");
    return false;
  }
  const bool isLoaded = ads::HasLoaded(rewardBasedVideo);
  // Only a loaded video can be discarded as stale here; one that is still loading is left to
  // finish.
  if (isLoaded && IsStale(lastRewardVideoRequestTimestamp, lastRewardVideoLoadTime)) {
    DisposeRewardBasedVideo();
    return false;
  }
  Log("AdMobController::IsRewardVideoReady() = {}", isLoaded);
  return isLoaded;
}

void AdMobController::ShowRewardVideo() {
  if (!ENABLE_REWARDED_VIDEO_ADS || !isInitialized) return;
  Log("AdMobController::ShowRewardVideo ENABLE_REWARDED_VIDEO_ADS={}", ENABLE_REWARDED_VIDEO_ADS);
  // Without a ready video the listeners still get the failure call and a reload is asked for, just
  // as when showing fails.
  if (!IsRewardVideoReady()) return ReportRewardVideoFailedToShow("");

  isRewardVideoShown = true;
  isRewardVideoCompleted = false;
  // Must be set before Show, because the handlers for reward, close and failure ignore events of
  // any ad but this one.
  shownRewardVideo_ = rewardBasedVideo;
  try {
    rewardBasedVideo->Show();
  } catch (const std::exception& error) {
    // An exception takes the same path as a failure event. The handler clears shownRewardVideo_,
    // so if the provider also sends the event, it no longer matches and listeners are told once.
    HandleRewardBasedVideoFailedToShow({AdEvent::Type::FailedToShow, rewardBasedVideo, error.what()});
  }
}

// Leaves shownRewardVideo_ alone, so a close or reward event of the video last shown is still
// recognised after that video has been replaced.
void AdMobController::DisposeRewardBasedVideo() {
  Log("AdMobController::DisposeRewardBasedVideo");
  if (!isInitialized) return;
  ads::Discard(rewardBasedVideo);
  isRewardVideoShown = true;
  lastRewardVideoRequestTimestamp = 0;
}

void AdMobController::HandleRewardBasedVideoLoaded(const AdEvent& event) {
  // Ignores replaced videos, and also the one being shown, whose flag must not go back to "not
  // shown".
  if (event.ad != rewardBasedVideo || event.ad == shownRewardVideo_) return;
  isRewardVideoShown = false;
  // A reward earned with the video before this one is still to be paid at its close.
  if (!shownRewardVideo_) isRewardVideoCompleted = false;
  Log("AdMobController::HandleRewardBasedVideoLoaded event received");
  NotifyListeners({&RewardAdListener::OnRewardAdLoaded});
}

// Asks for no reload. The failed video stays in rewardBasedVideo, so the request spacing still
// applies to the next attempt.
void AdMobController::HandleRewardBasedVideoFailedToLoad(const AdEvent& event) {
  Log("AdMobController::HandleRewardBasedVideoFailedToLoad event received with message: {}", event.text);
}

void AdMobController::HandleRewardBasedVideoOpened(const AdEvent& event) {
  if (event.ad == rewardBasedVideo) isRewardVideoShown = true;
  Log("AdMobController::HandleRewardBasedVideoOpened event received");
}

void AdMobController::HandleRewardBasedVideoFailedToShow(const AdEvent& event) {
  if (event.ad != shownRewardVideo_) return;
  shownRewardVideo_ = nullptr;
  ReportRewardVideoFailedToShow(event.text);
}

void AdMobController::ReportRewardVideoFailedToShow(std::string_view message) {
  Log("AdMobController::HandleRewardBasedVideoFailedToShow event received with message: {}", message);
  NotifyListeners({&RewardAdListener::OnRewardVideoFailedToShow});
  shouldLoadRewardedBasedVideoAdSignalReceived = true;
}

// Only notes the reward. Listeners hear of it when the video closes, in
// HandleRewardBasedVideoClosed.
void AdMobController::HandleRewardBasedVideoRewarded(const AdEvent& event) {
  if (event.ad != shownRewardVideo_) return;
  isRewardVideoCompleted = true;
  Log("AdMobController::HandleRewardBasedVideoRewarded event received for {} {}", event.amount, event.text);
}

void AdMobController::HandleRewardBasedVideoClosed(const AdEvent& event) {
  if (event.ad != shownRewardVideo_) return;
  // Cleared before the listeners are called, so that if one of them shows another video, its entry
  // here is not wiped afterwards.
  shownRewardVideo_ = nullptr;
  Log("AdMobController::HandleRewardBasedVideoClosed event received isRewardVideoCompleted={}",
      isRewardVideoCompleted);
  // With a reward noted, listeners get OnRewardVideoCompleted and then OnRewardVideoClosed;
  // without one, OnRewardVideoIncomplete comes first instead.
  const Notification outcome = isRewardVideoCompleted ? &RewardAdListener::OnRewardVideoCompleted
                                                      : &RewardAdListener::OnRewardVideoIncomplete;
  // A listener that throws must not prevent the reload signal below.
  ads::IgnoringErrors([&] { NotifyListeners({outcome, &RewardAdListener::OnRewardVideoClosed}); });
  shouldLoadRewardedBasedVideoAdSignalReceived = true;
}

void AdMobController::HandleRewardBasedVideoLeftApplication() {
  Log("AdMobController::HandleRewardBasedVideoLeftApplication event received");
}

}  // namespace zorva
