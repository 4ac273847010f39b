/*
 * Finds out what the ground is made of at a contact point by reading the terrain's alphamap. Both
 * queries get the texture shares from the same lookup; one picks the largest, the other adds them
 * up by type key. The terrain's position is read once at the start, so the lookup assumes that it
 * stays put.
 */
#include "foundation/klonder/klonder_terrain.h"

#include <algorithm>

namespace zorva {

void KlonderTerrain::OnStart() {
  position_ = Terrain->Object().Position();
  for (const KlonderMaterialPtr& material : SoundMaterials) {
    if (material) compositions_[material->MaterialTypeKey] = {material->MaterialTypeKey};
  }
}

KlonderMaterialPtr KlonderTerrain::GetKlonderMaterial(Vec3 contactPoint) const {
  const std::vector<float> mix = TextureMix(contactPoint);
  // Of equal shares, the one with the lower index wins.
  const auto dominant = size_t(std::ranges::max_element(mix) - mix.begin());
  return dominant < SoundMaterials.size() ? SoundMaterials[dominant] : nullptr;
}

const std::map<int, KlonderComposition>& KlonderTerrain::GetComposition(Vec3 contactPoint) {
  // Zeroes the entries of the last call, whose sums would otherwise grow. The caller's reference
  // shows the new values too.
  for (auto& [key, composition] : compositions_) composition = {key};
  const std::vector<float> mix = TextureMix(contactPoint);
  // Shares of 0.5, 0.3 and 0.2, where the first and third materials have the same key, give that
  // key a Value of 0.7 and a Count of 2.
  for (size_t i = 0; i < std::min(mix.size(), SoundMaterials.size()); ++i) {
    if (!SoundMaterials[i]) continue;
    KlonderComposition& composition = compositions_[SoundMaterials[i]->MaterialTypeKey];
    composition.Value += mix[i];
    ++composition.Count;
  }
  return compositions_;
}

std::vector<float> KlonderTerrain::TextureMix(Vec3 point) const {
  const Vec3 offset = point - position_;
  // Height plays no part. An offset of 50 on a side of 200 with 512 cells falls in cell 128.
  const Vec2 cell =
      Vec2(offset.x / Terrain->size.x, offset.z / Terrain->size.z) * Vec2(Terrain->alphamapSize);
  return Terrain->Alphamap({TruncateToInt(cell.x), TruncateToInt(cell.y)});
}

}  // namespace zorva
