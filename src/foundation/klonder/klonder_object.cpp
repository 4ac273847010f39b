/*
 * Turns the contacts of an object into knocks and scraping loops. Contacts and trigger zones are
 * first brought into one form, Touch. playImpactSound then plays at most one knock a frame, while
 * setSlideTargetVolumes sets targets in the audio containers, and OnFrame fades the sources
 * towards them. Contacts that last are also watched for sudden changes of the body's velocity,
 * which knock as well.
 */
#include "foundation/klonder/klonder_object.h"

#include <algorithm>

#include "foundation/klonder/klonder_temp_audio_pool.h"
#include "foundation/klonder/klonder_terrain.h"
#include "foundation/sound/sound_fx_manager.h"

namespace zorva {
namespace {

/// Turning this fast sounds like moving one unit a second.
constexpr float kDegreesPerUnit = 45;

}  // namespace

// The containers are plain objects rather than components, so their sources have to be switched
// along with this one.
void KlonderObject::SetEnabled(bool enable) {
  if (enable == IsEnabled()) return;
  for (KlonderAudioContainer& container : AudioContainers) {
    if (enable) {
      container.Enable();
    } else {
      container.Disable();
    }
  }
  if (ImpactAudio) ImpactAudio->SetEnabled(enable);
  Component::SetEnabled(enable);
}

bool KlonderObject::HasAudioContainer(int keyIndex) const {
  return std::ranges::any_of(AudioContainers,
                             [&](const auto& each) { return each.CompareKeyIndex(keyIndex); });
}

void KlonderObject::RemoveAudioContainer(int keyIndex) {
  const auto found = std::ranges::find(AudioContainers, keyIndex, &KlonderAudioContainer::KeyIndex);
  if (found != AudioContainers.end()) AudioContainers.erase(found);
}

void KlonderObject::OnStart() {
  if (!SoundMaterial) return;
  // Has to precede CreateContainers, which copies this source for its loops.
  ImpactAudio = FindComponent<AudioSource>();
  body_ = GetComponent<Rigidbody>();
  body2D_ = GetComponent<Rigidbody2D>();

  if (AutoCreateSources) {
    CreateContainers();
  } else {
    AdoptContainers();
  }
  if (ImpactAudio) ImpactAudio->loop = false;

  if (PlayClipAtPoint) {
    KlonderTempAudioPool::Create();
  } else if (ImpactAudio && !ImpactAudio->IsActiveAndEnabled()) {
    ImpactAudio = KlonderTempAudioPool::GetAudioSourceCopy(*ImpactAudio, Object());
  }
}

void KlonderObject::CreateContainers() {
  // Stays true even if no container results, so Keep can still knock on a sudden stop.
  // AdoptContainers differs: with an empty list it turns that off too.
  scrapes_ = true;
  AudioContainers.clear();
  for (const KlonderAudioSet& set : SoundMaterial->AudioSets) {
    // A key gets one container even if it is listed twice, in line with Activate, which keeps one
    // set per key.
    if (!ImpactAudio || !set.Slide || HasAudioContainer(set.Key)) continue;
    AudioContainers.emplace_back(set.Key, KlonderTempAudioPool::GetAudioSourceCopy(*ImpactAudio, Object()))
        .Initialize(SoundMaterial);
  }
}

void KlonderObject::AdoptContainers() {
  scrapes_ = !AudioContainers.empty();
  for (KlonderAudioContainer& container : AudioContainers) {
    if (SoundMaterial->HasAudioSet(container.KeyIndex)) {
      container.Initialize(SoundMaterial);
    } else {
      // The container stays in the list without a material, so SetTargetVolumeAndPitch ignores it.
      LogError(
          "Klonder Object {} has an audio container for an invalid Material Type! Select this object in the "
          "hierarchy to update its audio container list.",
          Name());
    }
  }
}

void KlonderObject::OnFrame() {
  if (!SoundMaterial) return;
  for (KlonderAudioContainer& container : AudioContainers) container.UpdateVolume();
  MeasureMotion();
}

void KlonderObject::MeasureMotion() {
  // Cleared first, so that an object whose placement has not changed reads as still.
  kinematicVelocity_ = Vec3(0);
  kinematicAngularSpeed_ = 0;
  // Most of a tower is at rest most of the time.
  if (measuredPlacement_ == Object().PlacementVersion()) return;

  const Vec3 position = Object().Position();
  const Quat rotation = Object().Rotation();
  // The first measurement has nothing to compare with and a frame of no length cannot be divided
  // by; both just record the placement. Otherwise 0.5 units in 0.02 seconds give 25, and a turn of
  // 90 degrees a second counts as 2.
  if (const float seconds = Time::Delta(); measuredPlacement_ && seconds > 0) {
    kinematicVelocity_ = (position - previousPosition_) / seconds;
    kinematicAngularSpeed_ = AngleBetween(previousRotation_, rotation) / seconds / kDegreesPerUnit;
  }
  previousPosition_ = position;
  previousRotation_ = rotation;
  measuredPlacement_ = Object().PlacementVersion();
}

// Without a body the velocity stays zero, so Keep sees no change and does not knock.
Vec3 KlonderObject::BodyVelocity() const {
  if (body_) return body_->Velocity();
  return body2D_ ? Vec3(body2D_->Velocity(), 0) : Vec3(0);
}

void KlonderObject::OnContactEnded(const Collision2D& contact) {
  // With the exit flag the volume target is 0 whatever the normal. The object's own position
  // serves to look up the other surface, and the velocity still affects the pitch.
  End({contact.other.Object(), Vec3(contact.relativeVelocity, 0), kUp, Object().Position()});
}

void KlonderObject::OnContactEnded3D(const Collision& contact) {
  End({contact.other.Object(), Vec3(0), Vec3(0), Object().Position()});
}

void KlonderObject::OnZoneEntered3D(Collider& other) {
  if (HitsTriggers) playImpactSound(OverlapWith(other));
}

void KlonderObject::OnZoneKept3D(Collider& other) {
  if (HitsTriggers) ScrapeThrough(other, false);
}

void KlonderObject::OnZoneExited3D(Collider& other) {
  if (HitsTriggers) ScrapeThrough(other, true);
}

KlonderObject::Touch KlonderObject::TouchOf(const Collision2D& contact) {
  return {contact.other.Object(), Vec3(contact.relativeVelocity, 0), Vec3(contact.normal, 0),
          Vec3(contact.point, 0)};
}

KlonderObject::Touch KlonderObject::TouchOf(const Collision& contact) {
  return {contact.other.Object(), contact.relativeVelocity, contact.normal, contact.point};
}

KlonderObject::Touch KlonderObject::OverlapWith(const Component& zone) const {
  // A zone supplies no contact normal. The zero vector makes both volume formulas use the full
  // speed.
  return {zone.Object(), TotalKinematicVelocity(), Vec3(0), Object().Position()};
}

void KlonderObject::Begin(const Touch& touch) {
  playImpactSound(touch);
  // Makes the next Keep start from the velocity it finds, so the change caused by this impact does
  // not count as a second one.
  resampleVelocity_ = true;
}

void KlonderObject::Keep(const Touch& touch) {
  if (!scrapes_ || !CanSound()) return;
  const Vec3 velocity = BodyVelocity();
  if (std::exchange(resampleVelocity_, false)) previousVelocity_ = velocity;
  // A sudden stop knocks, although no new contact has begun.
  playImpactSound({touch.other, velocity - previousVelocity_, touch.normal, touch.point});
  setSlideTargetVolumes(touch, false);
  previousVelocity_ = velocity;
}

void KlonderObject::End(const Touch& touch) {
  setSlideTargetVolumes(touch, true);
  // Contacts that remain start afresh, without comparing against a velocity from before the
  // separation.
  resampleVelocity_ = true;
}

void KlonderObject::ScrapeThrough(const Component& zone, bool exit) {
  if (scrapes_) setSlideTargetVolumes(OverlapWith(zone), exit);
}

void KlonderObject::playImpactSound(const Touch& touch) {
  if (!CanSound() || lastImpactFrame_ == Time::FrameCount() || !ImpactAudio) return;
  const KlonderMaterial& material = *SoundMaterial;
  // Measured even if the material picks clips at random, so the speed threshold applies to those
  // too.
  const float strength = material.GetImpactVolume(touch.relativeVelocity, touch.normal);
  // The exact comparison works because GetImpactVolume returns this very constant.
  if (strength == KlonderMaterial::kTooSlow) return;
  const AudioClip clip =
      material.GetImpactAudio(touch.other, touch.relativeVelocity, touch.normal, touch.point);
  if (!clip) return;

  const Vec3 scale = Object().LocalScale();
  const float pitch = material.GetScaleModPitch(scale) + material.GetRandomPitch();
  // At strength 0.5, an object of size 2 with a `ScaleMod` of 0.15 gets 1.15 * 0.5 = 0.575.
  const float volume = material.GetScaleModVolume(scale) * strength;
  if (PlayClipAtPoint) {
    KlonderTempAudioPool::Create();
    KlonderTempAudioPool::Instance->PlayClip(clip, Object().Position(), *ImpactAudio,
                                             material.ScaleImpactVolume ? volume : ImpactAudio->volume,
                                             pitch);
  } else {
    SoundFxManager::mInstance->Play(clip, volume, pitch);
  }
  // Set only once a clip has been played, so a contact that was too slow or has no clip does not
  // use up the frame's knock.
  lastImpactFrame_ = Time::FrameCount();
}

void KlonderObject::setSlideTargetVolumes(const Touch& touch, bool exit) {
  if (!scrapes_ || !CanSound()) return;
  const auto scrape = [&](KlonderAudioContainer& container, float mod) {
    container.SetTargetVolumeAndPitch(Object(), touch.other, touch.relativeVelocity, touch.normal, exit, mod);
  };

  if (auto* terrain = touch.other.As<KlonderTerrain>()) {
    const auto& mix = terrain->GetComposition(touch.point);
    for (KlonderAudioContainer& container : AudioContainers) {
      const auto share = mix.find(container.KeyIndex);
      // A terrain can mix several kinds at one point, so each container gets its share: an average
      // of 0.25 gives a quarter of the volume. Kinds absent from the mix get 0 and fade out.
      scrape(container, share == mix.end() ? 0 : share->second.Average());
    }
  } else if (const auto key = SoundMaterial->KeyAgainst(MaterialOf(touch.other, touch.point).get())) {
    // Just the container for this surface is touched. The others keep their targets until a
    // contact of their own kind updates or ends them.
    const auto container = std::ranges::find(AudioContainers, *key, &KlonderAudioContainer::KeyIndex);
    if (container != AudioContainers.end()) scrape(*container, 1);
  }
}

}  // namespace zorva
