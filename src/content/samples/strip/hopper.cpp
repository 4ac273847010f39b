/*
 * Moves the player's figure in the strip sample and handles what it touches. OnFrame turns the
 * controls and the ground check into a velocity, while OnZoneEntered takes stars and changes the
 * state on sinking or arriving. Once the state is no longer Running, steering and jumping stop,
 * but the body keeps moving and stars still count.
 */
#include "content/samples/strip/hopper.h"

#include "content/art.h"
#include "content/sounds.h"
#include "foundation/sound/play_effect.h"
#include "legacy/sidescroller/removal.h"

namespace zorva::content::samples {
namespace {

constexpr float kAcceleration = 45;
constexpr float kJumpSpeed = 13.5f;
/// A jump still counts when it is asked for this long before landing or after leaving an edge.
constexpr float kJumpGrace = 0.12f;
/// In the air it slows down this much less, so that one pointer can run and then jump.
constexpr float kAirBraking = 0.05f;
constexpr float kLeanPerSpeed = -2;
constexpr float kFootSize = 0.25f;

bool IsHeld(const Ref<SceneObject>& button) { return button->GetComponent<PadButton>()->held; }

}  // namespace

void Hopper::OnStart() {
  // Counted once, among active objects only, so stars that appear later are not in the total.
  starsInAll_ =
      int(std::ranges::count(ActiveObjects(), kStarTag, [](const auto& object) { return object->tag; }));
  ShowStars();
}

void Hopper::OnFrame() {
  Rigidbody2D& body = *GetComponent<Rigidbody2D>();
  const float now = Time::Now();
  const bool running = state_ == State::Running;
  const bool onGround = IsOnGround();
  // Right after take-off the foot still touches the ground. The speed is then near 13.5, above the
  // limit of 6.75, so the jump does not allow itself again.
  if (onGround && body.Velocity().y < kJumpSpeed / 2) jumpAllowedUntil_ = now + kJumpGrace;
  if (running && JumpPressed()) jumpWantedUntil_ = now + kJumpGrace;

  Vec2 velocity = body.Velocity();
  const float steering = running ? Steering() : 0;
  // Without steering in the air, speed drops by 45 * 0.05 = 2.25 a second instead of 45.
  const float grip = steering == 0 && !onGround ? kAirBraking : 1;
  velocity.x = MoveTowards(velocity.x, steering * pad->moveSpeed, kAcceleration * grip * Time::Delta());
  // Both times must lie ahead. A jump asked for at 1.00 lasts until 1.12, so landing at 1.08 still
  // sets it off. Clearing both keeps one press from jumping twice.
  if (now < std::min(jumpWantedUntil_, jumpAllowedUntil_)) {
    velocity.y = kJumpSpeed;
    jumpWantedUntil_ = jumpAllowedUntil_ = 0;
    PlayEffect(sounds::Tap(SoundSet::Soft));
  }
  body.SetVelocity(velocity);
  face->Object().SetLocalRotation(TurnAboutZ(velocity.x * kLeanPerSpeed));
}

float Hopper::Steering() const {
  const bool left = pad->moveLeft || IsHeld(pad->guiLeft);
  const bool right = pad->moveRight || IsHeld(pad->guiRight);
  // On-screen and pad directions go before the axes, and left with right cancel out to 0.
  return left || right ? float(int(right) - int(left)) : Input::Axes().x;
}

bool Hopper::JumpPressed() {
  const bool held = IsHeld(pad->guiJump);
  // True only in the frame where the hold begins. The exchange stands first so that the new state
  // is stored each time, even when the button is up.
  const bool clicked = !std::exchange(jumpButtonWasHeld_, held) && held;
  return clicked || pad->doSmallJump ||
         std::ranges::any_of(std::array{Key::Space, Key::Up, Key::Pad0}, Input::KeyDown);
}

bool Hopper::IsOnGround() const {
  const Vec2 foot = Object().Position() - kUp * kRadius;
  return bool(Physics2D::OverlapPoint(foot, LayerMask::Of(kGroundLayer), kFootSize));
}

void Hopper::OnZoneEntered(Collider2D& other) {
  SceneObject& zone = other.Object();
  if (zone.tag == kStarTag) {
    TakeStar(zone);
  } else if (zone.As<Remover>()) {
    // The state is not checked here, so sinking can still follow an arrival, whereas the goal
    // counts only while running.
    state_ = State::Sinking;
    face->sprite = art::Player(art::Mood::Worried);
  } else if (zone.name == kGoalName && state_ == State::Running) {
    state_ = State::Arrived;
    face->sprite = art::Player(art::Mood::Happy);
    PlayEffect(sounds::GameWon());
    goalDialog->SetActive(true);
  }
}

void Hopper::TakeStar(SceneObject& star) {
  // The sparkle needs the star's position, so it comes before the star is removed.
  Instantiate(sparkle, {.position = star.Position()});
  star.GetComponent<Destroyer>()->DestroyObject();
  PlayEffect(sounds::Ding());
  ++stars_;
  ShowStars();
}

void Hopper::ShowStars() {
  for (const Ref<Text>& text : starTexts) text->text = fmt::format("{} / {}", stars_, starsInAll_);
}

}  // namespace zorva::content::samples
