#pragma once

#include <memory>
#include <string>

#include "platform/animator.h"
#include "platform/canvas/controls.h"
#include "screens/scene_names.h"
#include "screens/screen_controller.h"

namespace zorva {

/// The loading scene, which stands between two others for a few frames.
class LoadingScreenController : public ScreenController {
 public:
  /// The scene that the loading scene loads. It is not cleared after use.
  static inline auto& nextSceneName = PerRun(std::string());

  /// Leaves for `sceneName` by way of the loading scene.
  static void LoadThrough(std::string_view sceneName);

  /// Loaded when no `nextSceneName` has been written.
  std::string firstSceneName{kTitleScene};
  Ref<Slider> progressBar;
  /// Held back whenever it is ahead of the load.
  Ref<Animator> progressBarAnimator;

 private:
  void OnStart() override;
  void OnFrame() override;
  void ShowProgress();
  Routine LoadNextScene();

  static inline auto& isFirstTime = PerRun(true);

  int counter = 10;
  std::shared_ptr<SceneLoad> async;
};

}  // namespace zorva
