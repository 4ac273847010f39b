/*
 * Checks contrast, layout and drawing of the themed screens. BuildDialog makes a scene, keeps its
 * dialog and message in the fixture and stops game time; ExpectOpen then reads that dialog, so it
 * needs BuildDialog first. Frames run between a change and its check, because layout and fades
 * take effect as frames pass.
 */
#include "content/theme.h"

#include <cmath>

#include "platform/animator.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "support/scene_test.h"

namespace zorva::theme {
namespace {

// Undoes the sRGB curve of each channel before weighting, so black gives 0 and white 1.
float Luminance(Color color) {
  const auto linear = [](float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

TEST(ThemeColors, TextStandsOutFromEverySurfaceItIsUsedOn) {
  for (const auto& [dark, light] : {std::pair{kInk, kPaper},
                                    {kInk, kMist},
                                    {kInk, kGold},
                                    {kSlate, kPaper},
                                    {kSlate, kMist},
                                    {kTeal, kPaper}}) {
    // The lighter colour must come second in its pair, since the ratio is not sorted; white on
    // black would give 1.05 / 0.05 = 21.
    EXPECT_GE((Luminance(light) + 0.05f) / (Luminance(dark) + 0.05f), 4.5f);
  }
}

class ThemeTest : public SceneTest {
 protected:
  static Rect Area(SceneObject& object) { return RectOf(object).ScreenRect(); }

  /// A screen with "Behind" on it, and "Inside" in a dialog of the given kind.
  void BuildDialog(decltype(Dialog)& make) {
    Build([&] {
      auto& screen = Screen();
      Pin(IconButton(screen, "Behind", Icon::Pause), kTopLeft);
      dialog = make(screen, "Dialog", "Title");
      message = Body(*dialog, "Short");
      PrimaryButton(*dialog, "Inside", "OK");
    });
    // At scale 0 an animation on game time would stand still, so a dialog that opens here runs on
    // unscaled time.
    Time::SetScale(0);
    Frames(2);
  }

  void ExpectOpen(bool open) {
    Frames(15);
    EXPECT_EQ(dialog->GetComponent<CanvasGroup>()->alpha, open ? 1 : 0);
    EXPECT_EQ(bool(Driver::Reachable("Inside")), open);
    EXPECT_EQ(bool(Driver::Reachable("Behind")), !open);
  }

  Ref<SceneObject> dialog;
  Ref<Text> message;
};

TEST_F(ThemeTest, ADialogOpensWhilePausedAndGrowsWithItsText) {
  BuildDialog(Dialog);
  ExpectOpen(false);
  dialog->SetActive(true);
  ExpectOpen(true);

  const float height = Area(ContentOf(*dialog)).size.y;
  message->text = "A message that is far too long to fit on one line of the dialog.";
  Frames(1);
  EXPECT_GT(Area(ContentOf(*dialog)).size.y, height);
  EXPECT_GT(Area(message->Object()).min.y, Area(*FindObject("Inside")).Max().y);
}

TEST_F(ThemeTest, AnimatedDialogsComeAndGoOnTheirCues) {
  BuildDialog(OnOffDialog);
  for (const char* cue : {"On", "Off", "On", "Off"}) {
    dialog->GetComponent<Animator>()->SetTrigger(cue);
    ExpectOpen(cue == std::string_view("On"));
  }

  Restart();
  BuildDialog(RunningDialog);
  for (const bool running : {false, true, false}) {
    dialog->GetComponent<Animator>()->SetBool("Running", running);
    ExpectOpen(running);
  }
}

TEST_F(ThemeTest, ThePageStaysCentredBelowTheBannerAndInsideTheSafeArea) {
  Build([] { Screen(); });
  driver->Resize({1920, 960});
  Display::SetSafeInsets({0, 20}, {0, 40});
  Frames(2);
  // Centred, x is (1920 - 540) / 2 = 690. Upwards, the insets leave 960 - 20 - 40 = 900, of which
  // the page takes 810 from 20 up and leaves 90 for the banner.
  EXPECT_EQ(Area(*FindObject("Page")), (Rect{{690, 20}, {540, 810}}));
}

TEST_F(ThemeTest, EveryIconAndSkyHasAPictureThatDraws) {
  std::vector<Sprite> pictures{art::Logo(), art::Base(), art::Glow(), art::Spark(), art::Confetti()};
  // Each loop runs to the enumerator taken as the last, so a value added after it would go
  // untested.
  for (int i = 0; i <= int(Icon::Video); ++i) pictures.push_back(art::Glyph(Icon(i)));
  for (int i = 0; i <= int(art::Mood::Happy); ++i) pictures.push_back(art::Player(art::Mood(i)));
  for (int i = 0; i <= int(art::Sky::Endless); ++i) pictures.push_back(art::Backdrop(art::Sky(i)));
  for (const Sprite& picture : pictures) {
    EXPECT_TRUE(std::ranges::any_of(picture.texture->Pixels().pixels, &Color32::a));
  }
}

TEST_F(ThemeTest, ThePlayerPieceIsDrawnAsLargeAsItCollides) {
  const Sprite player = art::Player();
  const Bitmap bitmap = player.texture->Pixels();
  // Sums opacity along the middle row and the middle column, so a half-transparent edge pixel adds
  // a half. One index serves both, which needs a square bitmap.
  Vec2 solid(0);
  for (int i = 0; i < bitmap.size.x; ++i) {
    solid += Vec2(bitmap.At(i, bitmap.size.y / 2).a, bitmap.At(bitmap.size.x / 2, i).a) / 255.0f;
  }
  EXPECT_NEAR(solid.x / player.pixelsPerUnit, 2 * art::kPlayerRadius, 0.03f);
  EXPECT_NEAR(solid.y / player.pixelsPerUnit, std::sqrt(3.0f) * art::kPlayerRadius, 0.01f);
}

}  // namespace
}  // namespace zorva::theme
