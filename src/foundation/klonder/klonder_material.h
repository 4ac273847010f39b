#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/klonder/range.h"
#include "platform/audio.h"

namespace zorva {

/// The kinds of surface. A type key is an index into this list.
struct KlonderTypeList {
  enum Key { kHard, kSoft, kOther };
  static constexpr std::array<std::string_view, 3> KlonderTypes{"Hard", "Soft", "Other"};

  static bool HasKey(int index) { return index >= 0 && index < std::ssize(KlonderTypes); }
  /// The type's name; empty for an index outside the list.
  static std::string_view GetKey(int index) { return HasKey(index) ? KlonderTypes[size_t(index)] : ""; }
};

/// What a surface sounds like against one other kind of surface.
struct KlonderAudioSet {
  int Key = 0;
  /// Faster impacts take later clips.
  std::vector<AudioClip> Impacts;
  AudioClip Slide;

  /// For a speed `vel` from 0 to 1, or at random.
  AudioClip GetImpact(float vel, bool random) const;
};

/// Which clips a surface makes against which other, and how loud. Objects share one.
class KlonderMaterial {
 public:
  static constexpr int kNoFallback = -1;
  /// The volume of an impact that is too slow to be heard.
  static constexpr float kTooSlow = -1;

  std::string name;
  int MaterialTypeKey = 0;
  /// The audio set, counted from 1, that serves surfaces without one of their own; 0 for none.
  int FallbackTypeIndex = 0;
  /// Derived by `Activate`.
  int FallbackTypeKey = 0;
  /// The speeds of volumes 0 and 1.
  Range RelativeVelocityThreshold;
  float PitchRandomness = 0.1f;
  float SlidePitchMod = 0.05f;
  float SlideVolMultiplier = 1;
  /// At 1 only the speed along the contact's normal counts, at 0 the full speed.
  float ImpactNormalBias = 1;
  /// How strongly an object's size changes its pitch and volume.
  float ScaleMod = 0.15f;
  LayerMask CollisionMask;
  /// Impact clips are chosen by speed, or else at random.
  bool UseCollisionVelocity = true;
  /// Without this, positional impacts play at their template's volume.
  bool ScaleImpactVolume = true;
  std::vector<KlonderAudioSet> AudioSets;

  /// Readies the material once its fields are set. Until then it is silent.
  void Activate();

  AudioClip GetImpactAudio(const SceneObject& otherObject, Vec3 relativeVel, Vec3 norm,
                           Vec3 contactPoint) const;
  float GetImpactVolume(Vec3 relativeVel, Vec3 norm) const;
  float GetSlideVolume(Vec3 relativeVel, Vec3 norm) const;
  float GetScaleModPitch(Vec3 scale) const;
  float GetScaleModVolume(Vec3 scale) const;
  float GetRandomPitch() const { return Random::Range(-PitchRandomness, PitchRandomness); }
  bool CollideWith(const SceneObject& g) const { return CollisionMask.Contains(g.layer); }

  const KlonderAudioSet* GetAudioSet(int keyIndex) const;
  bool HasAudioSet(int keyIndex) const { return GetAudioSet(keyIndex) != nullptr; }
  /// The key of the set that sounds against `other`, which may be a surface without a material.
  std::optional<int> KeyAgainst(const KlonderMaterial* other) const;
  /// What each value of `FallbackTypeIndex` stands for.
  std::vector<std::string> GetFallbackAudioSets() const;

 private:
  std::map<int, size_t> setByKey_;
};

using KlonderMaterialPtr = std::shared_ptr<const KlonderMaterial>;

/// Something with a surface that others can sound against.
class KlonderBase : public Component {
 public:
  virtual KlonderMaterialPtr GetKlonderMaterial(Vec3 contactPoint) const = 0;

  /// The object's material at the point, if it has one.
  static KlonderMaterialPtr MaterialOf(const SceneObject& object, Vec3 contactPoint);
};

}  // namespace zorva
