#include "content/level/player_face.h"

#include "platform/clock.h"
#include "platform/graphics/renderers.h"
#include "platform/physics2d.h"

namespace zorva::content {
namespace {

// What worries it.
constexpr float kFastSpin = 50;
constexpr float kFastFall = 4.5f;
constexpr float kNearTheEdge = 1.9f;
/// A fright lasts this long, so that the face doesn't flicker.
constexpr float kFrightSeconds = 0.6f;

}  // namespace

void PlayerFace::OnLateFrame() {
  const art::Mood mood = CurrentMood();
  if (std::exchange(shown_, mood) != mood) GetComponent<SpriteRenderer>()->sprite = skin.Picture(mood);
}

art::Mood PlayerFace::CurrentMood() {
  const Rigidbody2D& body = *Object().GetComponentInParent<Rigidbody2D>();
  // Only landing on the base makes it static.
  if (body.Type() == BodyType::Static) return art::Mood::Happy;
  if (std::abs(body.AngularVelocity()) > kFastSpin || body.Velocity().y < -kFastFall ||
      std::abs(Object().Position().x) > kNearTheEdge) {
    worriedUntil_ = Time::Now() + kFrightSeconds;
  }
  return Time::Now() < worriedUntil_ ? art::Mood::Worried : art::Mood::Calm;
}

}  // namespace zorva::content
