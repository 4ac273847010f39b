/*
 * Builds the scenes that come before the title and between scenes. Each sets the camera's sky and
 * fills a screen with the logo or the loading sign, then leaves the timing and the change of scene
 * to a component that it creates. The first scene also sets up the lasting services and the cover.
 */
#include "content/menus/menu_parts.h"
#include "content/menus/menu_scenes.h"
#include "content/scenes.h"
#include "screens/startup/first_screen_controller.h"
#include "screens/startup/loading_screen_controller.h"
#include "screens/startup/splash.h"

namespace zorva::content {
namespace {

/// In front of everything, the banner included.
constexpr int kCoverOrder = 1000;
constexpr float kSplashSeconds = 2;

SceneObject& Logo(SceneObject& screen) {
  return theme::Nudge(FloatingLogo(screen), {0, theme::kBannerHeight});
}

/// The cover that hides the game while an app-open ad comes up. It outlives the first scene, hidden.
void SplashCover() {
  auto& canvas = theme::FullCanvas("SplashCover", kCoverOrder);
  auto& screen = theme::Layer(canvas, "Cover");
  SkyCover(screen);
  FloatingLogo(screen);
  // The component sits on the canvas and is given only the layer below, which can thus be hidden
  // without switching the component off.
  canvas.Add<WuxSplashScreen>().screen = screen;
}

}  // namespace

void FirstScene() {
  PersistentServices();
  SplashCover();
  // The cover shows this same sky as long as no level or endless mode is set.
  theme::Sky(theme::MainCamera(), art::Sky::Morning);
  AddScreenController<FirstScreenController>();
  Logo(theme::Screen());
}

void SplashScene() {
  theme::Sky(theme::MainCamera(), art::Sky::Morning);
  Logo(theme::Screen());
  // The qualified name is needed, because a plain SplashScene here means this function and not the
  // component.
  auto& splash = SceneObject::Create("Splash").Add<zorva::SplashScene>();
  splash.changeTime = kSplashSeconds;
  splash.mainMenuScene = std::string(kTitleScene);
}

void LoadingScene() {
  // Only the way into a level takes that level's sky; any other takes the morning, as the title
  // does.
  const bool leadsToLevel = LoadingScreenController::nextSceneName == kLevelScene;
  theme::Sky(theme::MainCamera(), leadsToLevel ? SkyOfCurrentLevel() : art::Sky::Morning);
  AddScreenController<LoadingScreenController>().progressBar = LoadingSign(theme::Screen());
}

}  // namespace zorva::content
