/*
 * Leaves a trail of shrinking, fading copies of the object's sprite behind it. Once the spacing
 * has passed, OnFrame drops the oldest ghost if the trail is full, adds one at the object's place
 * unless it rests, and restyles the whole trail. ghostList runs from the oldest at the front to
 * the newest at the back, an order that both the removal and the styling rely on. KillSwitchEngage
 * clears the list and stops OnFrame's work.
 */
#include "screens/effects/ghost_sprites.h"

#include "platform/graphics/camera.h"
#include "platform/physics2d.h"

namespace zorva {
namespace {

constexpr int kWidestSpacing = 20;
// Compared with a squared length, so it stands for a speed of 0.00001.
constexpr float kRestingSpeedSquared = 1e-10f;
constexpr float kScalePerAlpha = 3;
constexpr float kDepthStep = 0.0001f;

}  // namespace

void GhostSprites::SetTrailSize(int size) {
  if (size >= kShortestTrail) trailSize = size;
}

void GhostSprites::SetSpacing(int frames) {
  if (frames >= 0 && frames <= kWidestSpacing) spacing = frames;
}

void GhostSprites::SetZAnchor(int side) {
  if (side == 1 || side == -1) zAnchor = side;
}

std::vector<MaterialPtr> GhostSprites::TruncateMaterialList(std::vector<MaterialPtr> materials) {
  std::erase(materials, nullptr);
  return materials;
}

void GhostSprites::OnStart() {
  character = GetComponent<SpriteRenderer>();
  // Nulls go first, because a list of nothing but nulls would otherwise not count as empty and
  // would get no fallback.
  ghostMaterial = TruncateMaterialList(ghostMaterial);
  FallBackOnOwnMaterial();
  for (int i = 0; i < trailSize && !killSwitch; ++i) Populate(Object().Position(), true);
  alpha = color.a;
  spacing = std::max(spacing, 0);
  FindZAnchor();
  hasRigidBody2D = bool(GetComponent<Rigidbody2D>());
  // Style hands out materials from the oldest ghost on; once reversed, the entries listed first
  // lie towards the newest.
  std::ranges::reverse(ghostMaterial);
}

void GhostSprites::OnFrame() {
  if (killSwitch) return;
  FallBackOnOwnMaterial();
  RemoveGhosts(std::max(trailSize, 0), GhostCount() - 1);
  FindZAnchor();
  // A spacing of 3 lets three frames pass and adds a ghost on the fourth.
  if (spacingCounter < spacing) {
    ++spacingCounter;
    return;
  }
  if (GhostCount() >= trailSize) RemoveGhosts(0, 1);
  Populate(Object().Position(), false);
  Style();
  spacingCounter = 0;
}

void GhostSprites::Populate(Vec3 position, bool allowPositionOverride) {
  // At rest the trail loses its oldest ghost and gains none, so it dwindles away. OnStart's
  // filling skips this test.
  if (renderOnMotion && !allowPositionOverride && IsResting()) {
    RemoveGhosts(0, 1);
    return;
  }
  auto& ghost = SceneObject::Create(Name() + " - GhostSprite");
  ghost.SetPosition(position);
  ghost.SetLocalScale(Object().LocalScale());
  ghost.SetRotation(Object().Rotation());
  auto& picture = ghost.Add<SpriteRenderer>(GetComponent<SpriteRenderer>()->sprite);
  picture.sortingLayer = SortingLayer::Puzzle;
  picture.sortingOrder = ghostSpriteSortingOrder;
  ghostList.emplace_back(ghost);
}

void GhostSprites::Style() {
  // A trail that outlives a scene has lost that scene's ghosts.
  std::erase(ghostList, nullptr);
  const int count = GhostCount();
  if (count == 0) return;

  const bool hasOwnStep = colorAlphaOverride && alphaFluctuationDivisor != 0;
  // With alpha 1, four ghosts and no override the step is 0.25, so from newest to oldest they get
  // 0.75, 0.5, 0.25 and 0.
  const float step =
      hasOwnStep ? alphaFluctuationOverride / float(alphaFluctuationDivisor) : alpha / float(count);
  // Rounds up to keep the material index in range: seven ghosts on three materials give 3 to a
  // material, and the ghost at index 6 gets material 6 / 3 = 2.
  const int ghostsPerMaterial = (count - 1) / int(ghostMaterial.size()) + 1;
  color.a = colorAlphaOverride ? alphaFluctuationOverride : alpha;
  for (int i = count - 1; i >= 0; --i) {
    color.a -= step;
    SceneObject& ghost = *ghostList[size_t(i)];
    ghost.SetLocalScale({Vec2(kScalePerAlpha * color.a), 0});
    ghost.SetZ(float(i) * kDepthStep);
    SpriteRenderer& picture = *ghost.GetComponent<SpriteRenderer>();
    picture.color = color;
    picture.sharedMaterial = ghostMaterial[size_t(i / ghostsPerMaterial)];
  }
}

void GhostSprites::KillSwitchEngage() {
  killSwitch = true;
  RemoveGhosts(0, GhostCount());
}

void GhostSprites::RemoveGhosts(int first, int end) {
  end = std::min(end, GhostCount());
  if (first >= end) return;
  const auto from = ghostList.begin() + first, to = ghostList.begin() + end;
  std::for_each(from, to, [](const Ref<SceneObject>& ghost) { Destroy(ghost); });
  ghostList.erase(from, to);
}

void GhostSprites::FallBackOnOwnMaterial() {
  if (ghostMaterial.empty()) ghostMaterial.push_back(character->sharedMaterial);
}

void GhostSprites::FindZAnchor() {
  if (const auto camera = Camera::Main()) {
    zAnchor = Object().Position().z > camera->Object().Position().z ? 1 : -1;
  }
}

bool GhostSprites::IsResting() const {
  if (!hasRigidBody2D) return false;
  const Vec2 velocity = GetComponent<Rigidbody2D>()->Velocity();
  return glm::dot(velocity, velocity) < kRestingSpeedSquared;
}

}  // namespace zorva
