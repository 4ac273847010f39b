/*
 * Draws and plays a TowerSketch. Build turns the rows into one picture per piece and adds the
 * player piece, the bursts and, if wanted, the hand. After that each frame advances a clock that
 * wraps at the sketch's length, fires the bursts whose moment has just passed, and poses
 * everything anew from the clock. The last 0.9 seconds of a round rebuild the tower, so a sketch's
 * taps and moves should be over by then.
 */
#include "content/menus/tower_sketch.h"

#include "content/level/piece_shape.h"
#include "platform/graphics/particle_system.h"

namespace zorva::content {
namespace {

using namespace theme;

constexpr Color kPieceColors[] = {Color::Hex(0xffc857), Color::Hex(0x7c83f0), Color::Hex(0x3fb8c9),
                                  Color::Hex(0xff9f5a), Color::Hex(0x5c8ee6)};

// In cells.
constexpr float kPlayerHalfHeight = art::kPlayerRadius * 0.866f / kCellSize;
constexpr float kHandSize = 1.9f;
/// From the fingertip to the middle of the hand's picture.
constexpr Vec2 kHandOffset{0.15f, -0.75f};
// Where the hand sets out from, measured from the middle of the tapped piece; it shrinks to
// nothing by the time of the tap.
constexpr Vec2 kHandApproach{0.9f, -1.1f};

// In seconds.
constexpr float kPopTime = 0.14f;
constexpr float kHandTime = 0.7f;
constexpr float kRebuildTime = 0.9f;

/// How much of a stretch of time has passed, from 0 to 1.
float Share(float time, float start, float seconds) { return Clamp01((time - start) / seconds); }

/// Builds a sketch below its object and poses it for each moment.
class SketchPlayer : public Component {
 public:
  SketchPlayer(TowerSketch sketch, float cellSize) : sketch_(std::move(sketch)), cell_(cellSize) {}

  // Must run before the first pose or frame, which use the references that it fills.
  void Build() {
    if (sketch_.showsBase) {
      SceneObject& base = AddSprite("Base", art::Base()).Object();
      RectOf(base).SetPivot(art::Base().pivot).SetAnchoredPosition({0, -art::kBaseSize.y / 2 * WorldUnit()});
    }
    const auto layout = BlockLayout::FromRows(sketch_.rows);
    for (const PieceShape& shape : layout.pieces) AddPiece(layout, shape);
    player_ = AddSprite("Player", art::Player());
    burst_ = AddBurst("Burst", art::Disc(), 12, 1);
    confetti_ = AddBurst("Confetti", art::Confetti(), 36, 2);
    confetti_->palette.assign(std::begin(kPieceColors), std::end(kPieceColors));
    confetti_->direction = {40, 140};
    if (sketch_.showsHand) AddHand();
  }

 private:
  struct Piece {
    Ref<Image> image;
    Vec2 center;
    std::optional<float> tapTime;
  };

  /// It opens with the tower building itself.
  void OnActivated() override {
    // Starts a quarter into the rebuilding, the moment at which the player piece has shrunk to
    // nothing. For a lesson of 4.8 seconds that is 3.9 + 0.225 = 4.125.
    time_ = RebuildStart() + kRebuildTime / 4;
    isOpening_ = true;
    Pose();
  }

  void OnFrame() override {
    const float before = time_;
    time_ = Repeat(time_ + (sketch_.playsWhilePaused ? Time::RealDelta() : Time::Delta()), sketch_.seconds);
    // The clock went back, so the first round is over, and from now on untapped pieces simply
    // stay.
    if (time_ < before) isOpening_ = false;
    // The range leaves out `before` and takes in `time_`, so a moment is not due twice in a round.
    // An empty moment compares as less than any time and is never due. In the frame that wraps,
    // the range is empty.
    const auto isDue = [&](std::optional<float> moment) { return moment > before && moment <= time_; };
    for (const auto& piece : pieces_) {
      if (isDue(piece.tapTime)) Fire(*burst_, piece.center, piece.image->color);
    }
    if (isDue(sketch_.winTime)) Fire(*confetti_, {0, kPlayerHalfHeight}, kWhite);
    Pose();
  }

