/*
 * Builds six live exhibits for a gallery page, three of bars and three of sound playback.
 * BarAndSoundPage pairs each name and caption with a builder, which sets up its exhibit on the
 * Stand it is given: world objects under stand.world, canvas ones under stand.canvas. After that
 * the exhibits run by themselves, through callbacks for each frame, at intervals or on the play
 * button. Those callbacks hold references to the exhibit's components, so they must not outlive
 * them.
 */
#include "content/showcase/exhibit.h"
#include "content/sounds.h"
#include "foundation/sound/sound_playback.h"
#include "platform/animator.h"
#include "platform/clock.h"
#include "platform/physics3d.h"
#include "screens/bars/slider_bar.h"

namespace zorva::content {
namespace {

using art::Icon;

constexpr Vec2 kBarSize{3.6f, 0.4f};
constexpr float kThumbSize = 0.9f;
constexpr float kSymbolSize = 140;

/// Its origin is its left end.
SpriteRenderer& Rail(SceneObject& parent, std::string name, Color color, int order) {
  Sprite sprite = art::Rounded();
  sprite.pivot.x = 0;
  // Scales the sprite so that its corner, kRoundedRadius + 1 pixels, spans half the bar's height,
  // 0.2 units. The ends thus come out as half circles.
  sprite.pixelsPerUnit = (art::kRoundedRadius + 1) / (kBarSize.y / 2);
  auto& rail = parent.AddChild(std::move(name)).Add<SpriteRenderer>(sprite, color);
  rail.size = kBarSize;
  rail.sortingOrder = order;
  return rail;
}

SceneObject& WorldBar(const Stand& stand, Color color) {
  // The rails grow rightwards from their origin, so the bar starts half its width to the left: it
  // runs from -1.8 to 1.8 around the stand.
  auto& bar = stand.world.AddChild("ValueBar", -kBarSize.x / 2 * kRight);
  Rail(bar, "Track", theme::kInk, 0);
  Rail(bar, "Bar", color, 1);
  return bar;
}

void Dragged(const Stand& stand) {
  auto& object = WorldBar(stand, theme::kGold);
  object.Add<BoxCollider>(Vec3(kBarSize, 0.1f)).center = kBarSize.x / 2 * kRight;
  // One unit off the bar's plane, which keeps the two colliders apart. The thumb's own is 1.3
  // times its picture, 1.17 units against 0.9, and so easier to grab.
  auto& thumb = object.AddChild("Thumb", -kForward);
  thumb.Add<BoxCollider>(Vec3(kThumbSize * 1.3f));
  auto& picture = thumb.Add<SpriteRenderer>(art::Player());
  picture.size = Vec2(kThumbSize);
  picture.sortingOrder = 2;

  // Only a bar that is shown by an animation moves its thumb.
  const AnimationClip draining{.name = "Drain", .length = 1, .pose = [](SceneObject& bar, float t) {
                                 // Shrinks from full width at t = 0 to 2.7 at 0.25, but never
                                 // below the bar's height, as a narrower rail would have no room
                                 // for its round ends.
                                 bar.FindChild("Bar")->As<SpriteRenderer>()->size->x =
                                     std::max((1 - t) * kBarSize.x, kBarSize.y);
                               }};
  object.Add<Animator>(std::make_shared<AnimatorController>(AnimatorController{.states = {draining}}));
  auto& slider = object.Add<SliderBar>();
  slider.animationName = draining.name;
  slider.value = 60;
}

void Draining(const Stand& stand) {
  constexpr float kDrainPerSecond = 25;
  auto& bar = WorldBar(stand, kWhite).Add<ProgressBar>();
  bar.startColor = Color::Hex(0x52cf8a);
  bar.midColor = theme::kGold;
  bar.endColor = Color::Hex(0xff4470);
  // Repeat wraps a value that falls below zero round to the top: with a maximum of 100, -0.4
  // becomes 99.6, and the bar starts again from full.
  EachFrame(stand.world,
            [&bar] { bar.SetValue(Repeat(bar.value - kDrainPerSecond * Time::Delta(), bar.maxValue)); });
}

void Filling(const Stand& stand) {
  constexpr float kStep = 25;
  auto& room = theme::Box(stand.canvas, "Room", {Stand::kSize.x - theme::kSpaceXL, 0});
  auto& bar = theme::ProgressBar(room, "FillBar", theme::kTeal).Object().Add<CanvasProgressBar>();
  // Goes back to 0 only on the step after the maximum is reached, so the full bar is seen too:
  // with a maximum of 100 it goes 25, 50, 75, 100, 0.
  Every(stand.world, 0.8f, [&bar] { bar.SetValue(bar.value < bar.maxValue ? bar.value + kStep : 0); });
}

/// An icon that is lit while `isSounding` holds.
void Lamp(const Stand& stand, Icon icon, std::function<bool()> isSounding) {
  Image& lamp = theme::Symbol(stand.canvas, icon, kSymbolSize);
  // Asks anew each frame, so the lamp also goes out when a sound ends by itself. The function is
  // captured by value because the parameter is gone once Lamp returns.
  EachFrame(lamp.Object(), [&lamp, isSounding] { lamp.color = isSounding() ? theme::kGold : theme::kPaper; });
}

void Looping(const Stand& stand) {
  auto& loop = stand.world.Add<LoopingSoundPlayback>();
  loop.sounds = {sounds::Splash()};
  loop.shouldAutostart = false;
  const auto isLooping = [&loop] { return bool(loop.audioSources.front()); };
  Lamp(stand, Icon::Infinity, isLooping);
  stand.PlayButton([&loop, isLooping] { isLooping() ? loop.Stop() : loop.Play(); });
  // Its voices would outlive the page.
  AtEnd(stand.world, [&loop] { loop.Stop(); });
}

void Occasional(const Stand& stand) {
  const Template chimes{"Chimes", [](SceneObject& object) {
                          auto& playback = object.Add<RandomDelaySoundPlayback>();
                          playback.sounds = sounds::Stars();
                          playback.minDelayInSeconds = 1;
                          playback.maxDelayInSeconds = 4;
                        }};
  SceneObject& world = stand.world;
  // The chimes object is itself the on state: the button creates or destroys it. Nothing else may
  // be put under stand.world here, or the lamp would stay lit.
  const auto isOn = [&world] { return !world.ChildList().empty(); };
  Lamp(stand, Icon::Music, isOn);
  stand.PlayButton([&world, chimes, isOn] {
    if (isOn()) {
      Destroy(world.Children().front());
    } else {
      Instantiate(chimes, {.parent = world});
    }
  });
}

void OwnClick(const Stand& stand) {
  auto& player = stand.world.Add<WuxSoundPlayer>();
  player.soundEffect = sounds::Ding();
  // Asks about the sound effect, not this player, so the same sound played from elsewhere lights
  // the lamp as well.
  Lamp(stand, Icon::SoundOn, [&player] { return SoundFxManager::mInstance->IsPlaying(player.soundEffect); });
  stand.PlayButton([&player] { player.PlayClickSound(); });
}

}  // namespace

GalleryPage BarAndSoundPage() {
  return {"Bars and sounds",
          {{"SliderBar", "Drag its thumb", Dragged},
           {"LoopingSoundPlayback", "Loops until it is stopped", Looping},
           {"ProgressBar", "From green to red", Draining},
           {"RandomDelaySoundPlayback", "Chimes now and then", Occasional},
           {"CanvasProgressBar", "Glides to each new value", Filling},
           {"WuxSoundPlayer", "A button's own click", OwnClick}}};
}

}  // namespace zorva::content
