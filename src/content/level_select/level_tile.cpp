#include "content/level_select/sections.h"
#include "content/sounds.h"
#include "levelselect/zorv_level_button.h"

namespace zorva::content::level_select {
namespace {

using namespace theme;

constexpr Vec2 kNumberBox{kLevelTileSize.x - kSpaceM, 112};
constexpr Vec2 kRecordsSize{kLevelTileSize.x - 24, 100};
constexpr Vec2 kRecordBox{kRecordsSize.x - kSpaceM, 44};
constexpr float kRecordsMargin = 12;
constexpr float kCornerMarkSize = 72;

Text& Number(SceneObject& tile, Color color) {
  return Named(Pin(Line(tile, "", kNumberBox, kTextLarge, color), kTop, Vec2(0)), "Number");
}

SceneObject& RecordsPlate(SceneObject& tile, std::string name, Color color) {
  auto& plate = Pin(Box(tile, std::move(name), kRecordsSize), kBottom, Vec2(kRecordsMargin));
  Fill(plate, color, kRadius - kRecordsMargin);
  return plate;
}

/// Line 0 is the lower one.
Text& Record(SceneObject& tile, std::string name, int line) {
  const float height = kSpaceS + float(line) * kRecordBox.y;
  return Named(Pin(Line(tile, "", kRecordBox, kTextSmall), kBottom, Vec2(height)), std::move(name));
}

SceneObject& Star(SceneObject& tile) {
  Image& rim = Pin(Symbol(tile, Icon::Star, kCornerMarkSize, kInk), kTopRight, Vec2(-kSpaceS));
  Symbol(rim.Object(), Icon::Star, kCornerMarkSize * 0.72f, kGold);
  return Named(rim, "Star").Object();
}

SceneObject& Lock(SceneObject& tile) {
  auto& lock = Layer(tile, "Lock");
  Raise(lock, kSlate);
  Pin(Symbol(lock, Icon::Lock, kCornerMarkSize, kMist), kBottom);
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
  auto& mark = Layer(tile, "NewMark");
  auto& tag = Pin(Box(mark, "Tag", {116, 52}), kTopRight, Vec2(-kSpaceS));
  Fill(tag, kTeal, 26);
  Line(tag, "New", RectOf(tag).Size(), kTextSmall, kPaper);

  ParticleSystem& burst = Sparkles(mark);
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

  RecordsPlate(object, "Plate", kMist);
  level.completedImage = RecordsPlate(object, "Completed", kGold);
  level.bestScoreTextUI = Record(object, "BestScore", 1);
  level.bestTimeTextUI = Record(object, "BestTime", 0);
  level.lockIcon = Lock(object);
  level.levelNoTextUI = Number(object, kInk);
  level.levelNoTextLockedUI = Number(object, kMist);
  level.star = Star(object);
  level.unlockParticle = NewMark(object);
  object.Add<ButtonLevel>().levelText = level.levelNoTextUI;
}

}  // namespace

Template LevelTile(PageTurner& turner) {
  return {"Level", [turner = Ref(turner)](SceneObject& object) { BuildTile(object, *turner); }};
}

SceneObject& LastPlayedMarker(SceneObject& parent) {
  auto& marker = Hidden(Box(parent, "LastPlayedMarker", Vec2(0)));
  Image& piece = Nudge(Picture(marker, "Piece", art::Player(), Vec2(92)), {-88, 66});
  piece.Object().SetLocalRotation(TurnAboutZ(14));

  ParticleSystem& twinkle = Sparkles(piece.Object());
  twinkle.loop = true;
  twinkle.rate = 3;
  twinkle.area = Vec2(110);
  twinkle.speed = {10, 40};
  twinkle.fadeIn = 0.3f;
  return marker;
}

}  // namespace zorva::content::level_select
