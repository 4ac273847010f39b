/*
 * Leads from one scene to another: `LoadThrough` stores the target and opens the loading scene,
 * whose frame countdown frees assets, sets up ads and then loads the target.
 */
#include "screens/startup/loading_screen_controller.h"

#include "platform/files.h"
#include "screens/startup/load_progress.h"

namespace zorva {
namespace {

// The values of the countdown at which its steps are due.
constexpr int kUnloadAssetsAt = 7;
constexpr int kSetUpAdsAt = 6;
constexpr int kLoadAt = 1;

}  // namespace

void LoadingScreenController::LoadThrough(std::string_view sceneName) {
  nextSceneName = sceneName;
  Scenes::Load(kLoadingScene);
}

void LoadingScreenController::OnStart() {
  if (nextSceneName.empty()) nextSceneName = firstSceneName;
  Log("LoadingScreenController nextSceneName={}", nextSceneName);
  FitMainCamera();
  load_progress::PrepareBar(progressBar);
}

void LoadingScreenController::OnFrame() {
  if (async) ShowProgress();
  // Counting from 10, assets are unloaded in the third frame, ads set up in the fourth and the
  // load started in the ninth.
  --counter;
  if (counter == kUnloadAssetsAt) Resources::UnloadUnused();
  // The exchange runs at this count alone, so later visits skip the ads.
  if (counter == kSetUpAdsAt && std::exchange(isFirstTime, false)) SetupAds();
  if (counter == kLoadAt) Run(LoadNextScene());
}

void LoadingScreenController::ShowProgress() {
  load_progress::ShowOnBar(progressBar, *async);
  Log("async.progress={}", async->progress);
  if (!progressBarAnimator) return;
  const float played = Repeat(progressBarAnimator->NormalizedTime(), 1);
  // At 0.6 played and 0.5 loaded, the animation pauses until the load catches up.
  progressBarAnimator->SetEnabled(played <= async->progress);
  Log("animTimeNormalized={}", played);
}

Routine LoadingScreenController::LoadNextScene() {
  async = Scenes::LoadAsync(nextSceneName);
  co_await WaitFor(async);
}

}  // namespace zorva
