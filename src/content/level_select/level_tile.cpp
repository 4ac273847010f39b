/*
 * Builds the tile of a single level and the marker for the one played last. A tile stacks the
 * looks for its states on top of each other: an invitation to play, the records of a won level, a
 * lock, a star and a mark for a new level. BuildTile hands those that change to ZorvLevelButton,
 * which also receives the click. Later children are drawn over earlier ones, so the order in which
 * the parts are added matters.
 */
#include "content/level_select/sections.h"
#include "content/sounds.h"
#include "levelselect/zorv_level_button.h"

namespace zorva::content::level_select {
namespace {

using namespace theme;

constexpr Vec2 kNumberBox{kLevelTileSize.x - kSpaceM, 112};
constexpr Vec2 kRecordsSize{kLevelTileSize.x - 24, 100};
// Two records of 44 and a margin of 6 above and below fill the plate's height of 100 exactly.
constexpr Vec2 kRecordBox{kRecordsSize.x - kSpaceM, 44};
constexpr float kRecordsMargin = 12;
constexpr float kIconSize = 64;
constexpr Vec2 kTagSize{116, 52};
// From the tile's middle, up and to the left. Half a tile is 108 by 112, so the piece's centre
// lies 30 in from the left and 36 below the top. With 44 to each side of it, the piece sticks out
// a little at both edges.
constexpr Vec2 kPerch{-78, 76};
constexpr float kPerchedSize = 88;

Text& Number(SceneObject& tile, Color color) {
  return Named(Pin(Line(tile, "", kNumberBox, kTextLarge, color), kTop, Vec2(0)), "Number");
}

// Drawn in by the margin, the plate needs corners that much tighter to run parallel to corners of
// kRadius.
SceneObject& Plate(SceneObject& tile, std::string name, Color color) {
  auto& plate = Pin(Box(tile, std::move(name), kRecordsSize), kBottom, Vec2(kRecordsMargin));
  Fill(plate, color, kRadius - kRecordsMargin);
  return plate;
}

Text& Record(SceneObject& plate, std::string name, Vec2 edge, Color color) {
  const Vec2 margin(kRecordsMargin / 2);
  return Named(Pin(Line(plate, "", kRecordBox, kTextSmall, color), edge, margin), std::move(name));
}

// The negative margin pushes the star out over the tile's corner. The gold one is 0.72 * 64, about
// 46, wide, and the dark one behind it shows as a rim.
SceneObject& Star(SceneObject& tile) {
  Image& rim = Pin(Symbol(tile, Icon::Star, kIconSize, kInk), kTopRight, Vec2(-kRecordsMargin));
  Symbol(rim.Object(), Icon::Star, kIconSize * 0.72f, kGold);
  return Named(rim, "Star").Object();
}

SceneObject& Lock(SceneObject& tile) {
  auto& lock = Layer(tile, "Lock");
  Raise(lock, kSlate);
  Pin(Symbol(lock, Icon::Lock, kIconSize, kMist), kBottom);
  return lock;
}

ParticleSystem& Sparkles(SceneObject& object) {
  auto& sparkles = object.Add<ParticleSystem>();
  sparkles.sprite = art::Spark();
  sparkles.palette = {kGold, kPaper};
  sparkles.size = {28, 56};
  sparkles.lifetime = {0.7f, 1.2f};
  sparkles.endScale = 0.2f;
  return sparkles;
}

/// A burst of sparks, and a tag that stays after it.
ParticleSystem& NewMark(SceneObject& tile) {
  // The tag and the burst share one layer, so they are shown and hidden together. Half the tag's
  // height as radius gives it round ends.
  auto& mark = Layer(tile, "NewMark");
  auto& tag = Pin(Box(mark, "Tag", kTagSize), kTopRight, Vec2(-kSpaceS, -kSpaceM));
  Fill(tag, kTeal, kTagSize.y / 2);
  Line(tag, "New", kTagSize, kTextSmall, kPaper);

  ParticleSystem& burst = Sparkles(mark);
  // Otherwise the burst would go off whenever the layer appears; it is left to the holder of
  // unlockParticle to play it.
  burst.playOnActivate = false;
  burst.burst = 24;
  burst.speed = {250, 520};
  burst.drag = 2;
  return burst;
}

void BuildTile(SceneObject& object, PageTurner& turner) {
  Button& button = Silent(MakeTileButton(object, kLevelTileSize, kPaper));
  button.focusPriority = 1;
  turner.Watch(button);

  auto& level = object.Add<ZorvLevelButton>();
  OnClick(button, level, &ZorvLevelButton::StartLevel);
  level.clickColorTint = kGold;
  level.newlyUnlockedAudioClip = sounds::NewlyUnlocked();

  Symbol(Plate(object, "Invitation", kGold), Icon::Play, kIconSize);
  // The records lie on the plate that covers the invitation once the level is won.
  level.completedImage = Plate(object, "Completed", kMist);
  level.bestScoreTextUI = Record(*level.completedImage, "BestScore", kTop, kInk);
  level.bestTimeTextUI = Record(*level.completedImage, "BestTime", kBottom, kSlate);
  // The lock's layer covers both plates. The numbers are added after it, so the pale one for a
  // locked level stays readable on the slate.
  level.lockIcon = Lock(object);
  level.levelNoTextUI = Number(object, kInk);
  level.levelNoTextLockedUI = Number(object, kMist);
  level.star = Star(object);
  level.unlockParticle = NewMark(object);
  object.Add<ButtonLevel>().levelText = level.levelNoTextUI;
}

}  // namespace

// Tiles are built long after this call, so the closure holds a Ref to the turner. Capturing the
// parameter by value would copy the component instead.
Template LevelTile(PageTurner& turner) {
  return {"Level", [turner = Ref(turner)](SceneObject& object) { BuildTile(object, *turner); }};
}

// The marker has no size of its own, so its position is the point that kPerch is measured from.
// The sparks belong to the tilted piece and vanish with it.
SceneObject& LastPlayedMarker(SceneObject& parent) {
  auto& marker = Hidden(Box(parent, "LastPlayedMarker", Vec2(0)));
  Image& piece = Nudge(Picture(marker, "Piece", art::Player(), Vec2(kPerchedSize)), kPerch);
  piece.Object().SetLocalRotation(TurnAboutZ(14));

  ParticleSystem& twinkle = Sparkles(piece.Object());
  twinkle.loop = true;
  // With lifetimes of about a second, some three sparks are visible at once.
  twinkle.rate = 3;
  twinkle.area = Vec2(110);
  twinkle.speed = {10, 40};
  twinkle.fadeIn = 0.3f;
  return marker;
}

}  // namespace zorva::content::level_select
