#pragma once

#include <memory>

#include "platform/canvas/controls.h"
#include "screens/screen_controller.h"

namespace zorva {

/// The first scene: it counts the app's start, waits for the consent choice and goes on to the title.
class FirstScreenController : public ScreenController {
 public:
  FirstScreenController() { Listen(kOnGDPRNotAsked, &FirstScreenController::StopWaiting); }

  // Either may show the title's load.
  Ref<Slider> progressBar;
  Ref<Image> progressImage;

  using ScreenController::OnGDPRChanged;
  void OnGDPRChanged(const std::string& /*choice*/) override { StopWaiting(); }

 private:
  void OnStart() override;
  void OnFrame() override;
  void StopWaiting() { awaitingGDPRChoice = false; }
  void ShowProgress();
  Routine CheckGDPR();
  Routine LoadNextScene();

  /// The frames still to pass once the choice is made.
  int counter = 20;
  bool awaitingGDPRChoice = false;
  std::shared_ptr<SceneLoad> async;
  float startTimeSeconds = 0;
};

}  // namespace zorva
