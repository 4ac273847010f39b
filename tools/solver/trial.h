#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/level_player.h"
#include "solver/recording.h"

namespace zorva::solver {

/// What went wrong, in words for the level's designer; nothing when all is well.
using Fault = std::optional<std::string>;

/// One level in the real scene, played at a human pace while the taps are recorded.
class Trial {
 public:
  using Outcome = LevelPlayer::Outcome;

  /// Half a second: the least time from one tap to the next.
  static constexpr int kTapGapFrames = 15;

  /// Starts the level and runs until it is ready to play.
  Trial(Game& game, Driver& driver, const Level& level);

  /// Every piece that the tower was built with, by its number in a `Recording`.
  const std::vector<Ref<PieceScript>>& Pieces() const { return pieces_; }
  const Recording& Recorded() const { return recorded_; }
  static bool IsOpen() { return LevelPlayer::Result() == Outcome::Open; }
  static bool IsWon() { return LevelPlayer::Result() == Outcome::Won; }

  /// Whether the piece is still there, and in view with nothing over it.
  bool CanTap(int piece) const;
  /// Taps a piece that `CanTap`.
  void Tap(int piece);
  /// Runs until the next tap is allowed, and then until nothing moves; false when `patience` seconds pass
  /// first.
  bool Pause(float patience);

  /// Plays a recording from the start of the level, and expects a win.
  Fault Replay(const Recording& recording);
  /// Leaves the tower alone and expects it to stand still, first as it is built and then with gravity on all
  /// of it. The level is no good for playing afterwards.
  Fault WatchAtRest();

 private:
  int Frame() const;
  int NextTapFrame() const;
  void RunUntil(int frame);

  Driver& driver_;
  LevelPlayer player_;
  int64_t readyFrame_;
  std::vector<Ref<PieceScript>> pieces_;
  Recording recorded_;
};

}  // namespace zorva::solver
