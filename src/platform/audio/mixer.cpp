/*
 * Matches the voices to the latest list of audible sounds by take number. A take that already has
 * a voice keeps it, a new one is given a voice, and one no longer listed joins the dying voices
 * until it has died away.
 */
#include "platform/audio/mixer.h"

namespace zorva {
namespace {

constexpr double kLongestDecodedSeconds = 5;

}  // namespace

void Mixer::Play(std::span<const Sounding> audible) {
  if (!output_.IsReady()) return;
  std::erase_if(dying_, [](const auto& voice) { return voice->HasDiedAway(); });

  auto previous = std::exchange(voices_, {});
  for (const Sounding& sound : audible) {
    if (auto kept = previous.extract(sound.take)) {
      kept.mapped()->Follow(sound);
      voices_.insert(std::move(kept));
    } else {
      voices_[sound.take] = std::make_unique<Voice>(sound, Decode(sound.clip));
    }
  }
  // What is left in `previous` was not in the new list.
  for (auto& [take, voice] : previous) dying_.emplace_back(std::move(voice))->FadeOut();
}

void Mixer::LetRingOut(uint64_t take) {
  if (auto ended = voices_.extract(take)) dying_.emplace_back(std::move(ended.mapped()))->RingOut();
}

void Mixer::DropUnusedBuffers() {
  std::erase_if(decoded_, [](const auto& entry) { return entry.second.clip.expired(); });
}

std::shared_ptr<SoundBuffer> Mixer::Decode(const std::shared_ptr<AudioClip::Data>& clip) {
  // Long clips get no shared buffer, so they are not held in memory whole.
  if (clip->Format().Seconds() > kLongestDecodedSeconds) return nullptr;
  Decoded& decoded = decoded_[clip->name];
  if (!decoded.buffer) {
    SoundReader reader(clip->file);
    decoded = {clip, std::make_shared<SoundBuffer>(reader.Format(), reader.Read(clip->Format().frames))};
  }
  return decoded.buffer;
}

}  // namespace zorva
