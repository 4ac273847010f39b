/*
 * Holds a timed jump to another scene and a lasting cover that is switched on and off.
 */
#include "screens/startup/splash.h"

namespace zorva {

Routine SplashScene::ChangeScene() {
  co_await Seconds(changeTime);
  Scenes::Load(mainMenuScene);
}

void WuxSplashScreen::OnCreate() {
  // A later copy stops here, so it cannot restart the clock that `ShowSplashScreen` measures
  // against.
  if (!SurviveAsSingleton(instance, *this)) return;
  startupTime = Time::Today();
  SetActive(screen, false);
}

void WuxSplashScreen::ShowSplashScreen() {
  const std::chrono::duration<double> sinceStartup = Time::Today() - startupTime;
  // At 2.9 seconds nothing is shown; from 3 on the cover appears.
  if (!screen || sinceStartup.count() < MIN_SECONDS_BEFORE_SPLASH_SCREEN_IS_SHOWN) return;
  Log("WuxSplashScreen::ShowSplashScreen -> showing");
  screen->SetActive(true);
}

void WuxSplashScreen::HideSplashScreen() {
  Log("WuxSplashScreen::HideSplashScreen");
  SetActive(screen, false);
}

}  // namespace zorva
