/*
 * Holds one piece's physics state and its looks. A piece starts frozen; the gravity zone clears
 * isKinematic, the next physics step makes the body dynamic, and the piece is switched off when it
 * reaches the destroy zone or moves too fast. Recolor swaps its sprites for two-colour copies and
 * remembers the authored ones, which DestroyProcessedSpriteAndTexture puts back. ResetPosition
 * returns the piece to the pose it had when created.
 */
#include "tower/play/piece_script.h"

#include "foundation/game_manager.h"
#include "foundation/klonder/klonder_object.h"
#include "platform/log.h"
#include "tower/play/block_script.h"
#include "tower/play/tags.h"

namespace zorva {
namespace {

constexpr const char* kMainTexture = "_MainTex";

/// Makes its pixels only when they are asked for, so that building a tall tower costs nothing for the pieces
/// that are out of view.
class RecoloredTexture : public Texture {
 public:
  RecoloredTexture(TexturePtr source, Color fill, Color outline)
      : source_(std::move(source)), fill_(Color32::From(fill)), outline_(Color32::From(outline)) {}

  Vec2i Size() const override { return source_->Size(); }
  float MaxScale() const override { return std::numeric_limits<float>::infinity(); }

  // Recolours at the source's own resolution and scales afterwards, since scaling first could
  // blend the edges into shades that match neither case. The point filter keeps the result to the
  // two colours.
  Bitmap PixelsAt(Vec2i size, Vec2i margin) const override {
    constexpr Color32 kFilled = Color32::From(kWhite);
    Bitmap bitmap = source_->Pixels();
    for (Color32& pixel : bitmap.pixels) {
      // Only an exact match with white is filled: a pixel of 254, 255, 255 already takes the
      // outline colour. Pixels with zero alpha stay as they are, so the surroundings remain clear.
      if (pixel.a != 0) pixel = pixel == kFilled ? fill_ : outline_;
    }
    return FromBitmap(std::move(bitmap), Filter::Point)->PixelsAt(size, margin);
  }

 private:
  TexturePtr source_;
  Color32 fill_;
  Color32 outline_;
};

void ShowRecolored(SpriteRenderer& renderer, Color fill, Color outline) {
  renderer.sprite.texture = PieceScript::ProcessTexture(renderer.sprite.texture, fill, outline);
  // Not the shared material, or every piece would show this one's picture.
  renderer.OwnMaterial().textures[kMainTexture].texture = renderer.sprite.texture;
}

}  // namespace

void PieceScript::OnCreate() {
  myBody = GetComponent<Rigidbody2D>();
  // The pose is relative to the parent, so a reset works wherever the block has been moved to
  // since.
  defaultPos = Object().LocalPosition();
  defaultRot = Object().LocalRotation();
  if (const auto collider = GetComponent<Collider2D>()) collider->SetSharedMaterial(piecePhysicMaterial);
}

void PieceScript::OnFixedStep() {
  Rigidbody2D& body = *myBody;
  if (isKinematic && body.Type() == BodyType::Dynamic) body.SetType(BodyType::Kinematic);
  if (!isKinematic && body.Type() == BodyType::Kinematic) body.SetType(BodyType::Dynamic);
  // Speed counts in both directions, so -20 and 20 both switch the piece off.
  if (std::abs(body.Velocity().y) >= kVanishingSpeed) Object().SetActive(false);
}

void PieceScript::OnZoneEntered(Collider2D& other) {
  // A piece that is still frozen passes through the destroy zone unharmed.
  if (isKinematic || other.Object().tag != kDestroyTriggerTag) return;
  const auto block = Object().GetComponentInParent<BlockScript>();
  Log("PieceScript::OnZoneEntered a piece of {} hit {}", block ? block->Name() : "no block",
      other.Object().tag);
  hasHitGround = true;
  Object().SetActive(false);
  // Must follow the switching off, because the block looks at which of its pieces' objects are
  // still active.
  if (block) block->CheckVisibility();
}

void PieceScript::ResetPosition() {
  hasHitGround = false;
  isKinematic = true;
  // Set at once and not left to the next physics step, so the piece does not come back with a
  // dynamic body.
  myBody->SetType(BodyType::Kinematic);
  Object().SetLocalPosition(defaultPos);
  Object().SetLocalRotation(defaultRot);
  Object().SetActive(true);
}

void PieceScript::SetColliderMaterial(const PhysicsMaterial2DPtr& material) {
  for (const auto& collider : Object().GetComponentsInChildren<Collider2D>()) {
    collider->SetSharedMaterial(material);
  }
}

void PieceScript::SetSoundMaterial(KlonderMaterialPtr material) {
  if (const auto sounds = GetComponent<KlonderObject>()) sounds->SoundMaterial = std::move(material);
}

const std::vector<Ref<SpriteRenderer>>& PieceScript::FindSprites() {
  pieceSprites = Object().GetComponentsInChildren<SpriteRenderer>();
  return pieceSprites;
}

void PieceScript::Tint(Color color) {
  // Kept apart from the renderers because InputHandler colours the burst with it.
  tintColor = color;
  for (const auto& renderer : FindSprites()) {
    renderer->sharedMaterial = GameManager::instance->blockSpriteRendererMaterial;
    if (renderer->sortingLayer == SortingLayer::Puzzle) renderer->color = color;
  }
}

void PieceScript::SetMaterial(const MaterialPtr& material) {
  for (const auto& renderer : FindSprites()) {
    if (renderer->sortingLayer == SortingLayer::Puzzle) renderer->sharedMaterial = material;
  }
}

void PieceScript::Recolor(Color fill, Color outline) {
  // A pooled piece starts from its authored sprites again: a copy has no white left to fill.
  DestroyProcessedSpriteAndTexture();
  for (const auto& renderer : FindSprites()) {
    if (!renderer->sprite) continue;
    // Saved before ShowRecolored overwrites the sprite, or there would be nothing to go back to.
    authoredSprites_.push_back({renderer, renderer->sprite});
    ShowRecolored(*renderer, fill, outline);
    processedSprite = renderer->sprite;
    processedTexture = processedSprite.texture;
  }
}

TexturePtr PieceScript::ProcessTexture(TexturePtr source, Color fill, Color outline) {
  return std::make_shared<RecoloredTexture>(std::move(source), fill, outline);
}

void PieceScript::DestroyProcessedSpriteAndTexture() {
  // The list is emptied as it is taken, so a second call restores nothing twice. Renderers that
  // have gone in the meantime are skipped.
  for (auto& [renderer, sprite] : std::exchange(authoredSprites_, {})) {
    if (!renderer) continue;
    renderer->sprite = std::move(sprite);
    renderer->OwnMaterial().textures.erase(kMainTexture);
  }
  processedSprite = {};
  processedTexture = nullptr;
}

// Unlike Recolor, this leaves no record in authoredSprites_, so the old sprites cannot be put
// back.
void PieceScript::EditorRecolor(Color fill, Color outline) {
  for (const auto& renderer : FindSprites()) {
    if (renderer->sprite) ShowRecolored(*renderer, fill, outline);
  }
}

void PieceScript::EditorTint(Color color) {
  tintColor = color;
  for (const auto& renderer : FindSprites()) renderer->color = color;
}

}  // namespace zorva
