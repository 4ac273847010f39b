/*
 * Widens the camera step by step until both ends of the target lie within the view's width. Each
 * fit starts from the view recorded at start, tests the ends as viewport points and enlarges the
 * orthographic size or the field of view. The frame check runs a fit when a layout is due, and
 * records and logs the view when it differs from the last record.
 */
#include "screens/fitting/fit_camera_to_target.h"

#include "platform/physics3d.h"

namespace zorva {
namespace {

constexpr float kSizeStep = 0.1f;
constexpr float kFieldOfViewStep = 1;
constexpr float kWidestFieldOfView = 179;
constexpr int kMostSteps = 1000;

}  // namespace

void FitCameraToTarget::OnStart() {
  originalCameraFOV = targetCamera->fieldOfView;
  originalCameraOrthographicSize = targetCamera->orthographicSize;
  RecordView();
}

void FitCameraToTarget::OnFrame() {
  if (LayoutIsDue()) {
    AdjustPositions();
    if (shouldSendMessages) Broadcast(kOnFitCameraToTargetResizeEvent);
  }
  if (targetCamera->fieldOfView != adjustedFOV || targetCamera->orthographicSize != adjustedOrtographicSize ||
      targetBounds->Position() != lastTargetBoundsPos) {
    RecordView();
    Log("FitCameraToTarget fieldOfView={} orthographicSize={} target=({}, {}, {})", adjustedFOV,
        adjustedOrtographicSize, lastTargetBoundsPos.x, lastTargetBoundsPos.y, lastTargetBoundsPos.z);
  }
}

void FitCameraToTarget::AdjustPositions() {
  Log("FitCameraToTarget::AdjustPositions");
  RecordScreenSize();
  Camera& camera = *targetCamera;
  // Starting from the original view lets the camera narrow again when the screen grows wider;
  // otherwise each fit could only add to the last.
  camera.fieldOfView = originalCameraFOV;
  camera.orthographicSize = originalCameraOrthographicSize;
  Log("FitCameraToTarget safe area aspect={}", Display::SafeArea().size.x / Display::SafeArea().size.y);

  auto [left, right] = Ends();
  Log("screenPointLeft=({}, {}) screenPointRight=({}, {})", left.x, left.y, right.x, right.y);
  if (right.x < 1 && left.x > 0) return;
  // The cap ends the search when no view is wide enough. In an orthographic camera it allows about
  // 100 units of growth.
  for (int step = 0; step < kMostSteps; ++step) {
    if (camera.orthographic) {
      camera.orthographicSize += kSizeStep;
    } else {
      camera.fieldOfView = std::min(camera.fieldOfView + kFieldOfViewStep, kWidestFieldOfView);
    }
    std::tie(left, right) = Ends();
    if (right.x <= 1 && left.x >= 0) break;
  }
  RecordView();
}

std::pair<Vec3, Vec3> FitCameraToTarget::Ends() const {
  const Vec3 center = targetBounds->Position();
  // The whole width counts on each side: a box 4 wide at x = 1 has its ends at -3 and 5.
  const float reach = targetBounds->GetComponent<BoxCollider>()->size.x;
  return {targetCamera->WorldToViewportPoint({center.x - reach, 0, center.z}),
          targetCamera->WorldToViewportPoint({center.x + reach, 0, center.z})};
}

void FitCameraToTarget::RecordView() {
  adjustedFOV = targetCamera->fieldOfView;
  adjustedOrtographicSize = targetCamera->orthographicSize;
  lastTargetBoundsPos = targetBounds->Position();
}

}  // namespace zorva
