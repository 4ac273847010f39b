/*
 * Checks where rectangles end up after anchoring, scaling, reparenting and automatic layout. The
 * tests build small trees on a 540 x 960 screen and compare sizes and screen positions with values
 * worked out by hand. Layout groups are read after a frame has run, while anchors and scaling are
 * mostly read straight after a change, since they must be right at once.
 */
#include "canvas_fixture.h"

namespace zorva {
namespace {

using CanvasLayoutTest = CanvasTest;

class ResizeCounter : public Component {
 public:
  int count = 0;

 private:
  void OnRectResized() override { ++count; }
};

TEST_F(CanvasLayoutTest, RectanglesAreRightAtOnceWhileASceneIsBuilt) {
  // The parts are added from the inside out, the child's rectangle before its parent's and the
  // canvas after both, so nothing may depend on the order.
  Build([] {
    auto& screen = SceneObject::Create("Screen");
    auto& page = screen.AddChild("Page");
    auto& corner = page.AddChild("Corner").Add<RectTransform>().Place({1, 1}, {-20, -20}, {200, 100});
    page.Add<RectTransform>().Stretch({40, 0});
    screen.Add<Canvas>();
    auto& scaler = screen.Add<CanvasScaler>();
    // The canvas measures 1080 x 1920 units here, at half a pixel each. A margin of 40 on both
    // sides leaves 1000, and the corner lies at (1040 - 20) / 2 = 510 and (1920 - 20) / 2 = 950
    // pixels.
    EXPECT_THAT(RectOf(page).Size(), IsNear(Vec2(1000, 1920)));
    EXPECT_THAT(corner.Object().Position(), IsNear(Vec2(510, 950)));

    scaler.referenceResolution = {540, 960};
    // Units are now pixels: the right edge of the page is at 500, so the left side is 500 - 20 -
    // 200 = 280, and the lower side 960 - 20 - 100 = 840.
    EXPECT_THAT(corner.ScreenRect().min, IsNear(Vec2(280, 840)));
  });
}

TEST_F(CanvasLayoutTest, AMovedObjectStaysWithItsAnchorWhenTheScreenChanges) {
  auto& rect = root.AddChild("Badge").Add<RectTransform>().Place({1, 0}, Vec2(0), Vec2(10));
  auto& page = root.AddChild("Page").Add<RectTransform>().Stretch().Object().Add<ResizeCounter>();
  Frames(1);
  // Forgets the resizes of the setup, so that just the one caused by the screen is counted.
  page.count = 0;

  rect.Object().Translate({-30, 5, 0});
  driver->Resize({800, 600});
  Frames(3);
  // The badge is anchored to the lower-right corner, so 30 to the left of it is 800 - 30 = 770.
  EXPECT_THAT(rect.Object().Position(), IsNear(Vec2(770, 5)));
  EXPECT_THAT(rect.AnchoredPosition(), IsNear(Vec2(-30, 5)));
  EXPECT_EQ(page.count, 1);
}

TEST_F(CanvasLayoutTest, ANewParentKeepsThePlaceOnTheScreenOrTheOffset) {
  auto& panel = Box(root, "Panel", {{200, 300}, {100, 100}});
  auto& stays = Box(root, "Stays", {{10, 20}, {30, 30}});
  auto& follows = Box(root, "Follows", {{10, 20}, {30, 30}});
  stays.SetParent(panel, Keep::WorldPlacement);
  follows.SetParent(panel, Keep::LocalPlacement);
  // Keeping the place on the screen rewrites the offset: 10 - 200 = -190 and 20 - 300 = -280.
  EXPECT_THAT(RectOf(stays).AnchoredPosition(), IsNear(Vec2(-190, -280)));
  EXPECT_THAT(RectOf(stays).ScreenRect().min, IsNear(Vec2(10, 20)));
  EXPECT_THAT(RectOf(follows).ScreenRect().min, IsNear(Vec2(210, 320)));

  // A canvas covers the screen only while no other is around it.
  follows.Add<Canvas>();
  follows.SetParent(nullptr, Keep::LocalPlacement);
  EXPECT_THAT(RectOf(follows).Size(), IsNear(Vec2(540, 960)));
  follows.SetParent(panel, Keep::LocalPlacement);
  // Covering the screen did not overwrite its own rectangle: offset 10, 20 and size 30 in the
  // panel give 200 + 10 + 30 and 300 + 20 + 30.
  EXPECT_THAT(RectOf(follows).ScreenRect().Max(), IsNear(Vec2(240, 350)));
}

TEST_F(CanvasLayoutTest, TheScalerFollowsTheChosenSide) {
  struct Case {
    Vec2i screen;
    float match;
    bool keepsInView;
    float scale;
  };
  auto& scaler = root.Add<CanvasScaler>();
  for (const Case& c :
       {Case{{1920, 960}, 1, true, 0.5f}, Case{{270, 960}, 1, true, 0.25f}, Case{{270, 960}, 1, false, 0.5f},
        Case{{2160, 960}, 0, false, 2}, Case{{2160, 960}, 0.5f, false, 1}}) {
    driver->Resize(c.screen);
    scaler.matchWidthOrHeight = c.match;
    scaler.keepsReferenceInView = c.keepsInView;
    EXPECT_THAT(RectOf(root).Size(), IsNear(Vec2(c.screen) / c.scale));
    EXPECT_THAT(RectOf(root).ScreenRect().Max(), IsNear(Vec2(c.screen)));
  }
}

TEST_F(CanvasLayoutTest, AGridFillsRowsFromTheTopAndSkipsWhatIsOff) {
  auto& grid = Box(root, "Grid", {{0, 0}, {400, 400}}).Add<GridLayout>();
  grid.columnCount = 2;
  grid.spacing = {20, 10};
  grid.topPadding = 5;
  for (const char* name : {"A", "Off", "B", "C"}) Box(grid.Object(), name, {});
  grid.Object().FindChild("Off")->SetActive(false);
  Frames(1);
  // Two cells of 100 and a gap of 20 are centred in 400, so the row starts at 90 and B at 210. Its
  // lower side is 400 - 5 - 100 = 295; C is 110 below, in the first column, because the inactive
  // object takes no cell.
  EXPECT_EQ(RectOf(*FindObject("B")).ScreenRect(), (Rect{{210, 295}, {100, 100}}));
  EXPECT_EQ(RectOf(*FindObject("C")).ScreenRect(), (Rect{{90, 185}, {100, 100}}));
}

TEST_F(CanvasLayoutTest, NestedStacksSettleWithinTheFrame) {
  auto& inner = Box(root, "Inner", {{0, 0}, {100, 0}}).Add<StackLayout>();
  auto& outer = Box(root, "Outer", {{0, 0}, {100, 0}}).Add<StackLayout>();
  inner.Object().SetParent(outer.Object());
  inner.fitsContent = outer.fitsContent = true;
  inner.spacing = 10;
  outer.padding = 5;
  auto& first = Box(inner.Object(), "First", {{0, 0}, {40, 30}});
  Box(inner.Object(), "Second", {{0, 0}, {40, 50}});
  Frames(1);
  // The inner stack needs 30 + 10 + 50 = 90 and the outer adds 5 above and below. The inner height
  // has to reach the outer one within the same frame.
  EXPECT_EQ(RectOf(outer.Object()).Size(), Vec2(100, 100));
  EXPECT_EQ(RectOf(first).ScreenRect(), (Rect{{30, 65}, {40, 30}}));

  RectOf(first).SetHeight(60);
  Frames(1);
  EXPECT_EQ(RectOf(outer.Object()).Size(), Vec2(100, 130));
}

}  // namespace
}  // namespace zorva
