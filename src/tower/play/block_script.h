#pragma once

#include <vector>

#include "tower/play/piece_script.h"
#include "tower/play/sprite_outline.h"

namespace zorva {

/// A group of pieces that is stacked as one. It switches itself off when the last is gone, which frees it for
/// the endless mode's pool.
class BlockScript : public Component {
 public:
  /// In world units, before scaling. The block hangs down from its object's position.
  float height = 3;
  std::vector<Ref<PieceScript>> pieces;
  int childNum = 0;

  // Kept for scenes that author them; nothing reads these.
  std::vector<Ref<SpriteRenderer>> shadowSprites, nonShadowSprites;
  std::vector<Ref<SpriteOutline>> outlineRenderers;
  bool hasSwitchedToShadowShader = false;

  /// Switches the block off when all its pieces' objects are.
  void CheckVisibility();
  /// The same when none of its pieces runs any more; the template scene scores that.
  void DeactivateBlock();
  void DestroyProcessedSpriteAndTexture();

 private:
  void OnCreate() override;
  void OnFrame() override { DeactivateBlock(); }
  void OnDestroyed() override { DestroyProcessedSpriteAndTexture(); }
};

}  // namespace zorva
