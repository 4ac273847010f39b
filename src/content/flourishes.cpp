/*
 * Adds ready-made motion components to a picture and returns that same picture, so that calls can
 * be nested.
 */
#include "content/flourishes.h"

#include "content/theme.h"
#include "screens/effects/motion_effects.h"

namespace zorva::content {
namespace {

constexpr float kRockDegrees = 5.5f;
constexpr int kRockSteps = 80;

/// Its place and size are shares of the picture's size.
struct Spark {
  Vec2 place;
  float size;
  float degreesPerFrame;
};
constexpr Spark kSparks[] = {{{-0.74f, 0.2f}, 0.36f, 2},
                             {{-0.98f, -0.16f}, 0.2f, -3},
                             {{0.74f, -0.12f}, 0.3f, -2},
                             {{0.92f, 0.28f}, 0.22f, 3}};

}  // namespace

Image& Rocking(Image& picture) {
  auto& rocking = picture.Object().Add<RotateSomeSteps>();
  // The 80 steps together turn the picture by 11 degrees, twice kRockDegrees, at 0.1375 degrees a
  // step.
  rocking.speed = 2 * kRockDegrees / kRockSteps * kForward;
  rocking.numOfSteps = kRockSteps;
  return picture;
}

Image& Sparkling(Image& picture) {
  // The size is read once, so the picture needs its final size before this call. On one of 220 by
  // 220 the first spark is about 79 wide and sits 163 left of the middle and 44 above it.
  const Vec2 size = theme::RectOf(picture.Object()).Size();
  for (const Spark& spark : kSparks) {
    Image& image = theme::Picture(picture.Object(), "Spark", art::Spark(), size * spark.size);
    image.color = theme::kGold;
    theme::Nudge(image, size * spark.place).Object().Add<RotatingGemScript>().turnSpeed =
        spark.degreesPerFrame;
  }
  return picture;
}

}  // namespace zorva::content
