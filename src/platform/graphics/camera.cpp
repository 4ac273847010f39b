/*
 * Maps between screen pixels and the world, and captures what cameras see. Both directions of the
 * mapping share the scale from `PixelsPerUnit`, so a change to one has to be matched in the other.
 * A camera is on the stage from its activation to its deactivation, and `Main` and `All` look for
 * it there.
 */
#include "platform/graphics/camera.h"

#include "platform/device.h"
#include "platform/graphics/draw/stage.h"
#include "platform/graphics/rendering.h"

namespace zorva {
namespace {

constexpr float kTiny = 1e-6f;

Vec2 ScreenCenter() { return Vec2(Display::Size()) / 2.0f; }

/// Screen pixels to a world unit; with perspective, at a distance of 1.
float PixelsPerUnit(const Camera& camera) {
  const float halfHeight =
      camera.orthographic ? camera.orthographicSize : std::tan(glm::radians(camera.fieldOfView / 2));
  // On a screen 600 pixels high, an orthographic size of 5 gives 300 / 5 = 60 pixels to a unit.
  // The lower bound avoids dividing by zero.
  return ScreenCenter().y / std::max(halfHeight, kTiny);
}

}  // namespace

Ref<Camera> Camera::Main() { return Stage::Current().CameraTagged(kMainTag); }

std::vector<Ref<Camera>> Camera::All() { return Stage::Current().Cameras(); }

Vec3 Camera::ScreenToWorldPoint(Vec2 screenPoint, float distance) const {
  const Vec2 offset = (screenPoint - ScreenCenter()) / PixelsPerUnit(*this) * (orthographic ? 1 : distance);
  return Object().Position() + Object().Rotation() * Vec3(offset, distance);
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
  const glm::vec4 point = WorldToScreen() * glm::vec4(worldPoint, 1);
  // A point level with a perspective camera has w = 0 and no place on the screen, so it gets the
  // centre. z stays undivided, as it is the distance.
  return {std::abs(point.w) < kTiny ? ScreenCenter() : Vec2(point) / point.w, point.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 worldPoint) const {
  return WorldToScreenPoint(worldPoint) / Vec3(Display::Size(), 1);
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
  const Vec3 direction = orthographic ? Object().Forward()
                                      : Normalized(ScreenToWorldPoint(screenPoint, 1) - Object().Position());
  return {ScreenToWorldPoint(screenPoint, nearClip), direction};
}

Mat4 Camera::WorldToScreen() const {
  // The translation applies first, then the inverse rotation.
  const Mat4 view = glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
  Mat4 projection = glm::scale(Mat4(1), Vec3(Vec2(PixelsPerUnit(*this)), 1));
  if (orthographic) {
    projection[3] = glm::vec4(ScreenCenter(), 0, 1);
  } else {
    // Puts the depth into w and adds the centre times the depth, so dividing by w leaves the
    // centre as a plain offset.
    projection[2] = glm::vec4(ScreenCenter(), 1, 1);
    projection[3] = glm::vec4(0);
  }
  return projection * view;
}

Bitmap Camera::Render() const { return Rendering::Capture(Stage::Current().Record(*this)); }

void Camera::OnActivated() { Stage::Current().Add(*this); }
void Camera::OnDeactivated() { Stage::Current().Remove(*this); }

Bitmap ReadScreen(const Rect& area) {
  const Bitmap screen = Rendering::Capture(Stage::Current().Record());
  const auto pixelAt = [&](Vec2 point) {
    // The limit is the size itself, not the last pixel, because the upper corner is exclusive.
    // Edges from 10.4 to 15.6 become 10 to 16, which is 6 pixels.
    return glm::clamp(Vec2i(RoundToInt(point.x), RoundToInt(point.y)), Vec2i(0), screen.size);
  };
  const Vec2i corner = pixelAt(area.min);
  Bitmap cut = Bitmap::Filled(pixelAt(area.Max()) - corner, {});
  for (int y = 0; y < cut.size.y; ++y) {
    for (int x = 0; x < cut.size.x; ++x) cut.At(x, y) = screen.At(corner.x + x, corner.y + y);
  }
  return cut;
}

}  // namespace zorva
