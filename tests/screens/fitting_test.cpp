/*
 * Resizes the display and checks how canvases, rectangles, objects and the camera adapt to its new
 * shape. The `Fitting` fixture supplies a main camera, and `ShowAt` changes the size and runs
 * enough frames for the components to notice and settle. `ResizeCounter` records how often a new
 * shape is announced, and to whom.
 */
#include "platform/physics2d.h"
#include "platform/physics3d.h"
#include "screens/fitting/canvas_helper.h"
#include "screens/fitting/custom_aspect_ratio_switcher.h"
#include "screens/fitting/fit_camera_to_target.h"
#include "screens/fitting/fit_to_screen.h"
#include "screens/fitting/limit_rect_size.h"
#include "screens/fitting/orientation.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

// Counts the resize events that reach its object, so a test can tell listeners that were told from
// those that were passed over.
class ResizeCounter : public Component {
 public:
  ResizeCounter() { Listen(kOnCustomAspectRatioSwitcherResizeEvent, &ResizeCounter::Count); }
  void Count(const Ref<SceneObject>&) { ++count; }
  int count = 0;
};

class Fitting : public SceneTest {
 protected:
  Fitting() {
    camera = Spawn<Camera>([](Camera& made) {
      made.Object().tag = Camera::kMainTag;
      // The camera stands back from the plane at depth 0 in which the tests place their objects.
      made.Object().SetZ(-10);
    });
  }

  void ShowAt(Vec2i size) {
    driver->Resize(size);
    // The five announcements of a new shape must all fit into these frames.
    Frames(10);
  }

  Ref<Camera> camera;
};

TEST_F(Fitting, EachShapeSetsItsMatchAndIsAnnouncedFiveTimes) {
  auto& scaler = Spawn<CanvasScaler>([](CanvasScaler& made) { made.Object().Add<Canvas>(); });
  auto& switcher = Spawn<CustomAspectRatioSwitcher>();
  auto& counter = Spawn<ResizeCounter>();
  // The cases run from wide to tall, with width divided by height at about 1.78, 1.5, 1, 0.66,
  // 0.34 and 0.3. Both 1 and 0.66 count as squarish.
  const std::tuple<Vec2i, const char*, float> cases[] = {
      {{1920, 1080}, "VeryWide", 0.8f}, {{900, 600}, "Wide", 0.8f},  {{600, 600}, "Squareish", 1},
      {{660, 1000}, "Squareish", 1},    {{340, 1000}, "Tall", 0.8f}, {{300, 1000}, "VeryTall", 0.8f}};
  for (const auto& [size, shape, match] : cases) {
    ShowAt(size);
    EXPECT_EQ(switcher.currentScalingMode, shape);
    EXPECT_EQ(scaler.matchWidthOrHeight, match) << shape;
    // Reading the count also resets it, so each shape is counted on its own.
    EXPECT_EQ(std::exchange(counter.count, 0), 5) << shape;
  }
}

TEST_F(Fitting, WithListenersOnlyTheyAreToldAlsoWithoutACanvas) {
  auto& listed = Spawn<ResizeCounter>();
  auto& other = Spawn<ResizeCounter>();
  auto& direct = Spawn<CustomAspectRatioSwitcherListener>();
  auto& besideDirect = direct.Object().Add<ResizeCounter>();
  Spawn<CustomAspectRatioSwitcher>().listeners = {listed.Object(), direct.Object()};
  Frames(10);
  EXPECT_EQ(listed.count, 5);
  // `other` is not in the list. `besideDirect` is on a listed object, but that object has a
  // `CustomAspectRatioSwitcherListener`, and the event is not sent there as well.
  EXPECT_EQ(other.count + besideDirect.count, 0);
  EXPECT_EQ(TimesLogged("cannot find a Canvas to use"), 5);
}

