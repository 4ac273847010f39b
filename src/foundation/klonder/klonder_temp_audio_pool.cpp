/*
 * Plays positional one-shots from a fixed set of child objects, using each child's active flag as
 * the sign that it is taken. A request claims an inactive child, switches it on and starts the
 * clip. The child checks its source in each frame and switches itself off once playback ends,
 * which frees it for the next request.
 */
#include "foundation/klonder/klonder_temp_audio_pool.h"

namespace zorva {

void KlonderTempAudio::PlayClip(const AudioClip& clip, Vec3 point, const AudioSource& original, float volume,
                                float pitch) {
  Object().SetPosition(point);
  Object().SetActive(true);
  KlonderTempAudioPool::GetAudioSourceCopy(original, *source_);
  // Set after the copy, so that the caller's values win over those of the template.
  source_->clip = clip;
  source_->volume = volume;
  source_->pitch = pitch;
  // The template may be in the middle of a clip of its own.
  source_->SetPlayTime(0);
  source_->Play();
}

void KlonderTempAudio::OnFrame() {
  if (source_->IsPlaying()) return;
  Object().SetPosition(Vec3(0));
  Object().SetActive(false);
}

void KlonderTempAudioPool::Create() {
  if (Instance) return;
  Instance = SceneObject::Create("Klonder Temp Audio Pool").Add<KlonderTempAudioPool>();
  Instance->Initialize();
}

void KlonderTempAudioPool::Initialize() {
  // Counts the sources that exist already, so a repeated call adds only what is lacking.
  while (std::ssize(sources_) < TempAudioPoolSize) {
    SceneObject& child = Object().AddChild("Temp Audio Source");
    sources_.push_back(child.Add<KlonderTempAudio>());
    child.SetActive(false);
  }
}

void KlonderTempAudioPool::PlayClip(const AudioClip& clip, Vec3 point, const AudioSource& original,
                                    float volume, float pitch) {
  // Starts at the slot used last and wraps round: with 100 sources and slot 99 used last, it tries
  // 99, 0, 1 and so on. An empty pool never reaches the modulo.
  for (size_t step = 0; step < sources_.size(); ++step) {
    const size_t slot = (lastUsed_ + step) % sources_.size();
    if (sources_[slot]->Object().IsActiveSelf()) continue;
    sources_[slot]->PlayClip(clip, point, original, volume, pitch);
    lastUsed_ = slot;
    return;
  }
}

AudioSource& KlonderTempAudioPool::GetAudioSourceCopy(const AudioSource& original, SceneObject& g) {
  auto& copy = g.Add<AudioSource>();
  GetAudioSourceCopy(original, copy);
  return copy;
}

void KlonderTempAudioPool::GetAudioSourceCopy(const AudioSource& original, AudioSource& target) {
  // Assigns only the settings part of the source. The play position is carried over separately.
  static_cast<AudioSettings&>(target) = original;
  target.SetPlayTime(original.PlayTime());
}

}  // namespace zorva
