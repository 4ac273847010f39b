#pragma once

#include <map>
#include <vector>

#include "foundation/klonder/klonder_material.h"
#include "platform/physics3d.h"

namespace zorva {

/// How much of the ground at a point is of one kind of surface.
struct KlonderComposition {
  int KeyIndex = 0;
  /// The sum of the shares of `Count` textures.
  float Value = 0;
  int Count = 0;

  float Average() const { return Count > 0 ? Value / float(Count) : 0; }
};

/// Ground that sounds like whichever of its textures is touched.
class KlonderTerrain : public KlonderBase {
 public:
  Ref<zorva::Terrain> Terrain;
  /// One for each of the terrain's textures.
  std::vector<KlonderMaterialPtr> SoundMaterials;

  /// That of the texture with the largest share.
  KlonderMaterialPtr GetKlonderMaterial(Vec3 contactPoint) const override;
  /// By type key.
  const std::map<int, KlonderComposition>& GetComposition(Vec3 contactPoint);

 private:
  void OnStart() override;

  std::vector<float> TextureMix(Vec3 point) const;

  std::map<int, KlonderComposition> compositions_;
  Vec3 position_{0};
};

}  // namespace zorva
