/*
 * Exercises the pool of effect voices, the music source and the components that play through the
 * pool. The fixture builds both players, and Voice and BusyVoices look into the pool's slots to
 * see what holds them. Time is moved with Wait, since releases and fades happen as it passes.
 * Stored settings are tested through StartAgain, which restarts and builds new players.
 */
#include "content/sounds.h"
#include "foundation/sound/music_manager.h"
#include "foundation/sound/sound_playback.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

namespace sounds = content::sounds;

class SoundTest : public SceneTest {
 protected:
  SoundTest() { Build(content::SoundPlayers); }

  void StartAgain() {
    Restart();
    Build(content::SoundPlayers);
  }

  static SoundFxManager& Effects() { return *SoundFxManager::mInstance; }
  static MusicManager& Music() { return *MusicManager::GetInstance(); }
  static AudioSource& Voice(size_t slot) { return *Effects().audioSources[slot]->audioSource; }
  static int BusyVoices() {
    return int(
        std::ranges::count_if(Effects().audioSources, [](const auto& voice) { return !voice->isAvailable; }));
  }
};

TEST_F(SoundTest, AFullPoolGivesUpOneShotsBeforeLoops) {
  Effects().Loop(sounds::Slide());
  for (int i = 1; i < SoundFxManager::kVoiceCount; ++i) Effects().Play(sounds::Click());
  // The loop holds slot 0 and clicks fill the rest, so the ding has to take a click's voice, slot
  // 1.
  Effects().Play(sounds::Ding());
  EXPECT_EQ(Voice(0).clip, sounds::Slide());
  EXPECT_EQ(Voice(1).clip, sounds::Ding());
  // The click that had the voice before is released meanwhile.
  Wait(1.2f);
  // The old click's release must not free the voice it lost; only the loop and the ding remain.
  EXPECT_EQ(BusyVoices(), 2);
  EXPECT_TRUE(Voice(1).IsPlaying());

  for (int i = 1; i < SoundFxManager::kVoiceCount; ++i) Effects().Loop(sounds::Slide());
  const int cursor = Effects().currentAudioSourceIndex;
  Effects().Play(sounds::Ding());
  // With loops in every slot, the new sound takes the one after the cursor, and the loop flag is
  // cleared.
  EXPECT_EQ(Voice(size_t(cursor + 1)).clip, sounds::Ding());
  EXPECT_FALSE(Voice(size_t(cursor + 1)).loop);
}

TEST_F(SoundTest, AVoiceIsReleasedHalfASecondOfGameTimeAfterItsClip) {
  const AudioClip ding = sounds::Ding();
  Effects().SetGlobalVolume(0.4f);
  Effects().PlayRandomPitch(ding, 1.2f, 1.5f, 1, SoundFxManager::kGlobalVolume);
  EXPECT_EQ(Voice(0).volume, 0.4f);
  EXPECT_GE(Voice(0).pitch, 1.2f);

  Time::SetScale(0);
  // Five seconds at scale 0 must not count towards the release, which comes at the clip's length
  // plus 0.5.
  Wait(5);
  Time::SetScale(1);
  Wait(ding.Length() + 0.4f);
  EXPECT_TRUE(Effects().IsPlaying(ding));
  Wait(0.2f);
  EXPECT_EQ(BusyVoices(), 0);
  EXPECT_EQ(Voice(0).pitch, 1);
}

TEST_F(SoundTest, WithEffectsOffOneShotsAreDroppedAndLoopsWait) {
  Effects().TurnOn(false);
  Effects().PlayClickSound();
  EXPECT_EQ(BusyVoices(), 0);
  // The loop holds a voice without sounding until effects are turned on.
  const auto loop = Effects().Loop(sounds::Slide(), 0.25f);
  EXPECT_FALSE(loop->audioSource->IsPlaying());
  Effects().TurnOn(true);
  EXPECT_TRUE(loop->audioSource->IsPlaying());

  Effects().FadeOut(sounds::Slide());
  Wait(1.9f);
  EXPECT_TRUE(loop->audioSource->IsPlaying());
  Wait(0.2f);
  EXPECT_TRUE(loop->isAvailable);
}

TEST_F(SoundTest, SwitchesAndVolumesOutlastTheRun) {
  EXPECT_EQ(Music().globalVolume, 0.25f);
  Effects().TurnOn(false);
  Music().TurnOn(false, true);
  Broadcast(kOnSoundVolumePercent, 30);
  Music().SetGlobalVolume(0.6f);
  StartAgain();
  EXPECT_FALSE(Effects().IsOn());
  EXPECT_FALSE(MusicManager::IsOn());
  EXPECT_EQ(Effects().globalVolume, 0.3f);
  EXPECT_EQ(Music().globalVolume, 0.6f);

  // Capitalised text is not read as on, and a volume of 1e30 is limited to 1.
  Store::SetString(kSoundIsOnKey, "True");
  Store::SetFloat(kMusicVolumeKey, 1e30f);
  StartAgain();
  EXPECT_FALSE(Effects().IsOn());
  EXPECT_EQ(Music().globalVolume, 1);
}

TEST_F(SoundTest, MusicSwappedInWhileOffWaitsForTheSwitch) {
  Music().TurnOn(false, false);
  Music().SwapMusic(sounds::TitleMusic(), 7);
  Wait(1);
  EXPECT_FALSE(Music().GetPlayingAudioClip());
  Music().TurnOn(true, false);
  Wait(1);
  EXPECT_EQ(Music().GetPlayingAudioClip(), sounds::TitleMusic());
  // Starts at 7 and plays for 1 second; the second spent switched off does not count.
  EXPECT_NEAR(Music().GetAudioSource()->PlayTime(), 8, 0.1f);
}

TEST_F(SoundTest, TheMusicFadeTakes25SecondsUnlessAPercentageEndsIt) {
  Music().SwapToDefaultMusic();
  Music().FadeOutMusic();
  // A second call neither restarts nor hastens the fade, which still ends between 24.5 and 25.5
  // seconds.
  Music().FadeOutMusic();
  Wait(24.5f);
  EXPECT_TRUE(Music().GetAudioSource()->IsPlaying());
  Wait(1);
  EXPECT_FALSE(MusicManager::IsPlaying());
  EXPECT_FALSE(Music().GetAudioSource()->clip);

  Music().SwapToDefaultMusic();
  Music().FadeOutMusic();
  Music().SetGlobalVolume(0.5f);
  Wait(10);
  Broadcast(kOnMusicVolumePercent, 80);
  Wait(10);
  // 80 percent of the global 0.5 is 0.4, and it stays there because the broadcast ended the fade.
  EXPECT_NEAR(Music().GetAudioSource()->volume, 0.4f, 0.002f);
}

TEST_F(SoundTest, PlaybackComponentsGoThroughThePool) {
  auto& looping = Spawn<LoopingSoundPlayback>([](auto& it) {
    it.sounds = {sounds::Slide(), sounds::Splash()};
  });
  Frames(1);
  looping.Play();
  EXPECT_EQ(BusyVoices(), 2);
  looping.Stop();
  EXPECT_EQ(BusyVoices(), 0);

  // Starts without a Play call, and one voice is busy within 0.2 seconds.
  Spawn<RandomDelaySoundPlayback>([](auto& it) { it.sounds = {sounds::Click(), sounds::Popup()}; });
  Wait(0.2f);
  EXPECT_EQ(BusyVoices(), 1);
  Wait(5);
  EXPECT_EQ(BusyVoices(), 3);
}

}  // namespace
}  // namespace zorva
