/*
 * Builds the scene objects of a level. Each public function returns a template: a name paired with
 * a builder that fills the object it is given. A block gets one child per piece, while the player,
 * the base and the burst are assembled by their own builders, with Puff as the common start of
 * their particle effects. Colliders are drawn in by kColliderInset, so the player's hexagon and
 * the base's box must keep agreeing on it with the pieces.
 */
#include "content/level/templates.h"

#include "content/art.h"
#include "content/level/geometry.h"
#include "content/level/piece_shape.h"
#include "content/level/player_face.h"
#include "content/sounds.h"
#include "content/theme/style.h"
#include "tower/play/deactivate_with_time.h"
#include "tower/play/player_zorva.h"
#include "tower/play/tags.h"

namespace zorva::content {
namespace {

/// From the middle to a corner, such that it lies on the tower exactly where it is placed.
constexpr float kPlayerRadius = (LevelCreator::kPlayerHeight - kColliderInset) / 0.8660254f;
/// In cells; about its area.
constexpr float kPlayerMass = 3.4f;
/// It tips over an edge readily, but doesn't bowl along a flat top.
constexpr float kPlayerSpinDamping = 0.6f;

// A player piece that is within the side limits can't miss the base, so every run ends.
static_assert(art::kBaseSize.x / 2 + LevelCreator::kPlayerHeight > PlayerZorva::kSideLimit);
// A block that uses the full number of columns is still no wider than the base.
static_assert(art::kBaseSize.x >= kMaxBlockColumns * kCellSize);

/// One puff of particles each time it is played.
ParticleSystem& Puff(SceneObject& object, Sprite sprite, int count) {
  // These are only starting values, and callers overwrite what differs: the flash in BuildBurst,
  // for one, replaces endScale so that it grows instead of shrinking.
  auto& particles = object.Add<ParticleSystem>();
  particles.sortingLayer = SortingLayer::ParticleLayer;
  particles.sprite = std::move(sprite);
  particles.burst = count;
  particles.worldSpace = true;
  particles.angle = {0, 360};
  particles.endScale = 0.2f;
  return particles;
}

// The picture and the collider are both centred on the shape's bounding box, so placing the child
// at `center` lines up the two at once.
void AddPiece(SceneObject& block, const PieceShape& shape, Vec2 center, PieceLook look) {
  auto& piece = block.AddChild(fmt::format("Piece{}", shape.letter), {center, 0});
  piece.tag = kPiecesTag;
  piece.layer = kPieceLayer;
  piece.Add<SpriteRenderer>(PieceSprite(shape, look)).sortingLayer = SortingLayer::Puzzle;
  auto& body = piece.Add<Rigidbody2D>();
  // While it is kinematic, neither gravity nor a contact moves the piece.
  body.SetType(BodyType::Kinematic);
  // One unit of mass per cell: a piece of four cells weighs 4.
  body.SetMass(float(shape.cells.size()));
  piece.Add<PolygonCollider2D>(PieceColliderParts(shape));
  piece.Add<PieceScript>();
  AddKnocks(piece);
}

// Corners lie at 0, 60 and so on up to 300 degrees, so those at 240 and 300 share a level bottom
// side. That side is kPlayerRadius * 0.866 below the middle, which is kPlayerHeight -
// kColliderInset again.
PolygonCollider2D::Part Hexagon() {
  PolygonCollider2D::Part corners;
  for (int degrees = 0; degrees < 360; degrees += 60) {
    corners.emplace_back(TurnAboutZ(float(degrees)) * kRight * kPlayerRadius);
  }
  return corners;
}

// It waits to be played, through the collisionParticle that BuildPlayer sets.
ParticleSystem& Dust(SceneObject& player) {
  auto& dust = Puff(player.AddChild("Dust"), art::Disc(), 6);
  dust.playOnActivate = false;
  dust.startColor = theme::kPaper.WithAlpha(0.8f);
  dust.speed = {0.8f, 2.2f};
  dust.drag = 4;
  dust.lifetime = {0.25f, 0.45f};
  dust.size = {0.1f, 0.22f};
  return dust;
}

// The body and the collider sit on the object itself and the picture on a child. PlayerFace needs
// that split: it looks for the Rigidbody2D among its parents and swaps the sprite of the
// SpriteRenderer beside it.
void BuildPlayer(SceneObject& object, const art::Skin& skin) {
  object.tag = kPlayerTag;
  auto& body = object.Add<Rigidbody2D>();
  body.SetMass(kPlayerMass);
  body.SetDamping(0, kPlayerSpinDamping);
  object.Add<PolygonCollider2D>(std::vector<PolygonCollider2D::Part>{Hexagon()}).SetSharedMaterial(Grip());

  auto& face = object.AddChild("Face");
  // Scales the picture from the radius it is drawn at to the collider's, so changing kPlayerRadius
  // resizes both.
  face.SetLocalScale(Vec3(kPlayerRadius / art::kPlayerRadius));
  auto& picture = face.Add<SpriteRenderer>(skin.Picture());
  picture.sortingLayer = SortingLayer::Puzzle;
  // Pieces share this sorting layer and keep the default order, so the player is drawn in front of
  // them.
  picture.sortingOrder = 1;
  face.Add<PlayerFace>().skin = skin;

  auto& player = object.Add<PlayerZorva>();
  player.collisionParticle = Dust(object);
  player.playerSpawnSound = sounds::Spawn();
  player.altPlayerSpawnSound = sounds::Spawn(SoundSet::Soft);
  player.playerFallSound = sounds::Fall();
  player.altPlayerFallSound = sounds::Fall(SoundSet::Soft);
  player.playerWinSound = sounds::Win();
  player.altPlayerWinSound = sounds::Win(SoundSet::Soft);
  player.collisionSound = sounds::Contact();
  player.altCollisionSound = sounds::Contact(SoundSet::Soft);
}

// The object is handed over inactive. Unlike Dust, it leaves playOnActivate alone, so activating
// the object is what sets off the sparks.
SceneObject& Fountain(SceneObject& base) {
  auto& sparks = Puff(base.AddChild("Fountain"), art::Spark(), 60);
  // Behind the player piece, whose face is the reward.
  sparks.sortingLayer = SortingLayer::Puzzle;
  sparks.palette = {theme::kGold, theme::kPaper};
  // Sparks start along a line as wide as the base and leave within 12 degrees of straight up,
  // which is 90.
  sparks.area = {art::kBaseSize.x, 0};
  sparks.direction = {78, 102};
  sparks.speed = {4, 11};
  sparks.gravity = {0, -8};
  sparks.drag = 0.8f;
  sparks.lifetime = {0.9f, 1.6f};
  sparks.size = {0.3f, 0.7f};
  sparks.spin = {-180, 180};
  sparks.Object().SetActive(false);
  return sparks.Object();
}

// The origin is the middle of the top edge, so the picture and the collider are both moved down by
// half the height.
void BuildBase(SceneObject& object) {
  const Vec2 middle{0, -art::kBaseSize.y / 2};
  object.tag = kBaseTag;
  object.AddChild("Picture", {middle, 0}).Add<SpriteRenderer>(art::ShortBase());
  auto& collider = object.Add<BoxCollider2D>(art::kBaseSize - 2 * kColliderInset);
  collider.SetOffset(middle);
  collider.SetSharedMaterial(Grip());
  object.Add<Base>().particles = Fountain(object);
  AddKnocks(object);
}

// The chips live at most 0.7 seconds and the flash 0.22, so switching the object off after the
// chips' longest lifetime cuts neither short. The flash is a child and goes with it.
void BuildBurst(SceneObject& object) {
  auto& chips = Puff(object, art::Confetti(), 22);
  chips.area = Vec2(kCellSize);
  chips.speed = {3, 9};
  chips.gravity = {0, -12};
  chips.drag = 2.5f;
  chips.lifetime = {0.35f, 0.7f};
  chips.size = {0.3f, 0.62f};
  chips.spin = {-400, 400};
  object.Add<DeactivateWithTime>().timeToDeactive = chips.lifetime.max;

  auto& flash = Puff(object.AddChild("Flash"), art::Glow(), 1);
  flash.speed = {0};
  flash.lifetime = {0.22f};
  flash.size = {1.4f};
  flash.endScale = 2;
  flash.fadeOut = 1;
}

}  // namespace

// The builder runs later, so it keeps its own copy of the layout. Of the colours only the choice
// of look is needed, and that is settled here.
Template BlockTemplate(const BlockLayout& layout, const LevelColorsData& colors) {
  const PieceLook look = colors.shouldRecolor ? PieceLook::TwoTone : PieceLook::Shaded;
  return {"Block", [layout, look](SceneObject& block) {
            block.Add<BlockScript>().height = layout.Height();
            for (const PieceShape& shape : layout.pieces)
              AddPiece(block, shape, layout.CenterOf(shape), look);
          }};
}

Template PlayerTemplate(art::Skin skin) {
  return {"Zorva", [skin](SceneObject& object) { BuildPlayer(object, skin); }};
}

Template BaseTemplate() { return {"Base", BuildBase}; }
Template BurstTemplate() { return {"Burst", BuildBurst}; }

}  // namespace zorva::content
