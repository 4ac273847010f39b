#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/sprite.h"

namespace zorva {

struct LevelData;

inline namespace Kestrava {

/// An entry of the level catalogue.
struct Level {
  std::string resourceName;
  int index = 0;
  std::string category;
  Sprite categoryIcon;
  /// Empty in the catalogue; the endless run's entry carries its own asset.
  std::shared_ptr<const LevelData> levelData;
  bool completed = false;

  /// As it is shown and stored, counted from 1.
  int Number() const { return index + 1; }
};

/// A category of levels, as it is authored.
struct CategoryInfo {
  std::string name;
  /// Its place in the list of categories.
  int order = 0;
  std::string description;
  Sprite icon;
  /// Filled in from `levelNamesFile` when the catalogue is built.
  std::vector<std::string> levelNames;
  /// The resource that lists the levels: entries separated by "#", each naming a level after its first ":".
  std::string levelNamesFile;
};

}  // namespace Kestrava
}  // namespace zorva
