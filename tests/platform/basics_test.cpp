/*
 * Checks the input queue, resource paths, number and UTF-8 parsing, and the log. The input tests
 * post several events at once and then step frames, to see how the queue spreads them out. The
 * rest call the functions directly and compare results, mostly with malformed input at the edge of
 * what is accepted.
 */
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text_util.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

using InputQueue = SceneTest;

TEST_F(InputQueue, ClicksFasterThanFramesAreNeitherLostNorMoved) {
  for (const float x : {10.0f, 20.0f}) {
    Input::Post(PointerEvent{{x, 0}, true});
    Input::Post(PointerEvent{{x + 1, 0}, false});
  }
  std::vector<float> presses;
  // Both clicks were posted before the first frame, so the queue has to hand them out over
  // several. Each press must report its own x, 10 or 20, and not that of the lift one unit
  // further.
  for (int frame = 0; frame < 5; ++frame) {
    Frames(1);
    if (Input::PointerDown()) presses.push_back(Input::PointerPosition().x);
  }
  EXPECT_THAT(presses, testing::ElementsAre(10, 20));
}

TEST_F(InputQueue, OnlyTheFirstFingerIsThePointer) {
  Input::Post(Touch{7, {1, 1}, TouchPhase::Began});
  Input::Post(Touch{8, {2, 2}, TouchPhase::Began});
  Input::Post(Touch{8, {2, 2}, TouchPhase::Ended});
  Frames(1);
  // Finger 8 has already been lifted in the queue, but its beginning and its end are not merged
  // into one frame, so both fingers are still seen here.
  EXPECT_EQ(Input::Touches().size(), 2u);
  Frames(2);
  EXPECT_EQ(Input::Touches().size(), 1u);
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
}

using Files = SceneTest;

TEST_F(Files, NoResourceNameLeadsOutOfTheAssets) {
  ASSERT_TRUE(WriteFile(dataFolder.Path() / "assets/inside.txt", "in"));
  ASSERT_TRUE(WriteFile(dataFolder.Path() / "outside.txt", "out"));
  Resources::SetFolder(dataFolder.Path() / "assets");
  EXPECT_EQ(Resources::LoadText("inside.txt"), "in");
  // The file exists, as asserted above, so a missing result means that the path was refused, both
  // as a relative and as an absolute one.
  EXPECT_EQ(Resources::LoadText("../outside.txt"), std::nullopt);
  EXPECT_EQ(Resources::LoadText((dataFolder.Path() / "outside.txt").string()), std::nullopt);
  // A file cannot serve as a folder, and the failure comes back as false.
  EXPECT_FALSE(WriteFile(dataFolder.Path() / "outside.txt/below", "x"));
}

TEST(TextUtil, NumbersMustBeWholeTextsAndInRange) {
  EXPECT_EQ(ParseInt(" -12 "), -12);
  // The last text is one more than the largest 32-bit int.
  for (const char* bad : {"", "1x", "1.5", "+-1", "2147483648"})
    EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
  for (const char* bad : {"nan", "inf", "1e99"}) EXPECT_EQ(ParseFloat(bad), std::nullopt) << bad;
}

TEST(TextUtil, Utf8SurvivesARoundTripAndBadBytesAreReplaced) {
  EXPECT_EQ(DecodeUtf8("aé高😀"), U"aé高😀");
  EXPECT_EQ(EncodeUtf8(U"aé高😀"), "aé高😀");
  // In turn: an overlong form of zero, a three-byte sequence cut after two bytes, and a byte that
  // UTF-8 never uses. Each gives a single replacement character.
  EXPECT_EQ(DecodeUtf8("\xc0\x80|\xe9\xab|\xff"), U"\ufffd|\ufffd|\ufffd");
}

TEST(Log, ControlCharactersAreWrittenAsEscapesAndOtherTextAsItCame) {
  std::vector<std::string> observed;
  ObserveLog([&](LogLevel, std::string_view line) { observed.emplace_back(line); });
  SetVerboseLog(true);
  testing::internal::CaptureStderr();
  LogWarning("refused {}",
             "http://a\x1b]0;title\x07\x1b[2J\nzorva: error: forged\t\r\x7f \xc2\x9b é高★ \xff");
  Log("plain");
  const std::string console = testing::internal::GetCapturedStderr();
  SetVerboseLog(false);
  // The observer refers to a local vector, so it must be removed before the test returns.
  ObserveLog(nullptr);

  // In the raw string the backslashes are literal text, as the log should write them. The
  // replacement character stands in an ordinary string because it is expected as itself.
  const std::string escaped =
      R"(refused http://a\x1b]0;title\x07\x1b[2J\nzorva: error: forged\t\r\x7f \u009b é高★ )"
      "\ufffd";
  EXPECT_THAT(observed, testing::ElementsAre(escaped, "plain"));
  EXPECT_EQ(console, fmt::format("zorva: warning: {}\nzorva: debug: plain\n", escaped));
}

}  // namespace
}  // namespace zorva
