/*
 * Gives exhibits the common pieces they are built from: pictures, timed rebuilding, a play button
 * and a burst of sparks.
 */
#include "content/showcase/exhibit.h"

namespace zorva::content {

SpriteRenderer& Stand::Show(Sprite sprite, float scale, Vec2 position) const {
  auto& object = world.AddChild("Picture", {position, 0});
  object.SetLocalScale(Vec3(scale));
  return object.Add<SpriteRenderer>(std::move(sprite));
}

void Stand::Placeholder(art::Icon icon) const {
  constexpr float kSize = 140;
  theme::Symbol(canvas, icon, kSize, theme::kPaper.WithAlpha(0.3f));
}

// Each round clears the children of the world object and builds into a new one, but passes on the
// same canvas, which nothing clears here. A replayed builder should therefore add only to its
// world.
void Stand::Replay(float seconds, void (*build)(const Stand&)) const {
  const Template showing{"Showing", [build, &board = canvas](SceneObject& object) {
                           build({object, board});
                         }};
  Every(world, seconds, [showing, &parent = world] {
    for (const auto& last : parent.Children()) Destroy(last);
    Instantiate(showing, {.parent = parent});
  });
}

void Stand::PlayButton(Cue cue) const {
  using namespace theme;
  Button& button = TileButton(canvas, "PlayButton", Vec2(kTouchSize), kGold, kTouchSize / 2);
  Symbol(button.Object(), Icon::Play, kTouchSize / 2);
  Pin(Silent(OnClick(button, button, std::move(cue))), kBottomRight, {kSpaceS, kSpaceS * 1.5f});
}

// Speeds and sizes scale with unit; times, drag and spin don't, so a burst looks alike in either
// space. With a unit of 100, a speed of 1.5 becomes 150.
ParticleSystem& ExhibitSparks(SceneObject& object, float unit) {
  auto& sparks = object.Add<ParticleSystem>();
  sparks.sortingLayer = SortingLayer::ParticleLayer;
  sparks.sprite = art::Spark();
  sparks.palette = kExhibitColors;
  sparks.playOnActivate = false;
  sparks.duration = 0.1f;
  sparks.burst = 36;
  sparks.speed = {1.5f * unit, 4.2f * unit};
  sparks.drag = 3;
  sparks.lifetime = {0.6f, 1.1f};
  sparks.size = {0.25f * unit, 0.55f * unit};
  sparks.spin = {-200, 200};
  return sparks;
}

}  // namespace zorva::content
