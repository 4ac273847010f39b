/*
 * Prepares the app's first scene and holds it until the consent question is settled. `CheckGDPR`
 * opens the dialog if no choice is stored, and `OnFrame` stands still until a message ends the
 * wait. It then counts 20 frames down and starts the title's load, whose progress it shows from
 * then on.
 */
#include "screens/startup/first_screen_controller.h"

#include "foundation/util.h"
#include "foundation/zorv_game_level_manager.h"
#include "screens/scene_names.h"
#include "screens/startup/load_progress.h"
#include "services/analytics_controller.h"
#include "services/consent/gdpr_dialog_controller.h"

namespace zorva {
namespace {

constexpr int kFramesPerSecond = 30;
constexpr float kShortestStaySeconds = 1;

}  // namespace

// The platform gathers no analytics or statistics of its own, so there are none to switch off here.
void FirstScreenController::OnStart() {
  startTimeSeconds = Time::Now();
  ZorvGameLevelManager::AddNumberOfTimesAppOpened();
  Log("FirstScreenController");
  FitMainCamera();
  Time::SetTargetFrameRate(kFramesPerSecond);
  Time::SetScale(1);
  load_progress::PrepareBar(progressBar);
  Log("The ad-tracking permission status is not asked for, because this platform has no such prompt");
  Run(CheckGDPR());
}

Routine FirstScreenController::CheckGDPR() {
  awaitingGDPRChoice = !GDPRDialogController::CheckIfPlayerHasMadeChoice();
  Log("FirstScreenController::CheckGDPR() Util.HasTrackingBeenDetermined() returning {} "
      "awaitingGDPRChoice={}",
      Util::HasTrackingBeenDetermined(), awaitingGDPRChoice);
  Log("FirstScreenController::CheckGDPR()checkpoint 12, awaitingGDPRChoice={}", awaitingGDPRChoice);
  if (awaitingGDPRChoice) GDPRDialogController::CreateInstance(true);
  if (AnalyticsController::mInstance) AnalyticsController::mInstance->Initialize();
  co_await NextFrame();
}

void FirstScreenController::OnFrame() {
  if (async) ShowProgress();
  if (awaitingGDPRChoice) return;
  // The counter goes on below zero, so the load starts once. At 30 frames per second, 20 frames
  // take about 0.67 seconds.
  if (--counter == 0) Run(LoadNextScene());
}

void FirstScreenController::ShowProgress() {
  Log("async.progress={} async.isDone={}  async.allowSceneActivation={}", async->progress, async->isDone,
      async->allowSceneActivation);
  load_progress::ShowOnBar(progressBar, *async);
  // The image fills from 0 to 1, while the bar runs to 100.
  if (progressImage) progressImage->fillAmount = load_progress::Shown(*async);
}

Routine FirstScreenController::LoadNextScene() {
  const float elapsed = Time::Now() - startTimeSeconds;
  // Fills the stay up to one second: after 0.7 seconds it waits another 0.3, and after a long
  // consent dialog not at all.
  if (elapsed < kShortestStaySeconds) co_await RealSeconds(kShortestStaySeconds - elapsed);
  async = Scenes::LoadAsync(kTitleScene);
  co_await WaitFor(async);
}

}  // namespace zorva
