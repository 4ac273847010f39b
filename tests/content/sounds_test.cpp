/*
 * Measures the game's sounds as decoded from their files, for loudness, peaks and how they start,
 * end and loop, and then drops blocks in a physics scene to hear when knocks play. Levels are in
 * decibels relative to full scale, where a steady 0.5 gives about -6.
 */
#include "content/sounds.h"

#include <cmath>
#include <numeric>
#include <set>
#include <span>

#include "foundation/sound/music_manager.h"
#include "foundation/sound/sound_fx_manager.h"
#include "platform/audio/clip_data.h"
#include "platform/files.h"
#include "support/scene_test.h"

namespace zorva::content {
namespace {

using namespace sounds;
using Clips = std::vector<AudioClip>;
using Samples = std::span<const float>;

float Peak(Samples samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Takes the mean of the squares over the given count, not over the samples present, so a part cut
// short by the clip's end counts as if silence followed. Complete silence gives minus infinity.
double Decibels(Samples samples, size_t count) {
  return 10 *
         std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / double(count));
}

/// A clip as it comes out of its file.
struct Decoded {
  explicit Decoded(const AudioClip& clip) {
    SoundReader reader(Resources::Require(clip.Name()));
    format = reader.Format();
    samples = reader.Read(format.frames);
  }

  // Rounds down to whole frames before it multiplies by the channels, so an offset always falls on
  // the first channel. Half a second of stereo at 44100 Hz is 22050 frames, or 44100 samples.
  size_t Count(double seconds) const { return size_t(seconds * format.sampleRate) * size_t(format.channels); }
  // The start must not lie beyond the end, as the subtraction would wrap around; the count may,
  // and is cut.
  Samples Part(size_t first, size_t count) const {
    return Samples(samples).subspan(first, std::min(count, samples.size() - first));
  }

  /// Of the loudest tenth of a second.
  double Loudness() const {
    double loudest = -100;
    // The windows start a hundredth of a second apart and overlap, so a short knock is caught
    // whole wherever it falls. The floor of -100 stands in for silence.
    for (size_t first = 0; first < samples.size(); first += Count(0.01)) {
      loudest = std::max(loudest, Decibels(Part(first, Count(0.1)), Count(0.1)));
    }
    return loudest;
  }

