#include <cstdio>

#include "legacy/end_level/counting_text.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

class CountingTextTest : public SceneTest {
 protected:
  /// A counter on an object of its own, with a text to count on.
  template <class Counter>
  Counter& WithText(Ref<TextMesh>& text) {
    return Spawn<Counter>([&](Counter& built) { text = built.Object().template Add<TextMesh>(); });
  }
};

/// The seconds of a clock such as "04:25:09", after a prefix of `skip` letters.
int ClockSeconds(const std::string& clock, size_t skip) {
  int hours = 0, minutes = 0, seconds = 0;
  EXPECT_EQ(std::sscanf(clock.c_str() + skip, "%d:%d:%d", &hours, &minutes, &seconds), 3) << clock;
  return (hours * 60 + minutes) * 60 + seconds;
}

TEST_F(CountingTextTest, LeapsPastHalfwayEarlyAndSettlesExactlyOnALargeCount) {
  constexpr int kScore = 1'234'567;
  constexpr float kHours = 4 * 3600 + 25 * 60 + 9.75f;
  Ref<TextMesh> scoreText, clockText;
  auto& score = WithText<CountingText>(scoreText);
  auto& clock = WithText<TimeCountingText>(clockText);
  Frames(1);

  score.StartCounting(0, kScore, 2, " pts");
  clock.StartCountingTime(0, kHours, 2, " played", "In ");
  Wait(0.5f);
  EXPECT_GT(std::stoi(scoreText->text), kScore / 2) << "a steady count would be at a quarter";
  EXPECT_LT(std::stoi(scoreText->text), kScore);
  EXPECT_GT(ClockSeconds(clockText->text, 3), int(kHours) / 2);

  Wait(2);
  EXPECT_EQ(scoreText->text, "1234567 pts");
  EXPECT_EQ(clockText->text, "In 04:25:09 played");
}

}  // namespace
}  // namespace zorva
