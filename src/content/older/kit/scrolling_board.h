#pragma once

#include "content/older/kit/buttons.h"
#include "screens/navigation/scrolling_plane.h"

namespace zorva::content::older {

/// Rows of level tiles on a scrolling plane, between two bars.
struct ScrollingBoard {
  static constexpr Vec2 kTileSize{2.7f, 2.4f};

  std::string heading;
  /// The name of the button that leaves the board.
  std::string exitButton;
  int tileCount = 0;
  /// The top bar's middle, on a page of the usual shape.
  float topBarY = 0;
  /// Builds the tile of that number at that place on the plane.
  std::function<void(SceneObject& plane, int number, Vec2 at)> addTile;
};

/// Builds the board below the owner's object. The plane follows the focus.
void AddScrollingBoard(SectionController& owner, const ScrollingBoard& board);

/// A round button at the right end of the board's top bar, across from its exit and in the owner's focus.
GenericButton& AddBarButton(const SectionController& owner, std::string name, Icon icon,
                            std::function<void()> action);

/// Covers a tile, and shows its number dimly.
SceneObject& LockedFace(SceneObject& tile, Vec2 size, int number);

}  // namespace zorva::content::older
