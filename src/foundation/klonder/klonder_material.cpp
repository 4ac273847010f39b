/*
 * Picks the clip, loudness and pitch of a contact from the two surfaces and their relative
 * velocity. Activate builds the index from type key to audio set, which the lookups depend on, so
 * it must run again after `AudioSets` or the fallback changes. KeyAgainst chooses the set,
 * GetImpactVolume turns speed into strength, and GetImpactAudio joins both.
 */
#include "foundation/klonder/klonder_material.h"

#include <cmath>
#include <numbers>

namespace zorva {
namespace {

/// Keeps the pitch of an object that is scaled to nothing finite.
constexpr float kSmallestSize = 0.01f;

/// 1 for an unscaled object.
float SizeOf(Vec3 scale) {
  // A uniform scale of 2 has the length 3.46, which the division turns back into 2.
  return std::max(glm::length(scale) / std::numbers::sqrt3_v<float>, kSmallestSize);
}

}  // namespace

AudioClip KlonderAudioSet::GetImpact(float vel, bool random) const {
  if (Impacts.empty()) return {};
  if (random) return Random::Pick(Impacts);
  // Truncation reserves the last clip for full speed: with 5 clips, 0.5 takes index 2 and 0.99
  // takes index 3.
  return Impacts[size_t(TruncateToInt(float(Impacts.size() - 1) * Clamp01(vel)))];
}

void KlonderMaterial::Activate() {
  setByKey_.clear();
  for (size_t i = 0; i < AudioSets.size(); ++i) {
    // The first set with a key wins, as emplace leaves an existing entry alone.
    if (setByKey_.emplace(AudioSets[i].Key, i).second) continue;
    LogError(
        "Klonder Material {} has duplicate audio set for Material Type \"{}\". It will not be used during "
        "runtime.",
        name, KlonderTypeList::GetKey(AudioSets[i].Key));
  }
  const bool hasFallback = FallbackTypeIndex >= 1 && FallbackTypeIndex <= std::ssize(AudioSets);
  FallbackTypeKey = hasFallback ? AudioSets[size_t(FallbackTypeIndex - 1)].Key : kNoFallback;
}

AudioClip KlonderMaterial::GetImpactAudio(const SceneObject& otherObject, Vec3 relativeVel, Vec3 norm,
                                          Vec3 contactPoint) const {
  if (setByKey_.empty() || !CollideWith(otherObject)) return {};
  // Without collision velocity the 0 passes the check below, and the clip is then drawn at random.
  const float volume = UseCollisionVelocity ? GetImpactVolume(relativeVel, norm) : 0;
  if (volume < 0) return {};
  const auto key = KeyAgainst(KlonderBase::MaterialOf(otherObject, contactPoint).get());
  return key ? GetAudioSet(*key)->GetImpact(volume, !UseCollisionVelocity) : AudioClip();
}

float KlonderMaterial::GetImpactVolume(Vec3 relativeVel, Vec3 norm) const {
  // 1 is a straight hit and 0 a graze; a zero normal counts as straight. At speed 10 and `headOn`
  // 0.5, a bias of 1 leaves 5, and a bias of 0.5 leaves 7.5.
  const float headOn = norm == Vec3(0) ? 1 : std::abs(glm::dot(Normalized(norm), Normalized(relativeVel)));
  const float speed = glm::length(relativeVel) * (headOn + (1 - headOn) * (1 - ImpactNormalBias));
  return speed < RelativeVelocityThreshold.Min ? kTooSlow : RelativeVelocityThreshold.Normalize(speed);
}

float KlonderMaterial::GetSlideVolume(Vec3 relativeVel, Vec3 norm) const {
  const float alongside = 1 - std::abs(glm::dot(norm, relativeVel));
  return RelativeVelocityThreshold.Normalize(alongside * glm::length(relativeVel) * SlideVolMultiplier);
}

// Larger objects sound lower and louder: size 2 with a `ScaleMod` of 0.15 gives pitch 0.925 and
// volume 1.15.
float KlonderMaterial::GetScaleModPitch(Vec3 scale) const { return 1 - ScaleMod + ScaleMod / SizeOf(scale); }

float KlonderMaterial::GetScaleModVolume(Vec3 scale) const { return 1 - ScaleMod + ScaleMod * SizeOf(scale); }

const KlonderAudioSet* KlonderMaterial::GetAudioSet(int keyIndex) const {
  const auto found = setByKey_.find(keyIndex);
  // The bounds check covers a list that was shortened after Activate.
  return found != setByKey_.end() && found->second < AudioSets.size() ? &AudioSets[found->second] : nullptr;
}

// The other surface's own type comes first, then the fallback. A returned key has an audio set, so
// GetImpactAudio can dereference it unchecked.
std::optional<int> KlonderMaterial::KeyAgainst(const KlonderMaterial* other) const {
  if (other && HasAudioSet(other->MaterialTypeKey)) return other->MaterialTypeKey;
  if (FallbackTypeKey != kNoFallback && HasAudioSet(FallbackTypeKey)) return FallbackTypeKey;
  return std::nullopt;
}

std::vector<std::string> KlonderMaterial::GetFallbackAudioSets() const {
  // This entry takes position 0, so that the sets line up with `FallbackTypeIndex`, which counts
  // them from 1.
  std::vector<std::string> names{"None"};
  for (const KlonderAudioSet& set : AudioSets) names.emplace_back(KlonderTypeList::GetKey(set.Key));
  return names;
}

KlonderMaterialPtr KlonderBase::MaterialOf(const SceneObject& object, Vec3 contactPoint) {
  const auto* surface = object.As<KlonderBase>();
  return surface ? surface->GetKlonderMaterial(contactPoint) : nullptr;
}

}  // namespace zorva
