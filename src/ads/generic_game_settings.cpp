/*
 * Hands the ad switches of the surviving settings object to AdMobController on creation; a
 * duplicate returns earlier and changes nothing.
 */
#include "ads/generic_game_settings.h"

#include "ads/ad_mob_controller.h"

namespace zorva {

void GenericGameSettings::OnCreate() {
  if (!SurviveAsSingleton(instance, *this)) return Log("Destroying GenericGameSettings");
  AdMobController::ENABLE_REWARDED_VIDEO_ADS = allowRewardedVideoAds;
  AdMobController::ENABLE_REWARDED_INTERSTITIAL_ADS = allowRewardedInterstitialAds;
  AdMobController::ENABLE_APP_OPEN_ADS = allowAppOpenAds;
}

}  // namespace zorva
