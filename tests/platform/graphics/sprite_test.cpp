/*
 * Checks sprites from picture to pixel: placing, sorting, sharpness, borders, materials, texture
 * lifetime and PNG output. Most tests show a drawing of 40 nominal pixels, which at 10 pixels to a
 * unit covers the same 40 screen pixels, from -20 to 19 around its centre. That lets an expected
 * edge be read straight off the SVG. Screen rows count upwards while SVG rows count downwards.
 */
#include "pixel_test.h"
#include "platform/error.h"
#include "platform/files.h"

namespace zorva {
namespace {

using SpriteTest = PixelTest;

// Red at the top left, green at the top right and blue along the bottom, so that a flip or a turn
// changes the colour found at a given spot.
constexpr std::string_view kQuarters = R"(<rect width="20" height="20" fill="#f00"/>
  <rect x="20" width="20" height="20" fill="#0f0"/><rect y="20" width="40" height="20" fill="#00f"/>)";

TEST_F(SpriteTest, StandsUprightAndFollowsItsObject) {
  auto& object = Show(Drawing(kQuarters), {5, 0, 0}).Object();
  EXPECT_THAT(Pixel(30, 19), Looks(kRed));
  EXPECT_THAT(Pixel(69, 19), Looks(kGreen));
  EXPECT_THAT(Pixel(50, -20), Looks(kBlue));
  EXPECT_THAT(Pixel(29, 0), Looks(kBlack));

  object.SetLocalScale({-1, 1, 1});
  EXPECT_THAT(Pixel(40, 10), Looks(kGreen));
  object.SetRotation(TurnAboutZ(90));
  // The turn is applied after the mirroring. The spot is one unit left and one up from the centre;
  // undoing the turn gives one right and one up, and undoing the mirror gives the top left
  // quarter, which is red.
  EXPECT_THAT(Pixel(40, 10), Looks(kRed));
}

TEST_F(SpriteTest, SortsByLayerThenOrderThenDistance) {
  auto& near = Show(Square(), {0, 0, -1}, kRed);
  auto& far = Show(Square(), {0, 0, 1}, kGreen);
  EXPECT_THAT(Pixel(0, 0), Looks(kRed));
  // Each change overrules the previous winner by a stronger rule: order beats distance, and layer
  // beats order.
  far.sortingOrder = 1;
  EXPECT_THAT(Pixel(0, 0), Looks(kGreen));
  near.sortingLayer = SortingLayer::Puzzle;
  EXPECT_THAT(Pixel(0, 0), Looks(kRed));
  near.SetEnabled(false);
  EXPECT_THAT(Pixel(0, 0), Looks(kGreen));
}

TEST_F(SpriteTest, WhiteOnWhiteLeavesNoFringe) {
  camera->backgroundColor = kWhite;

  // Odd position, angle and scale put the edge between pixels. If half covered pixels mixed in the
  // black of transparent ones, they would turn grey here.
  auto& object = Show(Disc(), {0.33f, 0.17f, 0}).Object();
  object.SetRotation(TurnAboutZ(17));
  object.SetLocalScale(Vec3(1.7f));
  EXPECT_THAT(Screen().pixels, testing::Each(Looks(kWhite)));
}

TEST_F(SpriteTest, VectorArtStaysSharpWhenEnlarged) {
  // One nominal pixel becomes 16 screen pixels, so an enlarged bitmap would smear the edge at 0
  // well past the two pixels tested.
  Show(Drawing(R"(<rect width="20" height="40" fill="#fff"/>)")).Object().SetLocalScale(Vec3(16));
  EXPECT_THAT(Pixel(-2, 0), Looks(kWhite));
  EXPECT_THAT(Pixel(1, 0), Looks(kBlack));
}

TEST_F(SpriteTest, ABackdropCutToTheScreenFillsItExactly) {
  driver->Resize({301, 803});
  Sprite backdrop = Sprite::Of(Texture::FromSvg(R"(<svg width="800" height="800" viewBox="10 20 80 80">
    <rect x="10" y="20" width="100%" height="100%" fill="#00f"/>
    <rect x="50" y="20" width="40" height="40" fill="#f00"/></svg>)"),
                               40);
  // The cut is 302 by 800 pixels, or 7.55 by 20 units. The screen shows 20 units in 803 rows, so
  // the cut is about 303 pixels wide and just covers 301 columns. The viewBox is enlarged ten
  // times, which puts the red part at x 400 to 800, starting at the middle of the cut.
  backdrop.rect = {{249, 0}, {302, 800}};
  Show(backdrop);
  const Bitmap screen = Screen();
  // Three corners of the screen, then points left of and below the middle. A gap at the border
  // would show the background.
  for (const Vec2i point : {Vec2i(0, 0), {300, 0}, {0, 802}, {148, 600}, {200, 399}}) {
    EXPECT_THAT(screen.At(point.x, point.y), Looks(kBlue));
  }
  for (const Vec2i point : {Vec2i(300, 802), {152, 403}})
    EXPECT_THAT(screen.At(point.x, point.y), Looks(kRed));
}

TEST(ThreadedSvg, ALargePictureDrawnInBandsHasNoSeams) {
  const TexturePtr texture = Texture::FromSvg(R"svg(<svg width="100" height="100">
    <linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="100">
      <stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#000"/></linearGradient>
    <rect width="100" height="100" fill="url(#g)"/></svg>)svg");
  // The second argument trims 20 columns from each side, leaving 700 - 40 = 660.
  const Bitmap bitmap = texture->PixelsAt({700, 1021}, {20, 0});
  ASSERT_EQ(bitmap.size, Vec2i(660, 1021));
  for (int y = 0; y < bitmap.size.y; ++y) {
    ASSERT_EQ(bitmap.At(330, y).a, 255) << "in row " << y;
    // Row 0 is the bottom, where the gradient is black. Brightness climbs 255 over 1021 rows,
    // about one step in four rows, so a misplaced band would break the slope.
    ASSERT_NEAR(bitmap.At(330, y).r, y / 4, 3) << "in row " << y;
  }
}

TEST_F(SpriteTest, PointFilterKeepsPixelsHard) {
  const Bitmap pair{{2, 1}, {Color32::From(kRed), Color32::From(kBlue)}};
  // A quarter pixel to the unit makes each bitmap pixel 4 units wide, or 40 on screen, with the
  // border between the two at 0.
  Show(Sprite::Of(Texture::FromBitmap(pair, Filter::Point), 0.25f), {0, 5, 0});
  Show(Sprite::Of(Texture::FromBitmap(pair, Filter::Smooth), 0.25f), {0, -5, 0});
  EXPECT_THAT(Pixel(-3, 50), Looks(kRed));
  EXPECT_THAT(Pixel(2, 50), Looks(kBlue));
  // Smooth filtering mixes red and blue evenly in the middle, so red is about half of 255.
  EXPECT_NEAR(Pixel(0, -50).r, 128, 8);
}

TEST_F(SpriteTest, BorderKeepsItsWidthWhenStretched) {
  Sprite frame = Drawing(R"(<rect width="40" height="40" fill="#f00"/>
    <rect x="5" y="5" width="30" height="30" fill="#00f"/>)");
  frame.border = Border::All(10);
  // The sprite covers 160 by 80 pixels. Its red rim stays 5 pixels wide, from -80 to -75 and from
  // 40 down to 35. Plain stretching would make it 20 wide at the sides and 10 at the top.
  Show(frame).size = Vec2(16, 8);
  EXPECT_THAT(Pixel(-77, 0), Looks(kRed));
  EXPECT_THAT(Pixel(-74, 0), Looks(kBlue));
  EXPECT_THAT(Pixel(0, 36), Looks(kRed));
  EXPECT_THAT(Pixel(0, 33), Looks(kBlue));
}

TEST_F(SpriteTest, MaterialsTintBlendAndAddLight) {
  camera->backgroundColor = kBlue;
  auto shared = std::make_shared<Material>();
  shared->SetMainColor(kRed);
  auto& left = Show(Square(), {-5, 0, 0});
  auto& right = Show(Square(), {5, 0, 0});
  left.sharedMaterial = right.sharedMaterial = shared;
  // OwnMaterial gives this renderer a material of its own that starts from the shared one. It
  // keeps the red, and the left sprite does not become additive.
  right.OwnMaterial().additive = true;
  EXPECT_THAT(Pixel(-50, 0), Looks(kRed));
  EXPECT_THAT(Pixel(50, 0), Looks(Color::Hex(0xff00ff)));

  // Properties overrule the shared material for this renderer alone: white replaces red, and half
  // of the green second texture leaves 80ff80.
  left.properties.colors["_Color"] = kWhite;
  left.properties.textures["_Texture2"].texture = Square("#0f0").texture;
  left.properties.floats["_Blend"] = 0.5f;
  EXPECT_THAT(Pixel(-50, 0), Looks(Color::Hex(0x80ff80)));
}

TEST_F(SpriteTest, MainTextureShowsThePickedPartAndRepeats) {
  auto& slot = Show(Square()).OwnMaterial().textures["_MainTex"];
  // Half the size, starting at the middle, picks the top right quarter and spreads it over the
  // whole square.
  slot = {Drawing(kQuarters).texture, {0.5f, 0.5f}, {0.5f, 0.5f}};
  EXPECT_THAT(Pixel(-15, -15), Looks(kGreen));
  slot.scale.x = 1;
  // The square now spans 0.5 to 1.5 across the texture. Pixel 10 is three quarters along, at 1.25,
  // which wraps to 0.25 in the red quarter.
  EXPECT_THAT(Pixel(10, 0), Looks(kRed));
}

TEST_F(SpriteTest, OutlineSurroundsTheShape) {
  auto& properties = Show(Square("#00f")).properties;
  properties.floats = {{"_Outline", 1.0f}, {"_OutlineSize", 3.0f}};
  properties.colors["_OutlineColor"] = kRed;
  EXPECT_THAT(Pixel(19, 0), Looks(kBlue));
  // The shape ends after pixel 19, and a size of 3 adds pixels 20 to 22 outside it.
  EXPECT_THAT(Pixel(22, 0), Looks(kRed));
  EXPECT_THAT(Pixel(23, 0), Looks(kBlack));
  properties.floats["_Outline"] = 0;
  EXPECT_THAT(Pixel(22, 0), Looks(kBlack));
}

TEST_F(SpriteTest, TexturesAreSharedAndReleased) {
  const int before = Texture::Count();
  // Equal SVG text gives the same texture while one is alive, and it goes when its last holder
  // does, so the count is unchanged.
  EXPECT_EQ(Square().texture, Square().texture);
  EXPECT_EQ(Texture::Count(), before);

  TexturePtr held = Texture::Load("art/icon.svg");
  // A loaded texture outlasts this call while someone holds it. The count can only return to its
  // start after held is reset and the call is repeated.
  Resources::UnloadUnused();
  EXPECT_EQ(held, Texture::Load("art/icon.svg"));
  held.reset();
  Resources::UnloadUnused();
  EXPECT_EQ(Texture::Count(), before);
}

TEST_F(SpriteTest, UnusablePicturesAreErrors) {
  EXPECT_THAT([] { Texture::Load("art/none.svg"); },
              testing::ThrowsMessage<EngineError>(testing::HasSubstr("art/none.svg")));
  for (const char* svg :
       {"", "<svg/>", R"(<svg width="4" height="-4"/>)", R"(<svg width="4" height="4"><g)"}) {
    EXPECT_THROW(Texture::FromSvg(svg), EngineError) << svg;
  }
  // The size promises four pixels but none are given.
  EXPECT_THROW(Texture::FromBitmap({{2, 2}, {}}), EngineError);
}

TEST_F(SpriteTest, SavesPngWithOrWithoutAlpha) {
  // In a PNG the colour type follows 8 bytes of signature, 8 of chunk header, 8 of width and
  // height and 1 of bit depth. It is 2 for RGB and 6 for RGBA.
  constexpr size_t kColorTypeAt = 25;
  // The part outside the screen is cut off: x -10 to 40 leaves 40 columns, and y 150 to 250 leaves
  // 50 rows.
  const Bitmap band = ReadScreen({{-10, 150}, {50, 100}});
  EXPECT_EQ(band.size, Vec2i(40, 50));

  const auto file = dataFolder.Path() / "shots/band.png";
  ASSERT_TRUE(band.SavePng(file, Bitmap::Channels::Rgb));
  EXPECT_EQ(ReadFile(file)->at(kColorTypeAt), 2);
  ASSERT_TRUE(band.SavePng(file));
  EXPECT_EQ(ReadFile(file)->at(kColorTypeAt), 6);
  // A folder cannot exist below a file, and the failure is returned rather than thrown.
  EXPECT_FALSE(band.SavePng(file / "below-a-file.png"));
}

}  // namespace
}  // namespace zorva
