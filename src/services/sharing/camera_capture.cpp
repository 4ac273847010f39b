/*
 * Takes one named picture by counting the camera's renderings while a capture is under way. The
 * button handler sets the file name and starts the count, and OnCameraRendered does the rest in
 * steps.
 */
#include "services/sharing/camera_capture.h"

#include "screens/buttons/generic_button.h"

namespace zorva {
namespace {

constexpr int kSwitchOnStep = 1;
constexpr int kCaptureStep = 5;
constexpr int kSwitchOffStep = 10;

}  // namespace

void CameraCapture::OnCreate() {
  mainCam = Object().GetComponentInChildren<Camera>();
  SetUp();
  // Only after SetUp, which copies this camera. The copies are children of its object, so they go
  // off with it.
  mainCam->Object().SetActive(false);
}

void CameraCapture::BeginCaptureOneFrame() {
  shouldCaptureOneFrame = true;
  captureStep = kSwitchOnStep;
}

void CameraCapture::OnCameraRendered() {
  if (!shouldCaptureOneFrame) return;
  // Counts from 1: on at 1, picture at 5, off at 10. Beginning again midway restarts the count.
  const int step = captureStep++;
  if (step == kSwitchOnStep) {
    mainCam->Object().SetActive(true);
  } else if (step == kCaptureStep) {
    CaptureFrame();
  } else if (step == kSwitchOffStep) {
    mainCam->Object().SetActive(false);
    shouldCaptureOneFrame = false;
  }
}

void CameraCaptureButtonHandler::HandleButtonClick(GenericButton& button) {
  if (button.Name() != "CameraButton") return;
  Ref<CameraCapture> capture = GetComponent<CameraCapture>();
  if (!capture) {
    SceneObject& thumbCamera = *Object().FindChild("CameraButton/ThumbCamera");
    thumbCamera.SetActive(true);
    capture = thumbCamera.GetComponent<CameraCapture>();
  }
  // Read only when the picture is saved, at step 5.
  capture->filename = filename;
  capture->BeginCaptureOneFrame();
}

}  // namespace zorva
