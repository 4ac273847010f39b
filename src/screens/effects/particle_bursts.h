#pragma once

#include <string_view>

#include "platform/audio.h"
#include "platform/graphics/particle_system.h"

namespace zorva {

inline constexpr std::string_view kBurstParticleTag = "BurstParticle";

/// Replays a particle system from its start, with a sound. The system's object goes when this does.
class ParticleSystemController : public Component {
 public:
  /// When left empty, the one on its object or below it.
  Ref<ParticleSystem> myParticleSystem;
  AudioClip sound;
  bool shouldStopOnAwake = false;

  virtual void Play();
  virtual void Stop();
  Ref<ParticleSystem> GetParticleSystem() const { return myParticleSystem; }

 protected:
  void OnCreate() override;

 private:
  void OnDestroyed() override;
};

/// Runs the particle system on its object for a set time.
class BurstParticleScript : public Component {
 public:
  /// Seconds after the scene's load at which the system stops; 0 for never.
  int timeToHide = 0;

  /// A second call begins the time anew.
  void Start(float durationInSeconds);
  void Hide() { GetComponent<ParticleSystem>()->Stop(); }
  /// Inert but for its log line.
  void EmitAt(Vec3 position);

 private:
  void OnStart() override;
  void OnFrame() override;
};

/// Something that knows the scene's shared burst.
class BurstingObjectScript : public Component {
 public:
  Ref<BurstParticleScript> thisParticleSystem;

  /// Deliberately inert.
  void Burst(const Ref<SceneObject>&) {}

 protected:
  void OnStart() override;
};

}  // namespace zorva
