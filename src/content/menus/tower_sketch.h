#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/theme.h"
#include "platform/tween.h"

namespace zorva::content {

/// A few seconds of play, drawn rather than simulated and repeated for ever. Places are in cells, from the
/// middle of the tower's foot.
struct TowerSketch {
  struct Tap {
    char letter;
    float time;
  };

  /// A stretch of the player piece's way, from wherever the last one ended.
  struct Move {
    float start;
    float seconds;
    /// The point of the ground under its middle.
    Vec2 to;
    Ease ease = Ease::OutBounce;
    float angle = 0;
    art::Mood mood = art::Mood::Worried;
  };

  float seconds = 1;
  /// The tower, a letter for each piece as in a level file.
  std::vector<std::string> rows;
  std::vector<Tap> taps;
  /// Where on the tower's top the player piece starts.
  float playerX = 0;
  std::vector<Move> moves;
  /// When the player piece is seen to have won, if it does.
  std::optional<float> winTime;
  bool showsBase = false;
  bool showsHand = false;
  /// Runs on real time, without the bursts, which would stand still.
  bool playsWhilePaused = false;
};

/// Plays the sketch with the tower's foot at the returned object, and cells of `cellSize` canvas units.
SceneObject& AddTowerSketch(SceneObject& parent, TowerSketch sketch, float cellSize);

}  // namespace zorva::content
