/*
 * Switches a block off once its pieces are gone, by a check on each frame and another that a piece
 * asks for when it hits the destroy zone. A block without pieces counts as gone too.
 */
#include "tower/play/block_script.h"

#include "foundation/game_manager.h"
#include "tower/play/tags.h"

namespace zorva {

void BlockScript::OnCreate() {
  pieces = Object().GetComponentsInChildren<PieceScript>();
  childNum = int(pieces.size());
}

void BlockScript::CheckVisibility() {
  const auto isOn = [](const Ref<PieceScript>& piece) { return piece && piece->Object().IsActiveSelf(); };
  if (std::ranges::none_of(pieces, isOn)) Object().SetActive(false);
}

void BlockScript::DeactivateBlock() {
  const auto runs = [](const Ref<PieceScript>& piece) { return piece && piece->IsActiveAndEnabled(); };
  if (std::ranges::any_of(pieces, runs)) return;
  if (IsTemplateScene()) {
    GameManager& game = *GameManager::instance;
    game.blocksSolved = SaturatingAdd(game.blocksSolved, 1);
    // Two blocks earn one point: the first adds none, the second adds one.
    if (game.blocksSolved % 2 == 0) game.points = SaturatingAdd(game.points, 1);
  }
  Object().SetActive(false);
}

void BlockScript::DestroyProcessedSpriteAndTexture() {
  for (const auto& piece : pieces) {
    if (piece) piece->DestroyProcessedSpriteAndTexture();
  }
}

}  // namespace zorva
