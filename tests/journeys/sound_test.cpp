#include <cmath>

#include "platform/audio/audio_system.h"
#include "support/game_test.h"

namespace zorva {
namespace {

class SoundJourney : public GameTest {
 protected:
  /// The peak of what is heard in the next seconds.
  float Listen(float seconds) {
    const double frame = 1.0 / Time::TargetFrameRate();
    float peak = 0;
    for (double heard = 0; heard < seconds; heard += frame) {
      Frames(1);
      for (const float sample : AudioSystem::RenderLoopback(frame)) peak = std::max(peak, std::abs(sample));
    }
    return peak;
  }
};

TEST_F(SoundJourney, ALevelOpensWithMusicThatFadesToSilenceUntilATap) {
  StartLevel("STAGE1", 1);
  Wait(1);
  AudioSystem::OpenLoopback();
  const float music = Listen(3);
  EXPECT_GT(music, 0.05f);

  Wait(23);
  EXPECT_LT(Listen(1), 0.001f);
  EXPECT_EQ(AudioSystem::VoiceCount(), 0);

  ASSERT_TRUE(
      std::ranges::any_of(LevelPlayer::Pieces(), [&](const auto& piece) { return Player().Tap(*piece); }));
  EXPECT_GT(Listen(0.5f), music);
}

}  // namespace
}  // namespace zorva