  // Canvas units for one world unit, since sprites are measured in the world's units.
  float WorldUnit() const { return cell_ / kCellSize; }
  float Height() const { return float(sketch_.rows.size()); }
  float RebuildStart() const { return sketch_.seconds - kRebuildTime; }

  /// At the size that it has in play.
  Image& AddSprite(std::string name, const Sprite& sprite) {
    return Picture(Object(), std::move(name), sprite, sprite.LocalRect().size * WorldUnit());
  }

  void AddPiece(const BlockLayout& layout, const PieceShape& shape) {
    // The layout counts from the tower's top, so the height is added to count from its foot.
    const Vec2 center = layout.CenterOf(shape) / kCellSize + Vec2(0, Height());
    Image& image = Nudge(AddSprite("Piece", PieceSprite(shape, PieceLook::Shaded)), center * cell_);
    // The number of pieces so far picks the colour, and the sixth piece takes the first colour
    // again.
    image.color = kPieceColors[pieces_.size() % std::size(kPieceColors)];
    // If a letter is listed twice, its first tap counts. A piece without a tap gets no time and
    // stays for the whole round.
    const auto tap = std::ranges::find(sketch_.taps, shape.letter, &TowerSketch::Tap::letter);
    pieces_.push_back({image, center, tap != sketch_.taps.end() ? std::optional(tap->time) : std::nullopt});
  }

  /// `reach` scales how far and for how long the particles fly.
  ParticleSystem& AddBurst(std::string name, Sprite sprite, int count, float reach) {
    auto& particles = Box(Object(), std::move(name), Vec2(0)).Add<ParticleSystem>();
    particles.sprite = std::move(sprite);
    particles.playOnActivate = false;
    particles.duration = kPopTime;
    particles.burst = count;
    particles.area = {cell_, cell_ / 2};
    // In cells per second: 2 to 5 for a popped piece with a reach of 1, and 4 to 10 for the
    // confetti with 2.
    particles.speed = {2 * reach * cell_, 5 * reach * cell_};
    particles.lifetime = {0.4f * reach, 0.7f * reach};
    particles.size = {0.16f * cell_, 0.34f * cell_};
    particles.spin = {-360, 360};
    particles.gravity = {0, -7 * cell_};
    particles.drag = 2;
    particles.endScale = 0.5f;
    return particles;
  }

  void AddHand() {
    hand_ = Box(Object(), "Hand", Vec2(0)).Add<CanvasGroup>();
    Nudge(Symbol(hand_->Object(), Icon::Hand, kHandSize * cell_, kInk), kHandOffset * cell_);
  }

  void Fire(ParticleSystem& particles, Vec2 where, Color color) const {
    if (sketch_.playsWhilePaused) return;
    // One particle system serves all the taps, so it is moved and coloured before each burst.
    RectOf(particles.Object()).SetAnchoredPosition(where * cell_);
    particles.startColor = color;
    particles.Play();
  }

  // Sizes, places and angles follow from the clock and isOpening_ alone, so a long or skipped
  // frame leaves no error behind.
  void Pose() {
    for (const Piece& piece : pieces_) piece.image->Object().SetLocalScale(Vec3(SizeOf(piece)));
    PosePlayer();
    if (hand_) PoseHand();
  }

  /// A tapped piece shrinks away, and grows back before the sketch starts again.
  float SizeOf(const Piece& piece) const {
    // The opening begins inside the rebuilding and ends as the clock wraps. An untapped piece
    // therefore gets past this line only during the rebuilding, and the tap time read below is
    // always there.
    if (!piece.tapTime && !isOpening_) return 1;
    if (time_ < RebuildStart()) return 1 - Share(time_, *piece.tapTime, kPopTime);
    // Lower pieces grow first. In a tower of four rows, a piece centred in the bottom row has
    // height 0.125 and starts 0.19 seconds into the rebuilding; one in the top row has 0.875,
    // starts at 0.41 and is done by 0.71 of the 0.9 seconds.
    const float height = piece.center.y / Height();
    const float third = kRebuildTime / 3;
    return Evaluate(Ease::OutBack, Share(time_, RebuildStart() + third * (0.5f + height), third));
  }

