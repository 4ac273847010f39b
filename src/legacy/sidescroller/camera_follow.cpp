/*
 * Moves cameras after a character, either within a box or freely. The bounded followers measure
 * the view and the box in each physics step, then limit the target and jump to it; Measure has to
 * run first, because ClampY and TargetX read the fields that it fills. The other two work once a
 * frame, one gliding and one at a fixed offset, without limits. Targets are looked up in OnStart,
 * and without one the camera stays where it is.
 */
#include "legacy/sidescroller/camera_follow.h"

#include "legacy/sidescroller/bounds_box.h"
#include "platform/device.h"
#include "tower/play/tags.h"

namespace zorva {
namespace {

/// The runner's camera settles this much lower than the scene put it.
constexpr float kRunnerCameraDrop = 2;
/// In half screens: how far ahead the runner's camera stops for the goal.
constexpr float kGoalLead = 1.5f;

constexpr float kGlideRate = 3;
constexpr float kGlideLead = 1;
constexpr float kGlideZ = -15;

/// Where the limits cross, as in a box smaller than the view, the upper one decides.
float KeepWithin(float value, float lowest, float highest) {
  // std::clamp is undefined when the lowest limit exceeds the highest, so the two steps are
  // chained instead. Limits of 8 and 2 give 2 for any value.
  return std::min(std::max(value, lowest), highest);
}

}  // namespace

void BoundedFollower::Measure(Vec2 screenOrigin, Vec2 oppositeCorner) {
  halfScreenWidthInWorldUnit = (oppositeCorner.x - screenOrigin.x) / 2;
  halfScreenHeightInWorldUnit = (oppositeCorner.y - screenOrigin.y) / 2;

  // A fallback for when no bounds are set yet. The object must exist and carry a BoxCollider2D,
  // since both are used untested.
  if (!bounds) bounds = FindObject(kBoundsName);
  const Rect box = BoundsBox(*bounds->GetComponent<BoxCollider2D>());
  minX = box.min.x;
  minY = box.min.y;
  maxX = box.Max().x;
  maxY = box.Max().y;
}

float BoundedFollower::ClampY(float y) const {
  // The limits move in by half a view so that its edge, not its centre, stops at the box: a box
  // from 0 to 20 and a half height of 5 allow 5 to 15.
  return KeepWithin(y, minY + halfScreenHeightInWorldUnit, maxY - halfScreenHeightInWorldUnit);
}

void BoundedFollower::JumpTo(Vec2 target) {
  if (DEBUG) {
    Log("target=({}, {}) x={}..{} y={}..{} halfScreen=({}, {})", target.x, target.y, minX, maxX, minY, maxY,
        halfScreenWidthInWorldUnit, halfScreenHeightInWorldUnit);
  }
  // Keeps the camera's own z, since the target has only x and y.
  Object().SetPosition({target, Object().Position().z});
}

void CameraFollow::OnStart() { player = FindObjectWithTag(kPlayerTag); }

void CameraFollow::OnFixedStep() {
  if (!player) return;
  // In every step, because a window can change its shape.
  const Camera& camera = *Camera::Main();
  Measure(camera.ScreenToWorldPoint(Vec2(0)), camera.ScreenToWorldPoint(Display::Size()));

  const Vec3 at = player->Position();
  JumpTo(
      {KeepWithin(at.x, minX + halfScreenWidthInWorldUnit, maxX - halfScreenWidthInWorldUnit), ClampY(at.y)});
}

Vec3 LibCameraFollow::GetWorldPositionOnPlane(Vec2 screenPosition, float z) {
  const Ray ray = Camera::Main()->ScreenPointToRay(screenPosition);
  return Plane{.normal = kForward, .point = {0, 0, z}}.Hit(ray).value_or(ray.origin);
}

void LibCameraFollow::OnStart() {
  player = FindObject("Runner");
  if (player) {
    offsetX = Object().Position().x - player->Position().x;
    // A camera at y = 5 over a runner at y = 1 gets an offset of 2, and so settles at 3.
    offsetY = Object().Position().y - player->Position().y - kRunnerCameraDrop;
  }
  if (!bounds) bounds = FindObject(kBackgroundBoundsName);
  if (!goalObject) goalObject = FindObject("TerrainGoal");
  if (goalObject) goalWidth = goalObject->GetComponent<Collider2D>()->WorldBounds().size.x;
}

void LibCameraFollow::OnFixedStep() {
  if (!player) return;
  // Measured where the view meets the plane z = 0, because a perspective view widens with
  // distance.
  Measure(GetWorldPositionOnPlane(Vec2(0), 0), GetWorldPositionOnPlane(Display::Size(), 0));
  // The offsets are added after the limits, so it is the followed point that is limited and not
  // the camera's final position.
  JumpTo({TargetX() + offsetX, ClampY(player->Position().y) + offsetY});
}

float LibCameraFollow::TargetX() const {
  const float half = halfScreenWidthInWorldUnit;
  const float x = KeepWithin(player->Position().x, minX + half, maxX - (2 * half - offsetX));
  // With the goal at x = 50, a half width of 8 and a goal 2 wide, x stops at 50 - (12 - 2) = 40.
  return goalObject ? std::min(x, goalObject->Position().x - (kGoalLead * half - goalWidth)) : x;
}

void CameraController::OnStart() {
  if (!target) target = FindObject("Character");
}

void CameraController::OnFrame() {
  if (!target) return;
  const Vec3 goal{target->Position().x + kGlideLead, target->Position().y, kGlideZ};
  // Covers a share of the remaining way, so the glide slows as it arrives. The default speed of 2
  // gives 2 * 3 / 60 = 0.1 of it in a frame of 1/60 second.
  Object().SetPosition(Lerp(Object().Position(), goal, trackingSpeed * kGlideRate * Time::Delta()));
}

void FollowPlayer::OnStart() { player = FindObjectWithTag(kPlayerTag); }

void FollowPlayer::OnFrame() {
  if (player) Object().SetPosition(player->Position() + offset);
}

}  // namespace zorva
