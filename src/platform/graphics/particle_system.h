#pragma once

#include <vector>

#include "platform/graphics/renderers.h"
#include "platform/random.h"

namespace zorva {

/// A value drawn anew for each particle.
struct Spread {
  float min = 0;
  float max = min;
};

/// Emits small sprites in the plane of its object, on game time. It has a random generator of its own, so
/// particles never change what the game's generator gives.
class ParticleSystem : public Renderer {
 public:
  Sprite sprite;  ///< Without one, particles are squares.
  Color startColor = kWhite;
  /// When not empty, each particle multiplies `startColor` by one of these.
  std::vector<Color> palette;

  bool playOnActivate = true;
  bool loop = false;
  /// A looping system starts as if it had run for one `duration`.
  bool prewarm = false;
  bool emissionEnabled = true;
  /// Particles stay behind when the object moves.
  bool worldSpace = false;
  float duration = 1;
  int burst = 0;   ///< Particles at the start of each `duration`.
  float rate = 0;  ///< Particles a second.
  int maxParticles = 300;

  Vec2 area{0};              ///< The size of the box that particles start in.
  Spread direction{0, 360};  ///< Degrees from the x axis.
  Spread speed{1};
  Spread lifetime{1};
  Spread size{0.2f};
  Spread angle;
  Spread spin;  ///< Degrees a second.
  Vec2 gravity{0};
  float drag = 0;        ///< The rate at which speed decays, per second.
  float endScale = 1;    ///< The size at the end of life, as a share of the first.
  float fadeIn = 0;      ///< As a share of the lifetime.
  float fadeOut = 0.3f;  ///< Likewise.

  /// Starts emitting, from the beginning unless it is playing already.
  void Play();
  /// Stops emitting; particles live out their time.
  void Stop();
  void Clear();
  /// Moves the emitter's clock; at 0 the burst is due again.
  void SetTime(float seconds);
  /// Runs the system ahead at once.
  void Simulate(float seconds);

  bool IsPlaying() const;
  /// It may still emit, or a particle lives.
  bool IsBusy() const;
  int ParticleCount() const;

  Rect LocalBounds() const override;
  void Draw(Painter& painter) override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size;
    float angle;
    float spin;
    float lifetime;
    float age = 0;
  };

  void OnActivated() override;
  void OnDeactivated() override;
  void OnLateFrame() override;

  void Step(float seconds);
  void RunEmitter(float seconds);
  void Emit(int count);
  float Pick(Spread spread) { return random_.Range(spread.min, spread.max); }
  Vec2 LocalPositionOf(const Particle& particle) const;
  float AlphaAt(float shareOfLife) const;

  static uint64_t NextSeed();

  std::vector<Particle> particles_;
  RandomGenerator random_{NextSeed()};
  float time_ = 0;
  float owed_ = 0;  ///< The fraction of a particle that the rate has not yet paid out.
  bool playing_ = false;
  bool burstIsDue_ = true;
};

}  // namespace zorva
