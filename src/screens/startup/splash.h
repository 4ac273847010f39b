#pragma once

#include <string>

#include "platform/scene.h"

namespace zorva {

/// Leaves its scene for another after a set time.
class SplashScene : public Component {
 public:
  float changeTime = 0;
  std::string mainMenuScene;

 private:
  void OnStart() override { Run(ChangeScene()); }
  Routine ChangeScene();
};

/// A cover that outlives scene loads, to hide the game while an app-open ad comes up.
class WuxSplashScreen : public Component {
 public:
  static constexpr double MIN_SECONDS_BEFORE_SPLASH_SCREEN_IS_SHOWN = 3;

  Ref<SceneObject> screen;

  static Ref<WuxSplashScreen> GetInstance() { return instance; }
  /// Does nothing in the first seconds of the app.
  void ShowSplashScreen();
  void HideSplashScreen();

 private:
  void OnCreate() override;

  static inline Ref<WuxSplashScreen> instance;
  static inline auto& startupTime = PerRun(Time::Date());
};

}  // namespace zorva
