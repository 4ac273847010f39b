/*
 * Checks particle systems by their particle counts over game time and by the pixel where a single
 * particle lands. Settings are made in the function given to Spawn, and Wait then lets the system
 * run.
 */
#include "pixel_test.h"
#include "platform/clock.h"

namespace zorva {
namespace {

using ParticleTest = PixelTest;

TEST_F(ParticleTest, ABurstLivesOutItsTimeOnTheGameClockAndCanBePlayedAgain) {
  // A copy of the shared generator. If the system drew from the shared one, the next values
  // compared at the end would differ.
  RandomGenerator untouched = Random::Generator();
  auto& system = Spawn<ParticleSystem>([](ParticleSystem& s) {
    s.burst = 500;
    s.duration = 0.1f;
  });
  Wait(0.5f);
  EXPECT_EQ(system.ParticleCount(), system.maxParticles);
  // Emission is over after 0.1 seconds, but the particles live on, which is why IsBusy stays true
  // below.
  EXPECT_FALSE(system.IsPlaying());

  Time::SetScale(0);
  Wait(2);
  EXPECT_TRUE(system.IsBusy());
  Time::SetScale(1);
  // With time stopped the wait of 2 seconds ages nothing. Game time reaches 0.5 + 0.6 = 1.1
  // seconds here, enough for the particles to die.
  Wait(0.6f);
  EXPECT_FALSE(system.IsBusy());

  system.Play();
  Frames(1);
  EXPECT_EQ(system.ParticleCount(), system.maxParticles);
  system.Object().SetActive(false);
  EXPECT_FALSE(system.IsBusy());
  EXPECT_EQ(Random::Value(), untouched.Value());
}

TEST_F(ParticleTest, ALoopKeepsItsRateUntilEmissionEnds) {
  auto& system = Spawn<ParticleSystem>([](ParticleSystem& s) {
    s.loop = s.prewarm = true;
    s.rate = 20;
  });
  // Prewarming gives the steady count at once: 20 a second, each living about one second.
  EXPECT_NEAR(system.ParticleCount(), 20, 2);
  Wait(3);
  EXPECT_NEAR(system.ParticleCount(), 20, 2);
  system.emissionEnabled = false;
  Wait(1.1f);
  EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleTest, ParticlesGlowAndFollowTheirObjectUnlessInWorldSpace) {
  for (const bool worldSpace : {false, true}) {
    auto& system = Spawn<ParticleSystem>([&](ParticleSystem& s) {
      s.worldSpace = worldSpace;
      s.burst = 1;
      s.direction = {90};
      s.speed = {10};
      s.size = {1};
      s.startColor = kBlue;
      s.OwnMaterial().colors["_EmissionColor"] = kGreen;
    });
    Wait(0.5f);
    system.Object().SetX(5);
    // After half a second at speed 10 the particle is 5 units up, at pixel 50. Moving the object
    // carries it along only in local space. Blue plus the green emission gives cyan.
    EXPECT_THAT(Pixel(worldSpace ? 0 : 50, 50), Looks(kCyan));
    DestroyNow(system.Object());
  }
}

}  // namespace
}  // namespace zorva
