/*
 * Checks cameras by what reaches the screen. The fixture starts with one orthographic camera at z
 * -10 over a 200 pixel square screen, and squares 4 units across are judged by single pixels
 * counted from the middle. Pixel reads the screen anew on each call, so a changed property shows
 * without a Frames call in between. The last test steps frames instead, because it counts
 * callbacks.
 */
#include "pixel_test.h"

namespace zorva {
namespace {

using CameraTest = PixelTest;

struct Watcher : Component {
  int invisible = 0;
  int rendered = 0;

  void OnBecameInvisible() override { ++invisible; }
  void OnCameraRendered() override { ++rendered; }
};

/// Fills the screen's left half, by clipping.
struct HalfCover : DrawRoot {
  Ref<Camera> camera;

  const Camera* SortedWith() const override { return camera.Get(); }
  void DrawTree(Painter& painter) override {
    // The clip is a corner and a size, so it covers x 0 to 100 and y 50 to 200. The larger fill
    // would otherwise reach the whole screen.
    painter.PushClip({{0, 50}, {100, 150}});
    painter.FillRect({Vec2(0), Vec2(200)}, kBlue);
    painter.PopClip();
  }
};

TEST_F(CameraTest, ConversionsAgreeWithEachOtherAndWithThePixels) {
  camera->Object().SetPosition({1, 2, -12});
  camera->Object().SetEulerAngles({10, -5, 30});
  const Vec3 place(3, -1, 4);
  Show(Square(), place).Object().SetLocalScale(Vec3(0.1f));

  for (const bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    const Vec3 point = camera->WorldToScreenPoint(place);
    EXPECT_THAT(Screen().At(int(point.x), int(point.y)), Looks(kWhite));
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(point, point.z), place), 1e-3f);
    // The ray through the screen point passes through place, so it must meet a plane laid through
    // place at that very spot.
    EXPECT_LT(glm::distance(*Plane{.point = place}.Hit(camera->ScreenPointToRay(point)), place), 1e-3f);
  }
}

TEST_F(CameraTest, PerspectiveShrinksWhatIsFarAndHidesWhatIsBehind) {
  camera->orthographic = false;
  camera->fieldOfView = 90;
  auto& object = Show(Square(), {0, 0, 10}).Object();
  // The square is 20 units from the camera. At 90 degrees half the screen then spans 20 units at 5
  // pixels each, so the half width of 2 units ends at pixel 10.
  EXPECT_THAT(Pixel(9, 0), Looks(kWhite));
  EXPECT_THAT(Pixel(10, 0), Looks(kBlack));
  object.SetZ(-20);
  EXPECT_THAT(Screen().pixels, testing::Each(Looks(kBlack)));
}

TEST_F(CameraTest, CamerasStackByDepthAndRenderAlone) {
  Show(Square(), {-5, 0, 0}, kRed);
  Show(Square(), {5, 0, 0}, kGreen).Object().layer = 3;
  camera->cullingMask = LayerMask::Of(0);
  Camera& second = AddCamera();
  second.cullingMask = LayerMask::Of(3);
  second.backgroundColor = kBlue;
  // Both cameras have the same depth, so the one added later draws last, and its clearing covers
  // the red square.
  EXPECT_THAT(Pixel(-50, 0), Looks(kBlue));

  // Now the second camera clears and draws first, and the first one adds its red square without
  // wiping the green one.
  second.depth = -1;
  camera->clearsScreen = false;
  EXPECT_THAT(Pixel(-50, 0), Looks(kRed));
  EXPECT_THAT(Pixel(50, 0), Looks(kGreen));

  second.SetEnabled(false);
  // A disabled camera can still render by itself, with its own mask and background, so red is
  // absent here.
  const Bitmap alone = second.Render();
  EXPECT_THAT(alone.At(50, 100), Looks(kBlue));
  EXPECT_THAT(alone.At(150, 100), Looks(kGreen));
}

TEST_F(CameraTest, DrawRootsLieOnTopOrAmongTheSpritesAndKeepTheirRenderers) {
  Show(Square(), Vec3(0), kRed).sortingLayer = SortingLayer::Puzzle;
  auto& cover = Spawn<HalfCover>();
  cover.sortingLayer = SortingLayer::Background;
  cover.Object().AddChild("Inside", {5, 0, 0}).Add<SpriteRenderer>(Square());
  // Without a camera to sort with, the cover lies above the Puzzle sprite although its own layer
  // is Background.
  EXPECT_THAT(Pixel(-5, 0), Looks(kBlue));
  EXPECT_THAT(Pixel(-5, -51), Looks(kBlack));
  EXPECT_THAT(Pixel(5, 0), Looks(kRed));
  // Inside would show white here if the camera drew it. A renderer below a DrawRoot is left to
  // that root, and DrawTree ignores it.
  EXPECT_THAT(Pixel(50, 0), Looks(kBlack));

  cover.camera = camera;
  EXPECT_THAT(Pixel(-5, 0), Looks(kRed));
  EXPECT_THAT(Pixel(-50, 0), Looks(kBlue));
}

TEST_F(CameraTest, ObjectsAreToldTheSameWhetherOrNotFramesAreDrawn) {
  for (const bool drawn : {false, true}) {
    Rendering::DrawOffscreen(drawn);
    auto& onCamera = camera->Object().Add<Watcher>();
    auto& onSprite = Show(Square(), {20, 0, 0}).Object().Add<Watcher>();
    // The view ends at 10 and the square reaches 2 to each side, so at 11.9 its edge is still in
    // view and at 12.1 it is not. Starting outside at 20 does not count as becoming invisible.
    for (const float x : {20.0f, 0.0f, 11.9f}) {
      onSprite.Object().SetX(x);
      Frames(1);
    }
    EXPECT_EQ(onSprite.invisible, 0);
    onSprite.Object().SetX(12.1f);
    Frames(2);
    EXPECT_EQ(onSprite.invisible, 1);
    // Three frames in the loop and two after it, counted even when nothing is drawn.
    EXPECT_EQ(onCamera.rendered, 5);
    EXPECT_EQ(Rendering::Statistics().drawnFrames > 0, drawn);
  }
}

}  // namespace
}  // namespace zorva
