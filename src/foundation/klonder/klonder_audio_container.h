#pragma once

#include <cstdint>

#include "foundation/klonder/klonder_material.h"

namespace zorva {

/// The looping sound of an object that scrapes along one kind of surface.
class KlonderAudioContainer {
 public:
  explicit KlonderAudioContainer(int keyIndex, Ref<AudioSource> slideAudio = nullptr)
      : KeyIndex(keyIndex), SlideAudio(std::move(slideAudio)) {}

  int KeyIndex;
  Ref<AudioSource> SlideAudio;

  void Initialize(KlonderMaterialPtr material);
  /// `mod` scales the volume. Of several calls in one frame the loudest counts.
  void SetTargetVolumeAndPitch(const SceneObject& parentObject, const SceneObject& otherObject,
                               Vec3 relativeVel, Vec3 norm, bool exit, float mod = 1);
  /// One frame's step towards the target volume.
  void UpdateVolume();

  void Enable();
  void Disable();
  bool CompareKeyIndex(int k) const { return KeyIndex == k; }

 private:
  KlonderMaterialPtr material_;
  float targetVolume_ = 0;
  float baseVolume_ = 1;
  float basePitch_ = 1;
  float randomizedPitch_ = 1;
  int64_t lastFrame_ = -1;
};

}  // namespace zorva
