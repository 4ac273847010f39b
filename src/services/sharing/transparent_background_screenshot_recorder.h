#pragma once

#include <string>

#include "platform/graphics/camera.h"

namespace zorva {

/// A developer's tool that saves what its object's camera sees as PNG files with a transparent background,
/// worked out from one rendering on black and one on white. F2 captures a frame and F1 a sequence. Its
/// folders are in the data folder.
class TransparentBackgroundScreenshotRecorder : public Component {
 public:
  std::string folderBaseName = "Screenshots";
  /// While the recorder exists, game time passes at this many frames a second.
  int frameRate = 24;
  int framesToCapture = 24;
  bool shouldCaptureFrameSequences = false;

  virtual void CaptureFrame();

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDestroyed() override { Time::SetCaptureFrameRate(0); }

  /// All of the set-up that follows finding `mainCam`.
  void SetUp();
  virtual void CreateBlackAndWhiteCameras();
  virtual void CreateNewFolderForScreenshots();
  virtual void CacheAndInitialiseFields();

  virtual Routine CaptureSequenceOfFrames();
  virtual void RenderCamToTexture(Camera& camera, Bitmap& texture);
  /// Copies the last rendering. The texture keeps its size, also when the screen has not.
  virtual void WriteScreenImageToTexture(Bitmap& texture);
  virtual void CalculateOutputTexture();
  virtual void SavePng();

  void UseFolder(std::string name);
  /// `file` counts from the data folder.
  void SaveAs(const std::string& file) const;

  std::string folderName;
  Ref<Camera> mainCam;
  Bitmap textureTransparentBackground;

 private:
  Ref<SceneObject> whiteCamObject, blackCamObject;
  Ref<Camera> whiteCam, blackCam;
  int videoFrame = 0;
  bool done = false;
  /// Never restored.
  float originalTimescaleTime = 1;
  int screenWidth = 0;
  int screenHeight = 0;
  Bitmap textureBlack, textureWhite;
  Bitmap lastRendering_;
};

}  // namespace zorva
