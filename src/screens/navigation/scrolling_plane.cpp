#include "screens/navigation/scrolling_plane.h"

#include <limits>

#include "platform/device.h"
#include "platform/physics2d.h"
#include "platform/physics3d.h"
#include "platform/store.h"
#include "platform/tween.h"

namespace zorva {
namespace {

constexpr float kGlideSeconds = 0.5f;
constexpr float kSpeedKeptEachFrame = 0.98f;
constexpr float kRestingStep = 0.00001f;
/// Each frame closes one part in this many of the gap to an end.
constexpr float kSpringParts = 20;

}  // namespace

void ScrollingPlane::OnStart() {
  // A plane that its board has placed may be gliding already, and is then no longer at its top.
  if (!knowsItsTop_) AdjustPositions();
}

void ScrollingPlane::AdjustPositions() {
  knowsItsTop_ = true;
  v3TopPos = Object().Position();
  ResetHitPlane();
  Log("ScrollingPlane::AdjustPositions screen height={}", Display::Height());
  const float savedY = Store::GetFloat(kPositionKey);
  if (savedY != 0) GlideTo(savedY);
}

void ScrollingPlane::GlideTo(float y) {
  // Every plane shares the stored position, so it may lie beyond this one's ends.
  tween::MoveAxesTo(Object(), {.y = std::clamp(y, v3TopPos.y, HighestY())},
                    {.time = kGlideSeconds, .ease = Ease::OutBack});
}

void ScrollingPlane::SaveYPosition() const { Store::SetFloat(kPositionKey, Object().Position().y); }

void ScrollingPlane::OnPressed() {
  bTranslating = false;
  isHeld_ = true;
  v3StartPos = v3LastPos = GetHitPoint();
  fStartTime = Time::Now();
}

void ScrollingPlane::OnDragged() {
  const float y = GetHitPoint().y;
  Object().Translate({0, y - v3LastPos.y, 0});
  v3LastPos.y = y;
}

void ScrollingPlane::OnReleased() {
  Log("ScrollingPlane::OnReleased");
  // A button that a key activates releases the plane without having pressed it.
  const float heldSeconds = std::exchange(isHeld_, false) ? Time::Now() - fStartTime : 0;
  const Vec3 end{v3LastPos.x, GetHitPoint().y, v3LastPos.z};
  v3Delta = heldSeconds > 0 ? (end - v3StartPos) * Time::Delta() / heldSeconds : Vec3(0);
  mousePosDiff = v3Delta.y;
  bTranslating = true;
}

void ScrollingPlane::OnFrame() {
  if (!bTranslating) return;
  Log("ScrollingPlane mousePosDiff={}", mousePosDiff);
  Object().Translate({0, mousePosDiff, 0});
  mousePosDiff *= kSpeedKeptEachFrame;
  // The spring comes first, so that a plane let go of beyond an end without any speed still returns.
  SpringBack();
  if (std::abs(mousePosDiff) < kRestingStep) {
    bTranslating = false;
    SaveYPosition();
  }
}

void ScrollingPlane::SpringBack() {
  const float y = Object().Position().y;
  if (y < v3TopPos.y) {
    mousePosDiff = (v3TopPos.y - y) / kSpringParts;
    return;
  }
  const float highestY = HighestY();
  if (y > highestY) {
    Log("hitting bottom");
    mousePosDiff = (highestY - y) / kSpringParts;
  }
}

float ScrollingPlane::HighestY() const {
  if (!bottomBar) return std::numeric_limits<float>::max();
  // A plane too short to reach the bar rests at the top.
  return std::max(bottomBar->Position().y + Height() / 2, v3TopPos.y);
}

float ScrollingPlane::Height() const {
  if (const auto box = GetComponent<BoxCollider>()) return box->WorldBounds().size.y;
  if (const auto box = GetComponent<BoxCollider2D>()) return box->WorldBounds().size.y;
  return 0;
}

}  // namespace zorva
