/*
 * Draws images and reads single pixels back from the screen to check sorting, masking, fitting and
 * press effects. The fixture first paints the whole canvas black, so a black pixel means that
 * nothing else was drawn there. A frame has to run between a change and the reading of its pixel.
 */
#include "canvas_fixture.h"

namespace zorva {
namespace {

class CanvasPaintingTest : public CanvasTest {
 protected:
  CanvasPaintingTest() { Paint(root, {{0, 0}, {540, 960}}, kBlack); }

  static Image& Paint(SceneObject& parent, Rect area, Color color) {
    return Box(parent, "Paint", area).Add<Image>(Sprite{}, color);
  }
  static Color32 PixelAt(Vec2 point) { return ReadScreen({point, Vec2(1)}).At(0, 0); }
};

TEST_F(CanvasPaintingTest, APartSortedApartIsOnTopYetFadedAndMasked) {
  auto& panel = Box(root, "Panel", {{0, 0}, {100, 100}});
  panel.Add<RectMask>();
  panel.Add<CanvasGroup>().alpha = 0.5f;
  auto& lifted = Paint(panel, {{0, 0}, {200, 100}}, kRed).Object().Add<Canvas>();
  lifted.overrideSorting = true;
  lifted.sortingOrder = 1;
  Paint(root, {{0, 0}, {200, 100}}, kBlue);
  Frames(1);
  // Half-transparent red over blue gives about 128 of each. The red lies above although the blue
  // was added later, and it still takes the fade from its parent.
  EXPECT_NEAR(PixelAt({50, 50}).r, 128, 2);
  EXPECT_NEAR(PixelAt({50, 50}).b, 128, 2);
  // The red image is 200 wide, but the mask of its parent ends at 100.
  EXPECT_EQ(PixelAt({150, 50}), Color32::From(kBlue));
}

TEST_F(CanvasPaintingTest, ImagesFitAndFillTheirRectangles) {
  Bitmap stripes = Bitmap::Filled({4, 2}, Color32::From(kGreen));
  // The leftmost of four columns is red. Point filtering keeps its edge hard, so colours can be
  // compared exactly.
  stripes.At(0, 0) = stripes.At(0, 1) = Color32::From(kRed);
  Image& image = Paint(root, {{0, 0}, {100, 100}}, kWhite);
  image.sprite = Sprite::Of(Texture::FromBitmap(stripes, Filter::Point));

  struct Case {
    Image::Fit fit;
    float fill;
    Vec2 point;
    Color expected;
  };
  using enum Image::Fit;
  // Stretched, the red column covers x from 0 to 25. Contain draws 100 x 50 between y 25 and 75,
  // leaving 90 black. Cover draws 200 x 100 and cuts 50 off each side, red included. A half fill
  // cuts the picture instead of squeezing it: squeezed, red would end at 12.5 and miss x = 20.
  for (const Case& c : {Case{Stretch, 1, {10, 90}, kRed}, Case{Contain, 1, {10, 90}, kBlack},
                        Case{Contain, 1, {10, 50}, kRed}, Case{Cover, 1, {10, 90}, kGreen},
                        Case{Stretch, 0.5f, {20, 50}, kRed}, Case{Stretch, 0.5f, {60, 50}, kBlack}}) {
    image.fit = c.fit;
    image.fillAmount = c.fill;
    Frames(1);
    EXPECT_EQ(PixelAt(c.point), Color32::From(c.expected)) << int(c.fit) << " filled to " << c.fill;
  }
}

TEST_F(CanvasPaintingTest, APressedButtonLooksDarkerAndSmallerWithoutBeingChanged) {
  auto& button = AddButton(root, "A", {0, 0});
  button.targetGraphic = button.GetComponent<Image>();
  button.pressVisual = button.Object();
  driver->Down({50, 25});
  Wait(0.2f);
  EXPECT_THAT(PixelAt({50, 25}).r, testing::AllOf(testing::Gt(150), testing::Lt(230)));
  // The button shrinks around its middle, so the background shows at its edge.
  EXPECT_EQ(PixelAt({1, 25}), Color32::From(kBlack));
  EXPECT_EQ(button.targetGraphic->color, kWhite);
  EXPECT_EQ(button.Object().LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace zorva
