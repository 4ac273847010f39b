#pragma once

namespace zorva {

/// The level-selector template's view of progress. Deliberately inert: it keeps nothing and always answers 1.
class LevelController {
 public:
  static int GetCurrentLevel() { return 1; }
  static void SetCurrentLevel(int /*level*/) {}
  static int GetUnlockLevel(int /*world*/) { return 1; }
  static void SetUnlockLevel(int /*world*/, int /*level*/) {}
  static int GetMovedLevel() { return 1; }
  static void SetMovedLevel(int /*value*/) {}
  static int GetNumStar(int /*level*/, int /*defaultStar*/) { return 1; }
  static void SetNumStar(int /*level*/, int /*value*/) {}
};

}  // namespace zorva
