/*
 * Plays generated sine tones through the engine's audio and judges what comes out by its pitch,
 * peak and smoothness. PlayTone writes a WAV file into a temporary asset folder, loads it as a
 * clip and starts a source on it. Listen then steps the app and gathers one channel of the
 * rendered sound into a Heard. OpenLoopback comes before Listen wherever sound is measured; the
 * first test leaves it out and follows play time alone.
 */
#include "platform/audio.h"

#include <cmath>
#include <numbers>

#include "platform/audio/audio_system.h"
#include "platform/device.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/graphics/camera.h"
#include "support/scene_test.h"

namespace zorva {
namespace {

constexpr int kRate = AudioSystem::kLoopbackRate;
constexpr double kFrame = 1.0 / 30;
constexpr int kToneHertz = 441;

/// A 16-bit mono WAV file of a sine.
std::string ToneFile(int seconds) {
  std::string file;
  const auto put = [&](int value, int bytes) {
    for (int i = 0; i < bytes; ++i) file += char(value >> (8 * i));
  };
  const int frames = seconds * kRate;
  // The comma operators run left to right, which fixes the order of the header fields. The RIFF
  // size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for the head of
  // the data chunk, 36 in sum, plus two bytes per sample.
  file += "RIFF", put(36 + 2 * frames, 4), file += "WAVEfmt ", put(16, 4), put(1, 2), put(1, 2);
  put(kRate, 4), put(2 * kRate, 4), put(2, 2), put(16, 2), file += "data", put(2 * frames, 4);
  // Whole seconds hold whole periods, 441 in each, so the end of the clip leads smoothly back into
  // its start when it loops.
  for (int i = 0; i < frames; ++i)
    put(int(16000 * std::sin(2 * std::numbers::pi * kToneHertz * i / kRate)), 2);
  return file;
}

/// One channel of what was heard.
struct Heard {
  std::vector<float> samples;

  // Needs at least one sample, since the iterator is dereferenced unchecked.
  float Peak() const { return *std::ranges::max_element(samples); }
  float Hertz() const {
    int rises = 0;
    // A sine rises through zero once per period. Half a second therefore resolves the pitch to
    // about 2 Hz, which is why the short listens allow an error of 3.
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return float(rises) * kRate / float(samples.size());
  }
  /// The largest step between two samples, which a gap or a jump in the sine would show in.
  float Roughness() const {
    float largest = 0;
    for (size_t i = 1; i < samples.size(); ++i)
      largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    // Dividing by the peak makes the result independent of volume; an unbroken sine gives about 2
    // * pi * 441 / kRate.
    return largest / Peak();
  }
};

class AudioTest : public SceneTest {
 protected:
  AudioTest() { Resources::SetFolder(assets_.Path()); }

  AudioClip Clip(const std::string& name, std::string_view bytes) {
    EXPECT_TRUE(WriteFile(assets_.Path() / name, bytes));
    return AudioClip::Load(name);
  }

  AudioSource& PlayTone(int seconds) {
    auto& source = Spawn<AudioSource>();
    source.clip = Clip(fmt::format("{}.wav", seconds), ToneFile(seconds));
    source.Play();
    return source;
  }

  /// Runs frames for that long, after one in which the last changes settle.
  Heard Listen(double seconds, double frame = kFrame, size_t channel = 0) {
    app->Frame(kFrame);
    // This sound is dropped, so nothing rendered before the last changes took hold is measured.
    AudioSystem::RenderLoopback(kFrame);
    Heard heard;
    for (int i = 0; i < RoundToInt(seconds / frame); ++i) {
      app->Frame(frame);
      const std::vector<float> stereo = AudioSystem::RenderLoopback(frame);
      // The two channels are interleaved, left first.
      for (size_t at = channel; at < stereo.size(); at += 2) heard.samples.push_back(stereo[at]);
    }
    return heard;
  }

