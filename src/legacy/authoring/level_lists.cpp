/*
 * Copies the names of listed level assets and reports which entries repeat.
 */
#include "legacy/authoring/level_lists.h"

#include "platform/log.h"

namespace zorva {
namespace {

/// An asset that is loaded twice gives two copies of one name.
bool IsSameAsset(const LevelData* a, const LevelData* b) {
  // Empty entries match nothing, and two different assets without names don't match each other.
  return a && b && (a == b || (!a->name.empty() && a->name == b->name));
}

}  // namespace

void LevelsData::FillLevelNames() {
  levelNamesData.clear();
  for (const auto& level : levelsData) levelNamesData.push_back(level ? level->name : std::string());
}

int LevelsData::CheckForDuplicates() const {
  int count = 0;
  for (size_t i = 0; i < levelsData.size(); ++i) {
    // Looking only at earlier entries meets each pair once. Three copies of a level count as 3:
    // second with first, third with first, third with second.
    for (size_t j = 0; j < i; ++j) {
      if (!IsSameAsset(levelsData[i].get(), levelsData[j].get())) continue;
      LogError("Level {}[{}] is duplicate of level {}[{}]", i + 1, levelsData[i]->name, j + 1,
               levelsData[j]->name);
      ++count;
    }
  }
  Log("Found {} duplicated levels", count);
  if (count > 0) LogError("THERE ARE {} duplicated levels!!!!", count);
  return count;
}

}  // namespace zorva
