/*
 * Guards the cost of drawing through the counters in Rendering::Statistics, and checks that saving
 * work never leaves wrong pixels. The fixture turns offscreen drawing on, so Frames really draws
 * and the counters move. Tests vary the fill colour to get distinct pictures, since equal SVG text
 * shares one texture.
 */
#include "pixel_test.h"

namespace zorva {
namespace {

/// Draws every frame, as a window does.
class RenderingTest : public PixelTest {
 protected:
  RenderingTest() { Rendering::DrawOffscreen(true); }

  // The number becomes the fill colour in six hex digits, so numbers below 256 can be read back
  // from the blue channel.
  static Sprite Numbered(int number) { return Square(fmt::format("#{:06x}", number)); }
};

TEST_F(RenderingTest, ManyPicturesAndTextShareADrawCall) {
  for (int i = 0; i < 100; ++i) Show(Numbered(i), {i % 10 - 5, i / 10 - 5, 0});
  Spawn<TextMesh>([](TextMesh& mesh) { mesh.text = "Score 120"; });
  Spawn<ParticleSystem>([](ParticleSystem& sparks) {
    sparks.burst = 50;
    sparks.OwnMaterial().additive = true;
  });
  Frames(1);
  // Different pictures, glyphs and even additive particles must fit one batch.
  EXPECT_EQ(Rendering::Statistics().drawCalls, 1);
}

TEST_F(RenderingTest, OnlyAChangeInViewIsDrawn) {
  auto& seen = Show(Square());
  auto& unseen = Show(Disc(), {30, 0, 0});
  Frames(5);
  unseen.color = kRed;
  Frames(5);
  // The disc lies at 30 while the view ends at 10, so recolouring it causes no drawing and it is
  // never rasterised.
  EXPECT_EQ(Rendering::Statistics().drawnFrames, 1);
  EXPECT_EQ(Rendering::Statistics().rasterisedPictures, 1);

  seen.color = kRed;
  Frames(5);
  EXPECT_EQ(Rendering::Statistics().drawnFrames, 2);
}

TEST_F(RenderingTest, APulsingSpriteIsRasterisedOnlyAFewTimes) {
  auto& object = Show(Disc()).Object();
  for (int frame = 0; frame < 60; ++frame) {
    object.SetLocalScale(Vec3(1 + 0.15f * std::sin(float(frame))));
    Frames(1);
  }
  // The scale swings between 0.85 and 1.15 and differs from frame to frame, so rasterising for
  // each exact size would far exceed this.
  EXPECT_LE(Rendering::Statistics().rasterisedPictures, 3);
}

TEST_F(RenderingTest, MemoryStaysFlatAsTexturesComeAndGo) {
  Show(Square("#f00"), {0, 0, -1});
  auto& changing = Show(Numbered(0));
  Frames(1);
  const size_t bytes = Rendering::Statistics().textureBytes;
  // Small enough for the shared page, which fills several times over, and then too large for it.
  for (int i = 1; i <= 70; ++i) {
    changing.sprite = Numbered(i);
    // Scale 8 makes a picture 320 pixels wide on screen, scale 16 makes it 640.
    changing.Object().SetLocalScale(Vec3(i <= 60 ? 8 : 16));
    Frames(1);
  }
  changing.sprite = Square("#0f0");
  changing.Object().SetLocalScale(Vec3(2));
  Frames(2);
  // The red square has stayed in view throughout, so its picture must have survived the page being
  // refilled.
  EXPECT_THAT(Pixel(0, 0), Looks(kRed));
  EXPECT_THAT(Pixel(30, 0), Looks(kGreen));
  EXPECT_LE(Rendering::Statistics().textureBytes, bytes);
}

TEST_F(RenderingTest, AFrameThatOverflowsThePageIsStillRight) {
  constexpr int kCount = 50;
  for (int i = 0; i < kCount; ++i) {
    // Each square is 320 pixels wide and starts 4 pixels right of the one before: its left edge is
    // at -10 + 0.4 i units. Later squares cover earlier ones, so square i shows in the strip from
    // pixel 4 i, and the last blue value is 49 * 5 = 245.
    Show(Numbered(i * 5), {6 + 0.4f * float(i), 0, 0}).Object().SetLocalScale(Vec3(8));
  }
  const Bitmap screen = Screen();
  for (int i = 0; i < kCount; ++i) EXPECT_EQ(screen.At(i * 4 + 2, 100).b, i * 5);
}

}  // namespace
}  // namespace zorva
