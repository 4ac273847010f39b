/*
 * Builds two pages of exhibits that move, turn, scale, blink or remove a piece in the world.
 * Components that go on for ever are added and left alone. Those that act on request are called
 * again by a timer, and those that act once, at their start, are built anew by Stand::Replay,
 * whose interval has to outlast the effect.
 */
#include <numbers>

#include "content/showcase/exhibit.h"
#include "screens/effects/frame_effects.h"
#include "screens/effects/motion_effects.h"
#include "screens/effects/scale_effects.h"

namespace zorva::content {
namespace {

using art::Icon;

SceneObject& Token(const Stand& stand, Icon icon, float scale, float x = 0) {
  SpriteRenderer& token = stand.Show(art::Glyph(icon), scale, {x, 0});
  token.color = theme::kGold;
  return token.Object();
}

// Ninety-six steps of 0.025 carry the object 2.4 units, about half the window's 4.6.
void Pace(SceneObject& object) {
  auto& drift = object.Add<MoveSomeSteps>();
  drift.speed = {0.025f, 0, 0};
  drift.numOfSteps = 96;
}

// The stars stand at -1.3, 0 and 1.3 and set off after 0, 0.3 and 0.6 s, so they arrive in turn
// from left to right.
void SlideIn(const Stand& stand) {
  for (int i = 0; i < 3; ++i) {
    auto& slide = Token(stand, Icon::Star, 1.1f, 1.3f * float(i - 1)).Add<appear>();
    slide.distance = {0, -0.7f, 0};
    slide.delay = 0.3f * float(i);
    slide.smoothTime = 0.2f;
  }
}

void Rock(const Stand& stand) {
  auto& rocking = stand.Piece().Add<RotateSomeSteps>();
  rocking.speed = {0, 0, 0.9f};
  // Fifty steps of 0.9 make a swing of 45 degrees.
  rocking.numOfSteps = 50;
}

void Flip(const Stand& stand) {
  auto& spin = Token(stand, Icon::Coin, 1.9f).Add<RotationScript>();
  spin.rotate = spin.shouldRandomizeStartingRotation = true;
  spin.speed = {0, 6, 0};
}

void Scatter(const Stand& stand) {
  for (int i = -1; i <= 1; ++i) {
    auto& turn =
        stand.Show(art::Player(), 0.75f, {1.45f * float(i), 0}).Object().Add<RandomizeStartRotation>();
    turn.minRange = {0, 0, -70};
    turn.maxRange = {0, 0, 70};
  }
}

void Patrol(const Stand& stand) {
  SceneObject& arrow = Token(stand, Icon::Next, 1.5f);
  Pace(arrow);
  // A sprite would be seen edge-on at the angles that suit a model.
  auto& facing = arrow.Add<FaceMovingDirection>();
  // A half turn about the upright axis mirrors the arrow, which points right as drawn.
  facing.leftAngle = {0, 180, 0};
  facing.rightAngle = Vec3(0);
}

void Pulse(const Stand& stand) {
  auto& pulse = Token(stand, Icon::Heart, 1.4f).Add<PulsationScript>();
  pulse.targetScale = Vec3(2.1f);
  pulse.speed = 0.3f;
  pulse.delayTime = 0.7f;
}

void Punch(const Stand& stand) {
  auto& punch = stand.Piece().Add<PunchToScale>();
  Every(stand.world, 1.5f, [&punch] { punch.StartPunching(Vec3(0.4f)); });
}

void Vanish(const Stand& stand) {
  // The right-hand heart, at 1.3, goes after 0.8 s and the left-hand one after 2.4 s, within the 3
  // s before the next replay.
  for (int i = 0; i < 3; ++i) {
    Token(stand, Icon::Heart, 1.1f, 1.3f * float(1 - i)).Add<YorbRemoveAfter>().removeAfter =
        0.8f * float(i + 1);
  }
}

void Flicker(const Stand& stand) {
  auto& blink = stand.Piece().Add<BlinkXTimes>();
  blink.intervalInSeconds = 0.12f;
  Every(stand.world, 3, [&blink] { blink.ShowThenBlink(1.5f); });
}

// The pose is a plain function pointer, so a lambda passed here can't capture anything.
AnimatorControllerPtr Looping(float seconds, void (*pose)(SceneObject&, float)) {
  const AnimationClip clip{.name = "Loop", .length = seconds, .loop = true, .pose = pose};
  return std::make_shared<AnimatorController>(AnimatorController{.states = {clip}});
}

// The sine is 0 at both ends of a hop and 1 halfway, so hops of 0.45 units join without a jump.
// The switch is set for 2 s, after four whole hops. That matters because the roll sets only the
// rotation and would leave the piece at whatever height it had.
void HopThenRoll(const Stand& stand) {
  SceneObject& piece = stand.Piece(0.85f);
  piece.Add<Animator>(Looping(0.5f, [](SceneObject& object, float t) {
    object.SetLocalPosition(0.45f * std::sin(t * std::numbers::pi_v<float>) * kUp);
  }));
  auto& switcher = piece.Add<AnimationSwitcher>();
  switcher.mDelayBeforeSwitching = 2;
  switcher.runtimeAnimatorController =
      Looping(1, [](SceneObject& object, float t) { object.SetLocalRotation(TurnAboutZ(-360 * t)); });
}

}  // namespace

GalleryPage MotionPage() {
  return {
      "Motion",
      {{"appear", "Slides into place", [](const Stand& stand) { stand.Replay(2.5f, SlideIn); }},
       {"MoveSomeSteps", "Drifts to and fro", [](const Stand& stand) { Pace(stand.Piece()); }},
       {"RotateSomeSteps", "Rocks to and fro", Rock},
       {"RotatingGemScript", "Spins in the plane",
        [](const Stand& stand) { Token(stand, Icon::Star, 1.9f).Add<RotatingGemScript>().turnSpeed = -3; }},
       {"RotationScript", "Spins about any axis", Flip},
       {"RandomizeStartRotation", "Starts at a random angle",
        [](const Stand& stand) { stand.Replay(1.5f, Scatter); }}}};
}

GalleryPage TimingPage() {
  return {
      "Size and timing",
      {{"FaceMovingDirection", "Looks where it goes", Patrol},
       {"PulsationScript", "Beats for ever", Pulse},
       {"PunchToScale", "Overshoots and settles", Punch},
       {"YorbRemoveAfter", "Goes when its time is up", [](const Stand& stand) { stand.Replay(3, Vanish); }},
       {"BlinkXTimes", "Flickers, then stays hidden", Flicker},
       {"AnimationSwitcher", "Hops first, then rolls",
        [](const Stand& stand) { stand.Replay(4, HopThenRoll); }}}};
}

}  // namespace zorva::content
