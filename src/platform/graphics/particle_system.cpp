/*
 * Emits, moves and draws particles. Each late frame makes one step while the system is busy, and
 * `Simulate` makes many at once. A step runs the emitter first, then moves and ages the particles
 * and removes the old ones. The emitter's clock, the pending burst and the owed fraction belong
 * together: `SetTime` resets all three.
 */
#include "platform/graphics/particle_system.h"

#include <numbers>
#include <utility>

#include "platform/clock.h"
#include "platform/per_run.h"

namespace zorva {
namespace {

constexpr float kSimulationStep = 1.0f / 30;
constexpr float kMaxSimulatedSeconds = 120;

struct SeedCounter {
  uint64_t next = 1;
};

}  // namespace

// Seeds count up within a run, so no two systems of a run start from the same one.
uint64_t ParticleSystem::NextSeed() { return RunState<SeedCounter>().next++; }

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  // Must come before `Simulate`, which needs the burst to be due; `playing_` must be set by then
  // too, or the steps would emit nothing.
  SetTime(0);
  if (loop && prewarm) Simulate(duration);
}

void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::SetTime(float seconds) {
  time_ = std::max(seconds, 0.0f);
  burstIsDue_ = time_ == 0;
  owed_ = 0;
}

void ParticleSystem::Simulate(float seconds) {
  for (float left = std::min(seconds, kMaxSimulatedSeconds); left > 0; left -= kSimulationStep) {
    // The last step takes what is left: 0.05 s becomes one step of 1/30 s and one of about 0.017
    // s.
    Step(std::min(left, kSimulationStep));
  }
}

bool ParticleSystem::IsPlaying() const { return playing_; }
bool ParticleSystem::IsBusy() const { return playing_ || !particles_.empty(); }
int ParticleSystem::ParticleCount() const { return int(particles_.size()); }

void ParticleSystem::OnActivated() {
  Renderer::OnActivated();
  if (playOnActivate) Play();
}

void ParticleSystem::OnDeactivated() {
  Renderer::OnDeactivated();
  Stop();
  Clear();
}

void ParticleSystem::OnLateFrame() {
  if (IsBusy() && Time::Delta() > 0) Step(Time::Delta());
}

void ParticleSystem::Step(float seconds) {
  if (playing_) RunEmitter(seconds);
  // An exponential makes the decay from drag independent of the step length: two half steps keep
  // as much speed as a whole one.
  const float keptSpeed = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = (particle.velocity + Vec3(gravity, 0) * seconds) * keptSpeed;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  // Runs in the same step as emission, so a particle with a lifetime of 0 is gone before `Draw`
  // divides by it.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
  if (std::exchange(burstIsDue_, false)) Emit(burst);
  // Without looping, only the time up to `duration` counts: at 0.9 of 1 s, a step of 0.25 s pays
  // for 0.1 s.
  owed_ += rate * (loop ? seconds : std::clamp(duration - time_, 0.0f, seconds));
  Emit(TruncateToInt(owed_));
  // With 2.5 owed, 2 are emitted and 0.5 is carried over. The whole part is dropped even when
  // `Emit` makes fewer, so no backlog builds up.
  owed_ -= std::trunc(owed_);

  time_ += seconds;
  if (time_ < duration) return;
  // A loop plays on with a new burst due in the next step; otherwise both flags end as false.
  playing_ = burstIsDue_ = loop;
  time_ = Repeat(time_, duration);
}

void ParticleSystem::Emit(int count) {
  if (!emissionEnabled) return;
  for (count = std::min(count, maxParticles - ParticleCount()); count > 0; --count) {
    const Vec3 place{(random_.Value() - 0.5f) * area.x, (random_.Value() - 0.5f) * area.y, 0};
    const Vec3 heading = TurnAboutZ(Pick(direction)) * kRight;
    const Vec3 velocity = heading * Pick(speed);
    // Braced initialisers run in order, so moving or adding a `Pick` changes the random sequence.
    // The 3 by 3 matrix turns and scales the velocity without the object's position.
    particles_.push_back({
        .position = worldSpace ? Object().ToWorld(place) : place,
        .velocity = worldSpace ? glm::mat3(Object().LocalToWorld()) * velocity : velocity,
        .color = palette.empty() ? startColor : startColor * palette[random_.Index(palette.size())],
        .size = Pick(size),
        .angle = Pick(angle),
        .spin = Pick(spin),
        .lifetime = Pick(lifetime),
    });
  }
}

Vec2 ParticleSystem::LocalPositionOf(const Particle& particle) const {
  return worldSpace ? Object().ToLocal(particle.position) : particle.position;
}

float ParticleSystem::AlphaAt(float shareOfLife) const {
  // With `fadeIn` 0.2, a share of 0.1 gives 0.5. The lower of the two ramps wins.
  const float rising = fadeIn > 0 ? shareOfLife / fadeIn : 1;
  const float falling = fadeOut > 0 ? (1 - shareOfLife) / fadeOut : 1;
  return Clamp01(std::min(rising, falling));
}

Rect ParticleSystem::LocalBounds() const {
  Vec2 min(0);
  Vec2 max(0);
  for (const Particle& particle : particles_) {
    const Vec2 position = LocalPositionOf(particle);
    // Half the diagonal of the largest square the particle reaches, so it fits at any angle.
    const float reach = particle.size * std::max(endScale, 1.0f) * std::numbers::sqrt2_v<float> / 2;
    min = glm::min(min, position - reach);
    max = glm::max(max, position + reach);
  }
  return {min, max - min};
}

void ParticleSystem::Draw(Painter& painter) {
  const Color tint = ApplyMaterial(painter);
  const Color glow = ColorProperty("_EmissionColor").value_or(kBlack);
  // A particle's size is that of its sprite's longer side.
  const Vec2 shape = sprite ? sprite.rect.size / std::max(sprite.rect.size.x, sprite.rect.size.y) : Vec2(1);
  const Mat4 transform = painter.transform;
  for (const Particle& particle : particles_) {
    const float shareOfLife = particle.age / particle.lifetime;
    const Color own = particle.color * tint;
    const Color color{std::max(own.r, glow.r), std::max(own.g, glow.g), std::max(own.b, glow.b),
                      own.a * AlphaAt(shareOfLife)};
    const Rect box = Rect::Around(Vec2(0), shape * particle.size * Lerp(1.0f, endScale, shareOfLife));
    // Moves first and then turns, so each particle spins about its own centre.
    painter.transform = glm::rotate(glm::translate(transform, Vec3(LocalPositionOf(particle), 0)),
                                    glm::radians(particle.angle), kForward);
    if (sprite) {
      painter.DrawSprite(sprite, box, color);
    } else {
      painter.FillRect(box, color);
    }
  }
  painter.transform = transform;
  painter.additive = false;
}

}  // namespace zorva
