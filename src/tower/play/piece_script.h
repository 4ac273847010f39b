#pragma once

#include <string>
#include <vector>

#include "foundation/klonder/klonder_material.h"
#include "platform/graphics/renderers.h"
#include "platform/per_run.h"
#include "platform/physics2d.h"

namespace zorva {

/// An empty marker.
class RayPos : public Component {};

/// One removable piece of a block. It stays frozen until the gravity zone releases it, and removing it only
/// switches it off, so that its block can be used again.
class PieceScript : public Component {
 public:
  /// A piece that moves this fast, up or down, has left the tower for good.
  static constexpr float kVanishingSpeed = 20;

  static inline auto& piecePhysicMaterial = PerRun<PhysicsMaterial2DPtr>();

  /// Frozen. The body follows at the next physics step.
  bool isKinematic = true;
  bool hasHitGround = false;
  Color tintColor = kWhite;
  Ref<Rigidbody2D> myBody;

  // Kept for scenes that author them; nothing reads these.
  std::string pieceName, rayHittingObjectName;
  Ref<SceneObject> rayPos;
  std::vector<Ref<RayPos>> rayPosArray;
  LayerMask pieceLayer;
  MaterialPtr spriteMaterial;
  bool rayHitting = false, isRayOn = false;

  /// Back to where its block has it, switched on and frozen.
  void ResetPosition();
  void SetColliderMaterial(const PhysicsMaterial2DPtr& material);
  void SetSoundMaterial(KlonderMaterialPtr material);

  void Tint(Color color);
  Color GetTint() const { return tintColor; }
  void SetMaterial(const MaterialPtr& material);

  /// Shows two-colour copies of the piece's sprites.
  void Recolor(Color fill, Color outline);
  /// A copy in which white has become `fill` and all else that shows `outline`.
  static TexturePtr ProcessTexture(TexturePtr source, Color fill, Color outline);
  /// Lets go of what `Recolor` made, and shows the authored sprites again.
  void DestroyProcessedSpriteAndTexture();

  // For authoring: these change the piece for good.
  void EditorRecolor(Color fill, Color outline);
  void EditorTint(Color color);

 private:
  struct AuthoredSprite {
    Ref<SpriteRenderer> renderer;
    Sprite sprite;
  };

  void OnCreate() override;
  void OnFixedStep() override;
  void OnZoneEntered(Collider2D& other) override;

  const std::vector<Ref<SpriteRenderer>>& FindSprites();

  Vec3 defaultPos{0};
  Quat defaultRot = kNoRotation;
  std::vector<Ref<SpriteRenderer>> pieceSprites;
  TexturePtr processedTexture;
  Sprite processedSprite;
  std::vector<AuthoredSprite> authoredSprites_;
};

}  // namespace zorva
