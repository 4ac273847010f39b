#pragma once

#include "platform/graphics.h"

namespace zorva {

/// The look of a value bar: it shrinks with its value and runs from green through yellow to red.
struct BarColors {
  Color startColor = kGreen;  ///< When full.
  Color midColor = kYellow;
  Color endColor = kRed;  ///< When empty.

  /// Shows `share` of a bar whose x scale is `fullScale` when it is full.
  void ShowOn(SpriteRenderer& bar, float share, float fullScale) const {
    const Color color = Lerp(midColor, share > 0.5f ? startColor : endColor, std::abs(share - 0.5f) * 2);
    bar.OwnMaterial().SetMainColor(color);
    bar.Object().SetLocalScale({fullScale * share, 1, 1});
  }
};

}  // namespace zorva
