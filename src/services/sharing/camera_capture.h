#pragma once

#include <string>

#include "screens/i_button_handler.h"
#include "services/sharing/transparent_background_screenshot_recorder.h"

namespace zorva {

/// Captures single, named frames through a camera that is off for the rest of the time.
class CameraCapture : public TransparentBackgroundScreenshotRecorder {
 public:
  /// Without its extension.
  std::string filename;

  /// The capture follows over the next renderings of the object's camera.
  void BeginCaptureOneFrame();

 private:
  void OnCreate() override;
  /// It never records a sequence.
  void OnLateFrame() override {}
  void OnCameraRendered() override;

  void CreateNewFolderForScreenshots() override { UseFolder("BoardScreenshots"); }
  void SavePng() override { SaveAs(fmt::format("{}/{}.png", folderName, filename)); }

  bool shouldCaptureOneFrame = false;
  int captureStep = 0;
};

/// Starts a capture when the button named "CameraButton" is clicked.
class CameraCaptureButtonHandler : public IButtonHandler {
 public:
  std::string filename = "CameraCaptureFile";

  void HandleButtonClick(GenericButton& button) override;
};

}  // namespace zorva