  void PosePlayer() {
    Vec2 ground{sketch_.playerX, Height()};
    float angle = 0;
    auto mood = art::Mood::Calm;
    const float rebuilt = Share(time_, RebuildStart(), kRebuildTime);
    // The jump back to the top happens halfway, while the piece has no size: it is gone from 0.25
    // to 0.75 of the rebuilding.
    const bool isBackOnTop = rebuilt > 0.5f;
    // Replays the moves from the start on each frame. A finished move has a share of 1 and leaves
    // the piece at its target, where the next one sets out. In FallingOff at 2.55 the first move
    // gives {1.3, 2.1}, and the second, half done, gives {2.1, 1.8} and an angle of -107.5. Moves
    // must be sorted by start, because the loop stops at the first that is yet to begin.
    for (const auto& move : sketch_.moves) {
      if (isBackOnTop || time_ < move.start) break;
      const float share = Share(time_, move.start, move.seconds);
      ground = LerpUnclamped(ground, move.to, Evaluate(move.ease, share));
      angle = LerpUnclamped(angle, move.angle, Evaluate(move.ease, share));
      mood = share < 1 ? move.mood : art::Mood::Calm;
    }
    // The check for a win time is needed, since any time compares as not less than an empty one.
    if (sketch_.winTime && time_ >= sketch_.winTime && !isBackOnTop) mood = art::Mood::Happy;

    // It vanishes in the first quarter of the rebuilding and returns in the last.
    const float size =
        isBackOnTop ? Evaluate(Ease::OutBack, Share(rebuilt, 0.75f, 0.25f)) : 1 - Share(rebuilt, 0, 0.25f);
    SceneObject& piece = player_->Object();
    // `ground` is the point under the piece, while the picture is placed by its middle.
    RectOf(piece).SetAnchoredPosition((ground + Vec2(0, kPlayerHalfHeight)) * cell_);
    piece.SetLocalRotation(TurnAboutZ(angle));
    piece.SetLocalScale(Vec3(size));
    // The exchange stores the new mood and returns the old one, so the sprite is replaced only
    // when the mood changes.
    if (std::exchange(mood_, mood) != mood) player_->sprite = art::Player(mood);
  }

  /// The hand comes up to each piece that is tapped, and fades again.
  void PoseHand() {
    hand_->alpha = 0;
    for (const auto& piece : pieces_) {
      // Where the times around two taps overlap, the piece later in the list decides the hand's
      // place.
      if (!piece.tapTime || std::abs(time_ - *piece.tapTime) > kHandTime) continue;
      const float near = Evaluate(Ease::OutCubic, Share(time_, *piece.tapTime - kHandTime, kHandTime));
      // For a tap at 1 the hand sets out at 0.3, is fully seen on the piece at 1 and is gone by
      // 1.35.
      hand_->alpha = near * (1 - Share(time_, *piece.tapTime, kHandTime / 2));
      RectOf(hand_->Object()).SetAnchoredPosition((piece.center + kHandApproach * (1 - near)) * cell_);
    }
  }

  TowerSketch sketch_;
  float cell_;
  float time_ = 0;
  bool isOpening_ = true;
  art::Mood mood_ = art::Mood::Calm;
  std::vector<Piece> pieces_;
  Ref<Image> player_;
  Ref<ParticleSystem> burst_, confetti_;
  Ref<CanvasGroup> hand_;
};

}  // namespace

SceneObject& AddTowerSketch(SceneObject& parent, TowerSketch sketch, float cellSize) {
  // The box has no size, as it only marks the foot from which all parts are placed.
  auto& foot = Box(parent, "Sketch", Vec2(0));
  foot.Add<SketchPlayer>(std::move(sketch), cellSize).Build();
  return foot;
}

}  // namespace zorva::content
