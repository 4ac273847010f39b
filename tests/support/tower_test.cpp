/*
 * Puts towers drawn as text into the real level scene and takes them apart piece by piece.
 * Starting the game is left to `Play` and `PlayEndless`, so the other steps need one of them
 * first. A step that fails throws and so ends the test.
 */
#include "support/tower_test.h"

#include "tower/level/level_file.h"

namespace zorva {

LevelData TowerTest::Drawn(std::string_view text) {
  const bool hasPalette = text.find("palette:") != std::string_view::npos;
  return ParseLevel(fmt::format("{}{}", hasPalette ? "" : "palette: #ffffff\n", text), "test.level");
}

void TowerTest::Play(LevelData level, int number) {
  if (!game) Start();
  // The index counts from zero: level 2 has index 1.
  Player().Start({.index = number - 1,
                  .category = "STAGE1",
                  .levelData = std::make_shared<LevelData>(std::move(level))});
}

void TowerTest::PlayEndless() {
  if (!game) Start();
  Player().StartEndless();
}

PieceScript& TowerTest::Piece(char letter) {
  for (const auto& piece : LevelPlayer::Pieces()) {
    if (piece->Name().back() == letter) return *piece;
  }
  throw std::runtime_error(fmt::format("no piece {} is in play", letter));
}

void TowerTest::Take(std::string_view letters) {
  for (const char letter : letters) {
    // Each piece is looked up only after the one before has gone and the tower has settled.
    if (!Player().Tap(Piece(letter)))
      throw std::runtime_error(fmt::format("no tap reaches piece {}", letter));
    Player().Settle();
  }
}

void TowerTest::Await(const std::function<bool()>& done, float maxSeconds) {
  if (!driver->WaitUntil(done, maxSeconds)) throw std::runtime_error("what the test waited for never came");
}

void TowerTest::AwaitControl(std::string_view name) {
  Await([&] { return bool(Driver::Reachable(name)); });
}

void TowerTest::AwaitRebuild() {
  if (!Player().AwaitReady()) throw std::runtime_error("the level was never rebuilt");
}

}  // namespace zorva
