#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "tower/level/level_data.h"

namespace zorva {

/// A list of level assets for their author to check. An entry may be empty, and then has no name.
class LevelsData : public Component {
 public:
  std::vector<std::shared_ptr<const LevelData>> levelsData;
  std::vector<std::string> levelNamesData;

  void FillLevelNames();
  /// Logs every pair of entries that are the same asset, and tells how many there are.
  int CheckForDuplicates() const;
};

/// A list of level objects, and of their ids, which it counts.
class WuxLevelsData : public Component {
 public:
  std::vector<Ref<SceneObject>> levelsData;
  std::vector<std::string> levelsIdData;
  int numOfLevels = 0;

 private:
  void OnCreate() override { numOfLevels = int(levelsIdData.size()); }
};

// Empty markers.
class LevelsControl : public Component {};
class WuxLevelData : public Component {};

}  // namespace zorva
