/*
 * Listens to the game's mix while levels, menus and options are played, and judges it by its
 * loudest sample. A test opens the loopback first and then calls Listen, which runs the game and
 * draws the sound in equal steps. Peaks are held against one bound for silence and a far higher
 * one for sound, so a faint remainder passes as neither.
 */
#include <cmath>

#include "content/sounds.h"
#include "foundation/sound/music_manager.h"
#include "platform/audio/audio_system.h"
#include "support/tower_test.h"

namespace zorva {
namespace {

// Peaks of the mix.
constexpr float kSilence = 0.001f;
constexpr float kAudible = 0.05f;

class SoundJourney : public TowerTest {
 protected:
  /// The peak of what is heard in the next seconds.
  float Listen(float seconds) {
    // One game frame is run for each piece of sound of the same length, so the two keep pace: at
    // 60 frames a second, three seconds take about 180 rounds.
    const double frame = 1.0 / Time::TargetFrameRate();
    float peak = 0;
    for (double heard = 0; heard < seconds; heard += frame) {
      Frames(1);
      for (const float sample : AudioSystem::RenderLoopback(frame)) peak = std::max(peak, std::abs(sample));
    }
    return peak;
  }

  // Works from within a level only, as it goes through the pause menu.
  void GoHome() {
    Tap("PauseButton");
    Tap("HomeButton");
    AwaitScene("TitleScene");
  }

  /// In the options, from its middle to one of its ends.
  void Slide(std::string_view slider, float direction) {
    AwaitControl(slider);
    Wait(0.5f);
    const Vec2 middle = *Driver::TapPoint(*FindObject(slider));
    driver->Drag(middle, middle + Vec2(direction * 250, 0));
  }

  /// The peak of what is heard while a plank drops onto another with the player piece on it.
  float ListenToACrash() {
    // The music is in the mix as well, so this tells of the knock alone only while the music is at
    // zero.
    Play(kPlanks);
    Wait(2);
    Player().Tap(Piece('B'));
    return Listen(1.5f);
  }
};

TEST_F(SoundJourney, ALevelOpensWithMusicThatFadesToSilenceUntilATap) {
  StartLevel("STAGE1", 1);
  Wait(1);
  AudioSystem::OpenLoopback();
  const float music = Listen(3);
  EXPECT_GT(music, kAudible);

  // With the seconds before, 1 + 3 + 23, the level has been open for 27 when silence is expected.
  Wait(23);
  EXPECT_LT(Listen(1), kSilence);
  EXPECT_EQ(AudioSystem::VoiceCount(), 0);

  // The search stops at the first piece that accepts its tap, so no more than one is taken.
  ASSERT_TRUE(
      std::ranges::any_of(LevelPlayer::Pieces(), [&](const auto& piece) { return Player().Tap(*piece); }));
  EXPECT_GT(Listen(0.5f), music);
}

TEST_F(SoundJourney, TheTitleMusicPlaysOnAtFullVolumeHoweverFarALevelsFadeHadCome) {
  // The stays end early in the fade, late in it, and past the 27 seconds after which the test
  // above hears nothing.
  for (const float secondsInLevel : {5.0f, 24.7f, 30.0f}) {
    Play(kPlanks);
    Wait(secondsInLevel);
    GoHome();
    // Long enough for a fade carried over from the level to have run out and shown in the volume.
    Wait(30);
    const MusicManager& music = *MusicManager::GetInstance();
    EXPECT_EQ(music.GetPlayingAudioClip(), content::sounds::TitleMusic()) << secondsInLevel;
    EXPECT_TRUE(music.GetAudioSource()->IsPlaying());
    EXPECT_EQ(music.GetAudioSource()->volume, MusicManager::kDefaultVolume);
  }
}

TEST_F(SoundJourney, WithTheSlidersAtZeroNotEvenAKnockIsHeardUntilOneIsRaised) {
  Start("TitleScene");
  Tap("OptionsButton");
  Slide("MusicSlider", -1);
  Slide("EffectsSlider", -1);
  // A fresh start, so the zeros have to come from what was stored.
  Start("TitleScene");
  AudioSystem::OpenLoopback();
  EXPECT_LT(ListenToACrash(), kSilence);

  GoHome();
  Tap("OptionsButton");
  // The music stays at zero, so what is heard next comes from the effects.
  Slide("EffectsSlider", 1);
  EXPECT_GT(ListenToACrash(), kAudible);
}

TEST_F(SoundJourney, TheMuteLastsThroughScenesUntilItsButtonOrASliderEndsIt) {
  // The same three taps mute and unmute, so each call reverses the one before.
  const auto toggleMute = [&] {
    for (const char* control : {"PauseButton", "SoundButton", "ResumeButton"}) Tap(control);
  };
  Play(kPlanks);
  AudioSystem::OpenLoopback();
  toggleMute();
  Play(kPlanks, 2);
  EXPECT_EQ(Hud().soundImage->sprite, Hud().soundSprite[0]);
  EXPECT_LT(Listen(2), kSilence);
  toggleMute();
  EXPECT_GT(Listen(2), kAudible);

  toggleMute();
  GoHome();
  EXPECT_LT(Listen(2), kSilence);
  Tap("OptionsButton");
  Slide("MusicSlider", 1);
  EXPECT_GT(Listen(2), kAudible);
}

}  // namespace
}  // namespace zorva
