/*
 * Checks what the sharing screens hand to the system and which picture files they write. A
 * recorder takes the place of the share service, so a test sets the scores, taps or presses keys,
 * and then compares the text and the file that would have gone out. It is put in after the scene
 * has opened and before the button that shares. Pictures are checked through their PNG headers, or
 * by single pixels for the transparent background.
 */
#include "foundation/game_manager.h"
#include "platform/files.h"
#include "platform/graphics/renderers.h"
#include "platform/share.h"
#include "services/sharing/transparent_background_screenshot_recorder.h"
#include "support/game_test.h"

namespace zorva {
namespace {

namespace fs = std::filesystem;
using namespace testing;

struct RecordingShare : Share {
  void Send(const ShareIntent& intent) override { sent.push_back(intent); }
  std::vector<ShareIntent> sent;
};

/// Width, height and colour type, from a PNG file's header.
std::tuple<int, int, int> PngFormat(const fs::path& file) {
  // Sizes are big-endian and the upper two bytes are skipped, which is enough below 65536: 540 is
  // 2 * 256 + 28. at() throws if the file is too short.
  const std::string png = ReadFile(file).value();
  const auto byte = [&](size_t at) { return int(uint8_t(png.at(at))); };
  return {byte(18) * 256 + byte(19), byte(22) * 256 + byte(23), byte(25)};
}
constexpr int kRgb = 2, kRgba = 6;

using SharingTest = GameTest;

TEST_F(SharingTest, AShareWritesItsBandOfTheScreenAndSurvivesAFolderThatCantBeWritten) {
  Start("ShareScene");
  auto& share = Share::ReplaceWith<RecordingShare>();
  GameManager::instance->bestScore = 77;
  Tap("BestScoreButton");

  // A plain file where the folder should be can't hold a picture, so the write fails without
  // depending on permissions.
  ASSERT_TRUE(WriteFile(dataFolder.Path() / "file", ""));
  DataFolder::Set(dataFolder.Path() / "file");
  Tap("ShareButton");
  EXPECT_EQ(TimesLogged("nothing is shared"), 1);
  EXPECT_THAT(share.sent, IsEmpty());

  DataFolder::Set(dataFolder.Path());
  Tap("ShareButton");
  ASSERT_EQ(share.sent.size(), 1u);
  EXPECT_EQ(share.sent[0].text, "Bet my Score 77 download Zorva");
  EXPECT_THAT(share.sent[0].stream, MatchesRegex("file:///.*/2024-03-0[56]-[0-9]{6}\\.png"));
  // The scheme and its slashes take seven characters; the path after them keeps its own leading
  // slash.
  EXPECT_EQ(PngFormat(share.sent[0].stream.substr(7)), std::tuple(540, 384, kRgb));

  driver->Press(Key::Escape);
  EXPECT_TRUE(Driver::Reachable("BestScoreButton"));
}

TEST_F(SharingTest, TheSocialButtonsShareTheBestScoreInOneTapAndTheUnusedOneStaysHidden) {
  Start("ShareScene");
  auto& share = Share::ReplaceWith<RecordingShare>();
  GameManager::instance->bestScore = 321;
  EXPECT_FALSE(FindObject("FacebookShareButton"));
  for (const char* button : {"QuickShareButton", "TwitterShareButton"}) {
    SCOPED_TRACE(button);
    const size_t before = share.sent.size();
    Tap(button);
    Frames(2);
    ASSERT_EQ(share.sent.size(), before + 1);
    EXPECT_EQ(share.sent.back().text, "Bet my Score 321 download Zorva");
    Tap("CloseButton");
  }
}

TEST_F(SharingTest, TheKeysGoFromTheSheetToTheSocialButtonsAndBackWithOneFocusAtATime) {
  Start("ShareScene");
  auto& share = Share::ReplaceWith<RecordingShare>();
  GameManager::instance->bestScore = 321;
  GameManager::instance->lastScore = 5;
  // Down from the row of social buttons stays put, and Up leaves it for the last-score button.
  // Coming back down lands on the first of the row, not on the one left.
  const std::pair<Key, std::string_view> steps[] = {
      {Key::Down, "BestScoreButton"},     {Key::Down, "LastScoreButton"},    {Key::Down, "QuickShareButton"},
      {Key::Right, "TwitterShareButton"}, {Key::Up, "LastScoreButton"},      {Key::Down, "QuickShareButton"},
      {Key::Down, "QuickShareButton"},    {Key::Right, "TwitterShareButton"}};
  for (const auto& [key, focus] : steps) {
    driver->Press(key);
    ASSERT_THAT(FocusShownOn(), ElementsAre(focus));
  }

  // The sheet's button doesn't answer it too, which would show the last score.
  driver->Press(Key::Return);
  Frames(2);
  ASSERT_EQ(share.sent.size(), 1u);
  EXPECT_EQ(share.sent[0].text, "Bet my Score 321 download Zorva");
  EXPECT_TRUE(Shows("321"));
  EXPECT_THAT(FocusShownOn(), ElementsAre("ShareButton"));

  // The first Escape closes the sheet and gives the focus back to the button that opened it; the
  // second leaves the scene.
  driver->Press(Key::Escape);
  EXPECT_THAT(FocusShownOn(), ElementsAre("TwitterShareButton"));
  driver->Press(Key::Escape);
  AwaitScene("TitleScene");
}

TEST_F(SharingTest, TheCameraButtonSavesTheBoardAndSwitchesItsCameraOffAgain) {
  Start("CaptureScene");
  Tap("CameraButton");
  Frames(20);
  EXPECT_EQ(PngFormat(dataFolder.Path() / "BoardScreenshots/CameraCaptureFile.png"),
            std::tuple(540, 960, kRgba));
  EXPECT_FALSE(FindObject("ThumbCamera"));
}

using RecorderTest = SceneTest;

TEST_F(RecorderTest, ASequenceGoesToAFreshFolderWithItsBackgroundTakenOut) {
  struct Recorder : TransparentBackgroundScreenshotRecorder {
    using TransparentBackgroundScreenshotRecorder::textureTransparentBackground;
  };
  // With these two names taken, the recorder has to move on to Screenshots2.
  for (const char* taken : {"Screenshots", "Screenshots1"}) fs::create_directory(dataFolder.Path() / taken);
  driver->Resize({100, 100});
  auto& recorder = Spawn<Recorder>([](Recorder& made) {
    made.framesToCapture = 2;
    made.Object().SetZ(-10);
    made.Object().Add<Camera>();
    const Sprite square = Sprite::Of(Texture::FromBitmap(Bitmap::Filled({8, 8}, Color32::From(kWhite))), 4);
    auto& board = SceneObject::Create("Board");
    board.AddChild("Solid", {-2, 0, 0}).Add<SpriteRenderer>(square, kBlue);
    board.AddChild("Glass", {2, 0, 0}).Add<SpriteRenderer>(square, kRed.WithAlpha(0.5f));
  });
  driver->Press(Key::F1);
  Frames(5);

  std::vector<std::string> files;
  for (const auto& file : fs::directory_iterator(dataFolder.Path() / "Screenshots2"))
    files.push_back(file.path().filename());
  EXPECT_THAT(files, UnorderedElementsAre("0000 shot.png", "0001 shot.png"));
  const Bitmap& picture = recorder.textureTransparentBackground;
  // The squares at -2 and 2 are read at x 30 and 70, either side of the centre, and (50, 90) is
  // clear of both. Half-transparent red keeps its full red of 255 with an alpha near 0.5 * 255, so
  // no background is mixed into it.
  EXPECT_EQ(picture.At(50, 90), Color32{});
  EXPECT_EQ(picture.At(30, 50), Color32::From(kBlue));
  EXPECT_NEAR(picture.At(70, 50).r, 255, 3);
  EXPECT_NEAR(picture.At(70, 50).a, 128, 3);
}

}  // namespace
}  // namespace zorva