  SoundFormat format;
  std::vector<float> samples;
};

// Clips are grouped by use, since only sounds of one group have to match in loudness.
std::map<std::string, Clips> EffectGroups() {
  std::map<std::string, Clips> groups{
      {"interface", {Click(), Popup(), FocusMove(), Slide(), Score()}},
      {"action", {NewlyUnlocked(), Shot(), Explosion(), Splash()}},
      {"jingle", {Reward(), Ding()}},
  };
  const auto add = [&](const char* group, const Clips& clips) {
    groups[group].insert(groups[group].end(), clips.begin(), clips.end());
  };
  add("jingle", Stars());
  for (const SoundSet set : {SoundSet::Bright, SoundSet::Soft}) {
    add("interface", CountingTicks(set));
    add("knock", Impacts(set));
    add("action", {Tap(set), Spawn(set), Fall(set), EndOfCount(set)});
    add("landing", {Contact(set)});
    add("jingle", {Win(set), GameWon(set), GameLost(set), NewBestScore(set), NewBestTime(set)});
  }
  return groups;
}

using SoundsTest = SceneTest;

TEST_F(SoundsTest, EffectsAreDistinctCleanAndEvenWithinTheirGroup) {
  std::set<std::vector<float>> heard;
  for (const auto& [group, clips] : EffectGroups()) {
    std::set<double> levels;
    for (const AudioClip& clip : clips) {
      SCOPED_TRACE(clip.Name());
      const Decoded sound(clip);
      ASSERT_GT(sound.samples.size(), sound.Count(0.05));
      EXPECT_LT(clip.Length(), 2);
      EXPECT_LT(Peak(sound.samples), 0.95f);
      // A clip that starts or ends far from zero would click.
      EXPECT_LT(std::abs(sound.samples.front()), 0.03f);
      EXPECT_LT(std::abs(sound.samples.back()), 0.002f);
      // The insertion fails if another clip, from whichever group, has the very same samples.
      EXPECT_TRUE(heard.insert(sound.samples).second);
      levels.insert(sound.Loudness());
    }
    // The set is sorted, so its ends are the quietest and the loudest clip of the group.
    EXPECT_LT(*levels.rbegin() - *levels.begin(), 3) << group;
  }
}

TEST_F(SoundsTest, MusicIsEvenFromItsFirstBarAndLoopsWithoutASeam) {
  Clips tracks = LevelMusic();
  tracks.push_back(TitleMusic());
  std::set<double> levels;
  for (const AudioClip& track : tracks) {
    SCOPED_TRACE(track.Name());
    const Decoded music(track);
    ASSERT_EQ(music.format.channels, 2);
    ASSERT_GT(track.Length(), 40);
    EXPECT_LT(Peak(music.samples), 0.95f);

    const double level = Decibels(music.samples, music.samples.size());
    levels.insert(level);
    // The first three seconds must already be about as loud as the whole track, so a slow fade-in
    // fails.
    EXPECT_NEAR(Decibels(music.Part(0, music.Count(3)), music.Count(3)), level, 3);

    // The music does not die away before the seam, and the wave carries straight on across it.
    const size_t moment = music.Count(0.02);
    const Samples end = Samples(music.samples).last(moment);
    EXPECT_GT(Decibels(end, moment), level - 18);
    for (size_t channel = 0; channel < 2; ++channel) {
      // Channels alternate, so the same channel's previous sample lies two places back. The line
      // through its last two samples is carried one step on: 0.004 and then 0.006 lead to 0.008,
      // and the track's first sample must lie close to that.
      const float expected = 2 * end[moment - 2 + channel] - end[moment - 4 + channel];
      EXPECT_NEAR(music.samples[channel], expected, 0.015f);
      EXPECT_NEAR(music.samples[channel], 0, 0.02f);
    }
  }
  EXPECT_LT(*levels.rbegin() - *levels.begin(), 1.5);
}

class KnocksTest : public SceneTest {
 protected:
  KnocksTest() {
    Build(SoundPlayers);
    // The floor is static, so the blocks dropped on it can't push it away.
    Block({0, -0.5f}).Object().GetComponent<Rigidbody2D>()->SetType(BodyType::Static);
  }

  static KlonderObject& Block(Vec2 place) {
    auto& block = SceneObject::Create("Block");
    block.SetPosition({place, 0});
    block.Add<Rigidbody2D>();
    block.Add<BoxCollider2D>();
    return AddKnocks(block);
  }

  /// The volume of the loudest effect in the next seconds.
  float Loudest(int seconds) {
    float loudest = 0;
    // Counts 30 frames to the second.
    for (int frame = 0; frame < seconds * 30; ++frame) {
      Frames(1);
      for (const auto& voice : SoundFxManager::mInstance->audioSources) {
        if (voice->audioSource->IsPlaying()) loudest = std::max(loudest, voice->audioSource->volume);
      }
    }
    return loudest;
  }
};

TEST_F(KnocksTest, AStandingTowerIsSilentAndAHigherDropKnocksLouder) {
  MusicManager::GetInstance()->SwapToDefaultMusic();
  // The centres start at 0.51, 1.525, 2.54 and 3.555, so the blocks still settle a little, and
  // that must make no sound.
  for (int row = 0; row < 4; ++row) Block({0, 0.51f + 1.015f * float(row)});
  EXPECT_EQ(Loudest(3), 0);

  Block({0, 5.3f});
  const float low = Loudest(2);
  EXPECT_GT(low, 0.1f);
  Block({0, 9});
  // The fall from 9 is far longer than the one from 5.3 and has to be more than twice as loud.
  EXPECT_GT(Loudest(2), 2 * low);
  // Playing effects must leave the music's looping alone.
  EXPECT_TRUE(MusicManager::GetInstance()->GetAudioSource()->loop);
}

TEST_F(KnocksTest, FallingThroughAZoneIsSilent) {
  auto& zone = SceneObject::Create("Zone");
  // Far enough to the side that the block misses the floor and meets nothing but the trigger.
  zone.SetPosition({5, 0, 0});
  Build([&] { zone.Add<BoxCollider2D>().isTrigger = true; });
  Block({5, 4});
  EXPECT_EQ(Loudest(2), 0);
}

}  // namespace
}  // namespace zorva::content