TEST_F(Fitting, TheHelperFitsTheSafeAreaAndReportsResolutions) {
  Display::SetSafeInsets({0, 0}, {0, 96});
  auto& helper = Spawn<CanvasHelper>([](CanvasHelper& made) {
    made.Object().Add<Canvas>();
    made.Object().Add<CanvasScaler>();
    made.Object().AddChild("SafeArea").Add<RectTransform>().Stretch();
  });
  int changes = 0;
  CanvasHelper::onResolutionChange.Add(helper, [&] { ++changes; });
  Frames(1);
  // The inset at the top takes a tenth of the height, so 1728 of the 1920 canvas units remain.
  EXPECT_NEAR(CanvasHelper::SafeAreaSize().y, 0.9f * 1920, 0.1f);
  ShowAt({800, 600});
  // Ten frames at the new size still count as one change.
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(CanvasHelper::isLandscape);
}

TEST_F(Fitting, ALimitedRectangleFollowsTheScreenWithinItsLimits) {
  auto& limit = Spawn<LimitRectSize>([](LimitRectSize& made) {
    made.Object().Add<RectTransform>();
    made.minWidth = made.maxWidth = made.minHeight = 100;
    made.maxHeight = 200;
  });
  // The height follows the screen's shape: at 400 by 600 a width of 100 gives 150. At 200 by 800
  // it would give 400 and is held at 200.
  const std::pair<Vec2i, Vec2> cases[] = {
      {{400, 600}, {100, 150}}, {{200, 800}, {100, 200}}, {{800, 400}, {50, 50}}};
  for (const auto& [screen, size] : cases) {
    ShowAt(screen);
    EXPECT_EQ(limit.GetComponent<RectTransform>()->SizeDelta(), size);
  }
}

TEST_F(Fitting, ObjectsShrinkIntoTheViewAndOnesWithoutSizeStay) {
  auto& whole = Spawn<FitToScreen>([](FitToScreen& made) { made.Object().Add<BoxCollider2D>(Vec2(10, 40)); });
  auto& wide = Spawn<FitWidthToScreen>(
      [](FitWidthToScreen& made) { made.Object().Add<BoxCollider>(Vec3(20, 99, 1)); });
  auto& bare = Spawn<FitToScreen>();
  ShowAt({500, 500});
  // The view is 10 units square here. The height of 40 decides for `whole`, 10 / 40 = 0.25, while
  // `wide` looks at its width alone, 10 / 20 = 0.5, and ignores the 99.
  EXPECT_NEAR(whole.Object().LocalScale().x, 0.25f, 0.002f);
  EXPECT_NEAR(wide.Object().LocalScale().x, 0.5f, 0.002f);
  EXPECT_EQ(bare.Object().LocalScale(), Vec3(1));
}

TEST_F(Fitting, TheCameraWidensForATallScreenAndComesBack) {
  Spawn<FitCameraToTarget>([&](FitCameraToTarget& made) {
    made.targetCamera = camera;
    made.targetBounds = made.Object().Add<BoxCollider>(Vec3(4)).Object();
  });
  auto& floor = Spawn<WuxStickToBottom>();
  ShowAt({500, 1000});
  // On a screen half as wide as high, this size shows about 8 units across.
  EXPECT_NEAR(camera->orthographicSize, 8.05f, 0.06f);
  EXPECT_NEAR(floor.Object().Position().y, -camera->orthographicSize, 1e-3f);
  ShowAt({1000, 500});
  // The camera returns to its original size and does not stay widened.
  EXPECT_EQ(camera->orthographicSize, 5);
}

TEST_F(Fitting, AVariantShowsForEachOrientationAndNoneForASquare) {
  Spawn<AspectRatioSwitcher>([](AspectRatioSwitcher& made) {
    made.Object().AddChild("Portrait");
    made.Object().AddChild("Landscape");
  });
  auto& background = Spawn<BackgroundOrientationHandler>();
  for (const Vec2i size : {Vec2i(300, 400), Vec2i(400, 300), Vec2i(300, 300)}) {
    ShowAt(size);
    // `FindObject` has to miss the variant that is switched off. For the square both comparisons
    // are false, so neither may be found.
    EXPECT_EQ(bool(FindObject("Portrait")), size.x < size.y);
    EXPECT_EQ(bool(FindObject("Landscape")), size.x > size.y);
    EXPECT_EQ(background.lastScreenWidth, size.x);
  }
}

}  // namespace
}  // namespace zorva
