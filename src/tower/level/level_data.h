#pragma once

#include <string>
#include <vector>

#include "platform/color.h"
#include "tower/level/block_layout.h"

namespace zorva {

/// How a level is coloured: its pieces, its sky and the lights on it.
struct LevelColorsData {
  /// The palette.
  std::vector<Color32> colors;
  bool shouldRandomizeColors = false;
  bool shouldRandomizeStartColor = false;
  /// The palette advances once a block instead of once a piece.
  bool shouldUsePerBlockColor = false;
  /// Above 0, the palette also advances with every so many units of a piece's depth in its block.
  int colorDistance = 0;

  /// Pieces are redrawn in the two colours below before they are tinted.
  bool shouldRecolor = false;
  Color outlineColor = kWhite;
  Color fillColor = kBlack;

  /// The resource name of the sky's picture; when empty, the scene keeps its own.
  std::string backgroundImage;
  /// Ignored while its alpha is 0.
  Color backgroundTint = kClear;
  /// One of these, picked at random, takes the place of `backgroundTint`.
  std::vector<Color32> newBgrColors;
  /// The default lies far beyond full, so it is drawn as solid yellow.
  Color backgroundGlowTint{255, 227, 0, 93};
  /// White leaves the lights as the scene has them.
  Color backgroundLightColorTint{0.9764706f, 0.72156864f, 0.16470589f, 1};
};

/// A level asset: its colours and its tower.
struct LevelData : LevelColorsData {
  /// The resource name that it was loaded by.
  std::string name;
  /// From top to bottom. The endless mode draws from them at random instead.
  std::vector<BlockLayout> blocks;
  /// The endless mode's every tenth block.
  std::vector<BlockLayout> separatorBlocks;
};

}  // namespace zorva