 private:
  TempFolder assets_;
};

TEST_F(AudioTest, SourcesKeepTimeWithoutADevice) {
  auto& source = PlayTone(1);
  source.pitch = 0.5f;
  Time::SetScale(0);
  Frames(30);
  EXPECT_NEAR(source.PlayTime(), 0.5f, 0.001f);
  EXPECT_EQ(AudioSystem::VoiceCount(), 0);

  source.Pause();
  Frames(60);
  source.Play();
  // At half pitch the one-second clip lasts 60 frames. It ran 30 before the pause, so 29 more stop
  // just short of the end and the next 2 pass it.
  Frames(29);
  EXPECT_TRUE(source.IsPlaying());
  Frames(2);
  EXPECT_FALSE(source.IsPlaying());

  source.Play();
  source.Object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, PitchAndVolumesAreHeard) {
  AudioSystem::OpenLoopback();
  auto& source = PlayTone(4);
  const Heard plain = Listen(0.5);
  EXPECT_NEAR(plain.Hertz(), kToneHertz, 3);

  source.pitch = 1.5f;
  source.volume = 0.5f;
  AudioListener::SetVolume(0.5f);
  const Heard changed = Listen(0.5);
  EXPECT_NEAR(changed.Hertz(), kToneHertz * 1.5f, 3);
  // The two volumes multiply: 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(changed.Peak() / plain.Peak(), 0.25f, 0.01f);
}

TEST_F(AudioTest, ShortAndStreamedClipsLoopWithoutAGapThroughSlowFrames) {
  AudioSystem::OpenLoopback();
  for (const int seconds : {1, 6}) {
    SCOPED_TRACE(seconds);
    auto& source = PlayTone(seconds);
    source.loop = true;
    // Five frames of 1.5 seconds make the one-second clip wrap within a single frame, and carry
    // the six-second clip past its end once.
    const Heard heard = Listen(7.5, 1.5);
    EXPECT_NEAR(heard.Hertz(), kToneHertz, 1);
    EXPECT_LT(heard.Roughness(), 0.07f);

    source.loop = false;
    Listen(seconds + 1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(AudioSystem::VoiceCount(), 0);
  }
}

TEST_F(AudioTest, AStreamThatRanDryGoesOn) {
  AudioSystem::OpenLoopback();
  PlayTone(6);
  // One frame of 3 seconds asks for far more sound at once than a usual frame does.
  Listen(3, 3);
  EXPECT_NEAR(Listen(0.5).Hertz(), kToneHertz, 3);
}

TEST_F(AudioTest, WhatCannotBeHeardHoldsNoVoiceAndComesBack) {
  AudioSystem::OpenLoopback();
  auto& source = PlayTone(6);
  const struct {
    const char* name;
    std::function<void(bool)> silence;
    // True where the play time stands still during the silence, false where the source runs on
    // unheard.
    bool keepsPlace;
  } cases[] = {
      {"paused", [&](bool on) { on ? source.Pause() : source.Play(); }, true},
      {"in the background", [&](bool on) { app->SetInBackground(on); }, true},
      {"covered", [](bool on) { on ? Device::BeginCover() : Device::EndCover(); }, true},
      {"muted", [&](bool on) { source.mute = on; }, false},
      {"listener off", [](bool on) { AudioListener::SetVolume(on ? 0 : 1); }, false},
  };
  for (const auto& [name, silence, keepsPlace] : cases) {
    SCOPED_TRACE(name);
    // From the second case on, this also proves that the sound came back after the case before.
    EXPECT_GT(Listen(0.1).Peak(), 0.2f);
    const float place = source.PlayTime();
    silence(true);
    EXPECT_LT(Listen(0.3).Peak(), 0.0001f);
    EXPECT_EQ(AudioSystem::VoiceCount(), 0);
    EXPECT_EQ(source.PlayTime() == place, keepsPlace);
    silence(false);
  }
}

TEST_F(AudioTest, APlacedSoundComesFromItsSide) {
  AudioSystem::OpenLoopback();
  SceneObject::Create("Camera").tag = Camera::kMainTag;
  auto& source = PlayTone(1);
  source.spatialBlend = 1;
  source.Object().SetPosition({5, 0, 5});
  const float left = Listen(0.1, kFrame, 0).Peak();
  EXPECT_GT(Listen(0.1, kFrame, 1).Peak(), 2 * left);
}

TEST_F(AudioTest, BadFilesAreNamedAndUnusedClipsLetGo) {
  AudioSystem::OpenLoopback();
  EXPECT_THROW(AudioClip::Load("absent.ogg"), EngineError);

  auto& source = Spawn<AudioSource>();
  source.clip = Clip("a.wav", "not a sound");
  source.loop = true;
  source.Play();
  Frames(2);
  EXPECT_FALSE(source.IsPlaying());
  // One message for two frames of a looping source shows that a failed clip is not reported again
  // each frame.
  EXPECT_EQ(TimesLogged("a.wav"), 1);

  Resources::UnloadUnused();
  // The source still holds the clip, so it outlives the unloading and the same one is returned
  // although its file has changed. Once released, it is read anew and has the new length.
  EXPECT_EQ(Clip("a.wav", ToneFile(1)), source.clip);
  source.clip = {};
  Resources::UnloadUnused();
  EXPECT_EQ(AudioClip::Load("a.wav").Length(), 1);
}

}  // namespace
}  // namespace zorva
