/*
 * Builds the page of colour and texture effects and the page of frame animations, trails and
 * bursts. Each builder puts sprites, text or particles in the world, adds the component on show
 * and sets its fields. A timer, a slider or a play button then drives the components that need a
 * call. The last two exhibits of TrailPage belong together: one makes the tagged particle system
 * that the other starts.
 */
#include "content/showcase/exhibit.h"
#include "content/skins.h"
#include "content/sounds.h"
#include "screens/effects/color_effects.h"
#include "screens/effects/frame_effects.h"
#include "screens/effects/ghost_sprites.h"
#include "screens/effects/material_effects.h"
#include "screens/effects/motion_effects.h"
#include "screens/effects/particle_bursts.h"
#include "tower/play/sprite_outline.h"

namespace zorva::content {
namespace {

using art::Icon;

constexpr float kTokenScale = 1.9f;
/// In screen pixels.
constexpr int kOutlineSize = 4;

void Tint(const Stand& stand) {
  auto& tinter = stand.Show(art::Glyph(Icon::Crown), kTokenScale).Object().Add<SpriteTinter>();
  tinter.tweenDuration = 1;
  // An interval of 1.2 s leaves each 1 s tween time to end. The turn goes up after use, so the
  // colours run from the first and come round again at the fifth call.
  Every(stand.world, 1.2f, [&tinter, turn = size_t{0}]() mutable {
    tinter.Retint(kExhibitColors[turn++ % kExhibitColors.size()]);
  });
}

void Fade(const Stand& stand) {
  auto& fader = stand.Piece().Add<SpriteFaderScript>();
  fader.targetColor = kWhite;
  fader.tweenDuration = fader.delayInBetween = 1;
  AtStart(stand.world, [&fader] { fader.FadeOut(); });
  // Fading in, holding and fading out take 1 s each, so 3.1 s lets one round end before the next.
  // The FadeOut at the start hides the piece for the first.
  Every(stand.world, 3.1f, [&fader] { fader.FadeInThenOut(); });
}

void Cycle(const Stand& stand) {
  auto& words = stand.world.AddChild("Words").Add<TextMesh>();
  words.text = "Zorva";
  words.style.size = 1.2f;
  auto& colors = words.Object().Add<VopAnimateColors>();
  colors.colorList = kExhibitColors;
  colors.changeSpeed = 3;
}

void FadeSkies(const Stand& stand) {
  // A strip of the square picture, along the horizon.
  static constexpr Vec2 kSize{4, 2.1f}, kOffset{0.1f, 0.05f}, kTiling{0.8f, 0.42f};
  SpriteRenderer& view = stand.Show(art::Backdrop(art::Sky::Morning));
  // The strip keeps its proportions: 4 / 2.1 and 0.8 / 0.42 are both about 1.9.
  view.size = kSize;
  // CrossFadeTo gets the same offset and tiling, so the skies line up as they blend.
  view.OwnMaterial().textures["_MainTex"] = {view.sprite.texture, kOffset, kTiling};
  auto& fade = view.Object().Add<CrossFade>();
  fade.BlendSpeed = 1;
  Every(stand.world, 2, [&fade, stage = 0]() mutable {
    fade.CrossFadeTo(art::Backdrop(art::SkyOfStage(++stage)).texture, kOffset, kTiling);
  });
}

void OutlineBySlider(const Stand& stand) {
  SpriteRenderer& piece = stand.Show(art::Player(), 0.8f, {0, 0.4f});
  piece.properties.colors["_OutlineColor"] = theme::kGold;
  piece.properties.floats["_OutlineSize"] = kOutlineSize;
  auto& outline = piece.Object().Add<OutlineTest>();

  auto& room =
      theme::Pin(theme::Box(stand.canvas, "Control", {Stand::kSize.x - theme::kSpaceL, theme::kTouchSize}),
                 theme::kBottom, Vec2(0));
  Slider& slider = theme::SliderRow(room, "OutlineSlider", Icon::Hand);
  room.GetComponentInChildren<Image>()->color = theme::kPaper;
  // OnChange takes the slider itself, so the float is left unused. The listener goes on before the
  // value is set, so that setting 0.8 reaches the outline.
  slider.onValueChanged.Add(outline, [&](float) { outline.OnChange(slider); });
  AtStart(room, [&slider] { slider.SetValue(0.8f); });
}

void Blink(const Stand& stand) {
  stand.Piece(1.2f);
  SpriteRenderer& lids = stand.Show(art::Eyelids(), 1.2f);
  lids.sortingOrder = 1;
  auto& blink = lids.Object().Add<BlinkAnimation>();
  blink.rate = 5;
  Every(stand.world, 1.6f, [&blink] { blink.Blink(); });
}

void FlipBook(const Stand& stand) {
  SpriteFrameAnimation skins{.name = "Skins", .loop = true, .frameDuration = 400};
  for (const art::Skin& skin : art::kSkins) skins.frames.push_back(skin.Picture());
  auto& animator = stand.Piece(1.2f).Add<SpriteFrameAnimator>();
  // Copies the name before skins is moved from below; the two have to match for the animator to
  // find its start.
  animator._startAnimation = skins.name;
  animator._playOnStart = true;
  animator._animations = {std::make_shared<SpriteFrameAnimation>(std::move(skins))};
}

void Trail(const Stand& stand) {
  SpriteRenderer& piece = stand.Show(art::Player(), 0.85f);
  piece.sortingLayer = SortingLayer::Puzzle;
  piece.sortingOrder = 1;
  auto& drift = piece.Object().Add<MoveSomeSteps>();
  drift.speed = {0.06f, 0, 0};
  // These steps of 0.06 carry the piece 2.76 units.
  drift.numOfSteps = 46;
  auto& trail = piece.Object().Add<GhostSprites>();
  trail.trailSize = 9;
  trail.spacing = 1;
  trail.color = kWhite.WithAlpha(0.3f);
}

void Outline(const Stand& stand) {
  auto& outline = stand.Piece(1.1f).Add<SpriteOutline>();
  outline.outlineSize = kOutlineSize;
  Every(stand.world, 0.8f, [&outline] { outline.SetEnabled(!outline.IsEnabled()); });
}

void BurstWithSound(const Stand& stand) {
  SceneObject& piece = stand.Piece();
  ExhibitSparks(piece.AddChild("Sparks"));
  auto& controller = piece.Add<ParticleSystemController>();
  controller.sound = sounds::Reward();
  controller.shouldStopOnAwake = true;
  stand.PlayButton([&controller] { controller.Play(); });
}

void TimedBurst(const Stand& stand) {
  auto& object = stand.world.AddChild("Fountain");
  object.tag = kBurstParticleTag;
  ParticleSystem& sparks = ExhibitSparks(object);
  // Turns the single burst of 36 into a stream of four sparks at each 0.1 s round. Running for 1.4
  // s out of every 2.4 s leaves a pause of 1 s.
  sparks.loop = true;
  sparks.burst = 4;
  auto& burst = object.Add<BurstParticleScript>();
  Every(stand.world, 2.4f, [&burst] { burst.Start(1.4f); });
}

void Collectible(const Stand& stand) {
  SpriteRenderer& star = stand.Show(art::Glyph(Icon::Star), kTokenScale);
  star.color = theme::kGold;
  // Nothing here sets thisParticleSystem, so the component has to find one itself. TimedBurst's
  // tagged sparks stand just to the left, so that exhibit must stay right before this one in
  // TrailPage.
  auto& collectible = star.Object().Add<BurstingObjectScript>();
  stand.PlayButton([&collectible] { collectible.thisParticleSystem->Start(1); });
}

}  // namespace

GalleryPage ColorPage() {
  return {"Colour and texture",
          {{"SpriteTinter", "Eases to a new tint", Tint},
           {"SpriteFaderScript", "Fades in, holds, fades out", Fade},
           {"VopAnimateColors", "Runs through a list of colours", Cycle},
           {"CrossFade", "Blends into another texture", FadeSkies},
           {"OutlineTest", "An outline on a slider", OutlineBySlider},
           {"BlinkAnimation", "One pass through a sheet", Blink}}};
}

GalleryPage TrailPage() {
  return {"Frames and bursts",
          {{"SpriteFrameAnimator", "A flip-book", FlipBook},
           {"GhostSprites", "Leaves a fading trail", Trail},
           {"SpriteOutline", "Outlines while it is on", Outline},
           {"ParticleSystemController", "A burst with a sound", BurstWithSound},
           {"BurstParticleScript", "Emits for a set time", TimedBurst},
           {"BurstingObjectScript", "Finds the burst on its left", Collectible}}};
}

}  // namespace zorva::content
