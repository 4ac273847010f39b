/*
 * Moves backgrounds in two ways. One shifts each layer in proportion to the camera's movement
 * since the previous frame, eased by a smoothing factor. The other builds a row of alternately
 * mirrored tiles at the start; on each physics step it measures the row and puts tiles that have
 * passed the left limit at its right end.
 */
#include "legacy/sidescroller/parallax.h"

#include "legacy/sidescroller/bounds_box.h"

namespace zorva {
namespace {

/// The band's length, in widths of the bounds box, unless that takes more copies than these.
constexpr float kBandWidths = 6;
constexpr size_t kMaxCopies = 30;

}  // namespace

void BackgroundParallax::OnStart() {
  cam = Camera::Main();
  previousCamPos = cam->Object().Position();
}

void BackgroundParallax::OnFrame() {
  const Vec3 cameraPosition = cam->Object().Position();
  const float shift = (previousCamPos.x - cameraPosition.x) * parallaxScale;
  for (size_t i = 0; i < backgrounds.size(); ++i) {
    const float x = backgrounds[i]->Position().x;
    // With a reduction factor of 0.5, the first three layers aim at 1, 1.5 and 2 times the shift.
    const float target = x + shift * (float(i) * parallaxReductionFactor + 1);
    backgrounds[i]->SetX(Lerp(x, target, smoothing * Time::Delta()));
  }
  previousCamPos = cameraPosition;
}

void ParallaxWux::OnStart() {
  if (!gameBounds) gameBounds = FindObject(kBackgroundBoundsName);
  gameBoundsCollider = gameBounds->GetComponent<BoxCollider2D>();
  const Rect box = BoundsBox(*gameBoundsCollider);
  // A box from -10 to 10 with a multiplier of 3 puts the limit at -10 - 60 = -70.
  leftLimit = box.min.x - box.size.x * offsetMultiplier;
  SceneObject& first = *Object().FindChild("1");
  first.SetX(leftLimit);
  bgrQueue = {first.GetComponent<SpriteRenderer>()};

  // Both ends are still 0 here, so a box with any width gets at least one copy, and appending it
  // measures the true span. A box 20 wide asks for 120: tiles 25 wide reach that with five, and
  // the even number makes it six.
  const float wanted = kBandWidths * box.size.x;
  while (bgrQueue.size() - 1 < kMaxCopies && maxX - minX < wanted) AppendCopy();
  // With an even number, a tile that comes round again still mirrors its neighbour.
  if (bgrQueue.size() % 2 != 0) AppendCopy();
}

void ParallaxWux::OnFixedStep() {
  // The band may have moved since the last step, so its right end must be measured before a tile
  // is placed by it.
  MeasureSpan();
  for (const Ref<SpriteRenderer>& tile : bgrQueue) {
    const Bounds extent = tile->WorldBounds();
    // Half a width beyond the end makes the edges meet: at an end of 100, a tile 25 wide goes to
    // 112.5.
    if (extent.Max().x < leftLimit) tile->Object().SetX(maxX + extent.size.x / 2);
  }
}

void ParallaxWux::AppendCopy() {
  const SpriteRenderer& first = *bgrQueue.front();
  const SpriteRenderer& previous = *bgrQueue.back();
  SceneObject& copy = Object().AddChild(std::to_string(bgrQueue.size() + 1), first.Object().LocalPosition());
  copy.layer = first.Object().layer;
  copy.SetRotation(kNoRotation);
  // Negating the previous tile's scale, not the first one's, makes the mirroring alternate along
  // the row.
  copy.SetLocalScale(previous.Object().LocalScale() * Vec3(-1, 1, 1));
  copy.SetX(previous.WorldBounds().Max().x + previous.WorldBounds().size.x / 2);
  bgrQueue.emplace_back(copy.Add<SpriteRenderer>() = first);
  MeasureSpan();
}

void ParallaxWux::MeasureSpan() {
  minX = std::numeric_limits<float>::max();
  maxX = std::numeric_limits<float>::lowest();
  for (const Ref<SpriteRenderer>& tile : bgrQueue) {
    minX = std::min(minX, tile->WorldBounds().Min().x);
    maxX = std::max(maxX, tile->WorldBounds().Max().x);
  }
}

}  // namespace zorva
