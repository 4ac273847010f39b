#pragma once

#include <filesystem>
#include <string>

#include "platform/canvas.h"

namespace zorva {

/// The panel that shares a score: a picture of the middle of the screen, and a line of text.
class ShareScreenShot : public Component {
 public:
  /// The first panel created.
  static inline Ref<ShareScreenShot> instance;

  /// The store link that goes into the text.
  std::string AndroidUrl;
  std::string subject = "Your game name";
  Ref<SceneObject> sharePanel;
  Ref<Text> shareScoreText;

  // Each opens the panel.
  void CurrentScoreShareBtn();
  void BestScoreShareBtn();

  void ButtonShare();
  void HomeBtn() { sharePanel->SetActive(false); }
  /// Shares the last picture written.
  void ShareMethode();

 private:
  void OnCreate() override;
  void OnFrame() override;
  /// Switching the object off ends a share that is being prepared.
  void OnDeactivated() override { isProcessing = false; }

  void OpenPanel(int score);
  Routine ShareScreenshot();

  bool isProcessing = false;
  std::string shareScore;
  std::filesystem::path destination;
};

}  // namespace zorva
