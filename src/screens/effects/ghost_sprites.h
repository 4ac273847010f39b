#pragma once

#include <vector>

#include "platform/graphics/renderers.h"

namespace zorva {

/// Leaves a trail of fading, shrinking copies of its object's sprite. A ghost's scale is three times its
/// alpha, so with an alpha of a third the newest is about as large as the sprite.
class GhostSprites : public Component {
 public:
  int trailSize = 20;
  /// Frames skipped between two ghosts.
  int spacing = 0;
  /// The default lies far beyond full, so scenes set their own.
  Color color{255, 255, 255, 100};
  /// These share the trail in equal runs, from the newest ghosts to the oldest.
  std::vector<MaterialPtr> ghostMaterial;
  int ghostSpriteSortingOrder = 0;
  /// While the object's 2D body rests, the trail dwindles.
  bool renderOnMotion = false;
  // Another ramp: from this alpha, down by that part of it for each ghost.
  bool colorAlphaOverride = false;
  float alphaFluctuationOverride = 0;
  int alphaFluctuationDivisor = 0;

  // The setters ignore a value that is out of range.
  int TrailSize() const { return trailSize; }
  void SetTrailSize(int size);
  int Spacing() const { return spacing; }
  void SetSpacing(int frames);
  int GhostSpriteSortingOrder() const { return ghostSpriteSortingOrder; }
  void SetGhostSpriteSortingOrder(int order) { ghostSpriteSortingOrder = order; }
  bool RenderOnMotion() const { return renderOnMotion; }
  void SetRenderOnMotion(bool onlyInMotion) { renderOnMotion = onlyInMotion; }
  /// 1 when the object lies beyond the main camera, else -1. Nothing in the trail depends on it.
  int ZAnchor() const { return zAnchor; }
  void SetZAnchor(int side);

  /// The ghosts, oldest first.
  const std::vector<Ref<SceneObject>>& Ghosts() const { return ghostList; }

  /// Adds a ghost; `allowPositionOverride` does so even for a body at rest.
  void Populate(Vec3 position, bool allowPositionOverride);
  void ClearTrail() { trailSize = kShortestTrail; }
  /// Ends the trail for good.
  void KillSwitchEngage();

  void AddToMaterialList(MaterialPtr material) { ghostMaterial.push_back(std::move(material)); }
  void DeleteMaterials() { ghostMaterial.clear(); }
  /// The entries that exist.
  static std::vector<MaterialPtr> TruncateMaterialList(std::vector<MaterialPtr> materials);

 private:
  static constexpr int kShortestTrail = 2;

  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override { KillSwitchEngage(); }

  void FallBackOnOwnMaterial();
  void FindZAnchor();
  bool IsResting() const;
  /// From `first` up to, but without, `end`.
  void RemoveGhosts(int first, int end);
  void Style();
  int GhostCount() const { return int(ghostList.size()); }

  int spacingCounter = 0;
  Ref<SpriteRenderer> character;
  std::vector<Ref<SceneObject>> ghostList;
  bool hasRigidBody2D = false;
  int zAnchor = -1;
  float alpha = 0;
  bool killSwitch = false;
};

}  // namespace zorva
