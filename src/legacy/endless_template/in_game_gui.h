#pragma once

#include <string>

#include "legacy/endless_template/template_sounds.h"

namespace zorva::inline Kestrava {

/// The HUD of the template's endless scene: the score, the pause panel and the game-over panel.
class InGameGUI : public ClickingComponent, public MasterSoundSwitch {
 public:
  static inline Ref<InGameGUI> instance;

  /// The game's store pages; only the second is used.
  std::string iOSURL, ANDROIDURL;
  Ref<Button> pauseBtn, resumeBtn, homeBtn, soundBtn, aboutUsBtn, rateBtn, homeBtn2, retryBtn, rewardAdsBtn;
  Ref<Text> gameOverScore, gameOverBestScore, score, bestScore, points;
  std::string mainMenu;  ///< Inert.
  Ref<SceneObject> pausePanel, gameOverPanel;
  /// Stops the taps. Only the pause button also stops time.
  bool gamePause = false;

  void PauseBtn();
  void ResumeBtn();
  void HomeBtn();
  void SoundBtn() { ToggleSound(); }
  void RetryBtn();
  void RateBtn();
  void AboutUsBtn() { Click(); }
  void RewardAdsBtn() { Click(); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;

  void BindButtons();
  void ShowPause(bool paused);
  void EndPause();
  void RecordResult();
  void ShowGameOverPanel() { gameOverPanel->SetActive(true); }

  bool resultIsAnnounced_ = false;
  bool isRetrying_ = false;
};

}  // namespace zorva::inline Kestrava
