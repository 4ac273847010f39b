#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/klonder/klonder_audio_container.h"
#include "foundation/klonder/klonder_material.h"
#include "platform/physics2d.h"
#include "platform/physics3d.h"

namespace zorva {

/// Makes its object knock when it hits something and scrape when it slides along it.
class KlonderObject : public KlonderBase {
 public:
  KlonderMaterialPtr SoundMaterial;
  /// Makes a scrape source for each of the material's slide clips, in place of `AudioContainers`.
  bool AutoCreateSources = false;
  /// Impacts come from the object's place instead of going through the effects player.
  bool PlayClipAtPoint = false;
  /// Whether 3D zones sound; 2D ones always do.
  bool HitsTriggers = false;
  /// The template of the sources that it makes: from its first frame on, the scene's first audio source.
  Ref<AudioSource> ImpactAudio;
  std::vector<KlonderAudioContainer> AudioContainers;

  /// Switches its sources along with the component.
  void SetEnabled(bool enable);

  bool HasAudioContainer(int keyIndex) const;
  void AddAudioContainer(int keyIndex) { AudioContainers.emplace_back(keyIndex); }
  void RemoveAudioContainer(int keyIndex);

  KlonderMaterialPtr GetKlonderMaterial(Vec3 /*contactPoint*/) const override { return SoundMaterial; }
  /// How fast it moved in the last frame, with its turning added to each axis.
  Vec3 TotalKinematicVelocity() const { return kinematicVelocity_ + kinematicAngularSpeed_; }

 private:
  /// A contact or an overlap, in two dimensions or three.
  struct Touch {
    const SceneObject& other;
    Vec3 relativeVelocity;
    Vec3 normal;
    Vec3 point;
  };

  void OnStart() override;
  void OnFrame() override;

  void OnContact(const Collision2D& contact) override { Begin(TouchOf(contact)); }
  void OnContactKept(const Collision2D& contact) override { Keep(TouchOf(contact)); }
  void OnContactEnded(const Collision2D& contact) override;
  void OnZoneEntered(Collider2D& other) override { playImpactSound(OverlapWith(other)); }
  void OnZoneKept(Collider2D& other) override { ScrapeThrough(other, false); }
  void OnZoneExited(Collider2D& other) override { ScrapeThrough(other, true); }

  void OnContact3D(const Collision& contact) override { Begin(TouchOf(contact)); }
  void OnContactKept3D(const Collision& contact) override { Keep(TouchOf(contact)); }
  void OnContactEnded3D(const Collision& contact) override;
  void OnZoneEntered3D(Collider& other) override;
  void OnZoneKept3D(Collider& other) override;
  void OnZoneExited3D(Collider& other) override;

  void CreateContainers();
  void AdoptContainers();
  void MeasureMotion();
  Vec3 BodyVelocity() const;
  bool CanSound() const { return SoundMaterial && IsEnabled() && !SoundMaterial->AudioSets.empty(); }

  static Touch TouchOf(const Collision2D& contact);
  static Touch TouchOf(const Collision& contact);
  Touch OverlapWith(const Component& zone) const;
  void Begin(const Touch& touch);
  void Keep(const Touch& touch);
  void End(const Touch& touch);
  void ScrapeThrough(const Component& zone, bool exit);
  void playImpactSound(const Touch& touch);
  void setSlideTargetVolumes(const Touch& touch, bool exit);

  /// Its containers are ready. Without them a lasting contact costs nothing.
  bool scrapes_ = false;
  Vec3 previousVelocity_{0};
  bool resampleVelocity_ = true;
  Vec3 previousPosition_{0};
  Quat previousRotation_ = kNoRotation;
  std::optional<uint32_t> measuredPlacement_;
  Vec3 kinematicVelocity_{0};
  float kinematicAngularSpeed_ = 0;
  int64_t lastImpactFrame_ = -1;
  Ref<Rigidbody> body_;
  Ref<Rigidbody2D> body2D_;
};

}  // namespace zorva
