/*
 * Stores a close as a flag and acts on it in a frame step, first messaging the handler, then
 * requesting another interstitial if configured.
 */
#include "ads/interstitial_ad_listener.h"

#include "ads/ad_mob_controller.h"

namespace zorva {

void InterstitialAdListener::OnInterstitialClosed() {
  Log("InterstitialAdListener::OnInterstitialClosed()");
  isSignalReceived = true;
}

void InterstitialAdListener::OnFrame() {
  // Cleared before the message goes out, so a close reported meanwhile is kept for another frame
  // step.
  if (!std::exchange(isSignalReceived, false)) return;
  Log("InterstitialAdListener::OnFrame() signal received");
  if (handler) handler->Send(kOnInterstitialClosedSignalFromListener);
  if (shouldLoadInterstitialWhenClosed) AdMobController::CreateFullscreen();
  Log("InterstitialAdListener::OnFrame() DONE");
}

}  // namespace zorva
