#include "content/cues.h"
#include "content/showcase/showcase_scenes.h"
#include "platform/input.h"
#include "platform/physics3d.h"
#include "screens/fitting/canvas_helper.h"
#include "screens/fitting/fit_camera_to_target.h"
#include "screens/fitting/orientation.h"
#include "screens/startup/loading_screen_controller.h"
#include "services/consent/gdpr_dialog_controller.h"

namespace zorva::content {
namespace {

using namespace theme;

constexpr Vec2 kHalfView = kReferenceSize / 2.0f / kCanvasPerUnit;

/// On a narrow screen the canvas shrinks to keep its width in view, so the camera must draw back with it.
void KeepWidthInView(Camera& camera) {
  constexpr float kSlack = 0.01f;
  auto& bounds = SceneObject::Create("ViewBounds");
  // Only its width counts. Up here no tap can meet it.
  bounds.SetY(kReferenceSize.y);
  bounds.Add<BoxCollider>(Vec3(kHalfView.x - kSlack));
  auto& fitter = camera.Object().Add<FitCameraToTarget>();
  fitter.targetCamera = camera;
  fitter.targetBounds = bounds;
}

void GoHome() { LoadingScreenController::LoadThrough(kTitleScene); }

}  // namespace

SceneObject& ShowcaseScreen(art::Sky sky) {
  Camera& camera = MainCamera(kHalfView.y);
  Sky(camera, sky).Object().Add<BackgroundOrientationHandler>();
  KeepWidthInView(camera);

  auto& screen = Screen();
  screen.Add<CanvasHelper>();
  Button& home = Pin(IconButton(screen, "HomeButton", Icon::Home), kTopLeft, {kSpaceM, 0});
  OnClick(home, home, GoHome);
  EachFrame(screen, [] {
    if (Input::KeyDown(Key::Escape) && !GDPRDialogController::isVisible) GoHome();
  });
  return screen;
}

SceneObject& Backboard(std::string name) {
  auto& board = FullCanvas(std::move(name), 1);
  Canvas& canvas = *board.GetComponent<Canvas>();
  canvas.worldCamera = FindComponent<Camera>();
  canvas.sortingLayer = SortingLayer::Background;
  return board;
}

}  // namespace zorva::content
