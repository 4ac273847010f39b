/*
 * Sets up what a screen stands on: the camera, the sky behind it, and canvases that share one
 * reference resolution. `Screen` makes a canvas with `FullCanvas` and passes it through `Paged`,
 * after which builders given the canvas add to its page. The page is fitted again on every late
 * frame, so it follows changes of the window or the safe area.
 */
#include "content/theme/stage.h"

#include "platform/device.h"
#include "platform/graphics/particle_system.h"

namespace zorva::theme {
namespace {

constexpr float kCameraDistance = 10;

/// Keeps a screen's page clear of notches, system bars and the banner.
class PageFitter : public Component {
 public:
  // Needs a `Canvas` among its parents. Pixels are divided by its scale to get canvas units: at
  // scale 2, with 100 pixels cut off at the top, the page ends 50 + 180 = 230 units below the
  // upper edge.
  void Fit() {
    const float scale = Object().GetComponentInParent<Canvas>()->ScaleFactor();
    const Rect safe = Display::SafeArea();
    const float below = safe.min.y / scale;
    const float above = (float(Display::Height()) - safe.Max().y) / scale + kBannerHeight;
    const float halfWidth = kReferenceSize.x / 2;
    RectOf(Object()).SetOffsets({-halfWidth, below}, {halfWidth, -above});
  }

 private:
  void OnLateFrame() override { Fit(); }
};

void DriftingLights(SceneObject& parent) {
  auto& lights = Box(parent, "Lights", Vec2(0)).Add<ParticleSystem>();
  lights.sprite = art::Glow();
  lights.startColor = kPaper.WithAlpha(0.3f);
  lights.loop = true;
  lights.prewarm = true;
  lights.duration = 12;
  lights.rate = 3;
  // 16:9 at the reference height, about 3413 by 1920, so the lights reach well past the sides of
  // the 1080 wide reference.
  lights.area = {kReferenceSize.y * 16 / 9, kReferenceSize.y};
  lights.direction = {60, 120};
  lights.speed = {8, 26};
  lights.lifetime = {8, 12};
  lights.size = {24, 110};
  lights.fadeIn = 0.4f;
  lights.fadeOut = 0.4f;
}

}  // namespace

Camera& MainCamera(float halfHeight) {
  auto& object = SceneObject::Create("Main Camera");
  object.tag = Camera::kMainTag;
  object.SetZ(-kCameraDistance);
  auto& camera = object.Add<Camera>();
  camera.orthographicSize = halfHeight;
  camera.backgroundColor = kInk;
  return camera;
}

Image& Sky(Camera& camera, art::Sky sky) {
  auto& root = FullCanvas("Sky");
  Canvas& canvas = *root.GetComponent<Canvas>();
  canvas.worldCamera = camera;
  canvas.sortingLayer = SortingLayer::Background;
  auto& picture = Layer(root, "SkyPicture").Add<Image>(art::Backdrop(sky));
  picture.fit = Image::Fit::Cover;
  // Added after the picture so that the lights lie over it.
  DriftingLights(root);
  return picture;
}

SceneObject& FullCanvas(std::string name, int sortingOrder) {
  auto& root = SceneObject::Create(std::move(name));
  root.Add<RectTransform>();
  root.Add<Canvas>().sortingOrder = sortingOrder;
  root.Add<CanvasScaler>().referenceResolution = kReferenceSize;
  return root;
}

SceneObject& Paged(SceneObject& parent) {
  auto& page = Box(parent, "Page", Vec2(0));
  RectOf(page).SetAnchors(kBottom, kTop);
  // Fitted at once, because `InnerWidth` would read a width of 0 from the page if content were
  // added before the first late frame.
  page.Add<PageFitter>().Fit();
  // Must follow the creation of the page, which `Box` has to put into the parent itself.
  parent.Add<ContentSlot>(page);
  return parent;
}

SceneObject& Screen(std::string name, int sortingOrder) {
  return Paged(FullCanvas(std::move(name), sortingOrder));
}

}  // namespace zorva::theme
