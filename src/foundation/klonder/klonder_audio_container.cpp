/*
 * Fades one looping source in and out while an object scrapes. Contacts set a target through
 * SetTargetVolumeAndPitch, and UpdateVolume moves the real volume towards it once a frame. The
 * target holds until the next such call, so a scrape ends through a call with `exit` set.
 */
#include "foundation/klonder/klonder_audio_container.h"

namespace zorva {
namespace {

constexpr float kVolumeStep = 0.06f;
constexpr float kSilence = 0.01f;

}  // namespace

void KlonderAudioContainer::Initialize(KlonderMaterialPtr material) {
  if (!SlideAudio) return;
  material_ = std::move(material);
  if (const KlonderAudioSet* set = material_->GetAudioSet(KeyIndex)) SlideAudio->clip = set->Slide;
  // Read before the volume is set to 0 below; a second Initialize would take that 0 as the base.
  baseVolume_ = SlideAudio->volume;
  basePitch_ = randomizedPitch_ = SlideAudio->pitch;
  SlideAudio->loop = true;
  SlideAudio->volume = 0;
}

void KlonderAudioContainer::SetTargetVolumeAndPitch(const SceneObject& parentObject,
                                                    const SceneObject& otherObject, Vec3 relativeVel,
                                                    Vec3 norm, bool exit, float mod) {
  if (!SlideAudio || !material_) return;
  const bool scrapes = !exit && material_->CollideWith(otherObject);
  const float volume = scrapes ? material_->GetSlideVolume(relativeVel, norm) * baseVolume_ * mod : 0;
  // Calls of 0.2, 0.5 and 0 in one frame leave 0.5, so one contact's end does not mute another.
  // The first call of a new frame replaces the old target.
  targetVolume_ = lastFrame_ == Time::FrameCount() ? std::max(targetVolume_, volume) : volume;
  lastFrame_ = Time::FrameCount();

  // The random part is drawn when the loop starts and then held, so the pitch does not jitter
  // during a scrape.
  if (!SlideAudio->IsPlaying()) {
    randomizedPitch_ =
        basePitch_ * material_->GetScaleModPitch(parentObject.LocalScale()) + material_->GetRandomPitch();
    SlideAudio->Play();
  }
  SlideAudio->pitch = randomizedPitch_ + glm::length(relativeVel) * material_->SlidePitchMod;
}

void KlonderAudioContainer::UpdateVolume() {
  if (!SlideAudio) return;
  // The step is per frame, not per second: from 0 to 1 takes 17 frames.
  SlideAudio->volume = MoveTowards(SlideAudio->volume, targetVolume_, kVolumeStep);
  if (SlideAudio->volume < kSilence) SlideAudio->Stop();
}

void KlonderAudioContainer::Enable() {
  if (SlideAudio) SlideAudio->SetEnabled(true);
}

void KlonderAudioContainer::Disable() {
  if (!SlideAudio) return;
  SlideAudio->Stop();
  SlideAudio->SetEnabled(false);
}

}  // namespace zorva
