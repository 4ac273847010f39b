#pragma once

#include "platform/canvas.h"

namespace zorva {

/// Stores the tile skin that is picked in the toggle group on its object. Toggles count by their position.
class TileSelectionToggle : public Component {
 public:
  void OnSelectionChanged(int tileNumber);

 private:
  void OnStart() override;

  Ref<ToggleGroup> toggleGroup;
};

/// The same for the letter style. Its toggles are named by their numbers.
class FontSelectionToggle : public Component {
 public:
  void OnSelectionChanged(int fontNumber);

 private:
  void OnStart() override;

  Ref<ToggleGroup> toggleGroup;
};

}  // namespace zorva
