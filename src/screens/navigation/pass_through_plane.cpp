/*
 * Turns the pointer's screen position into a world point on a plane, with the main camera as the
 * default.
 */
#include "screens/navigation/pass_through_plane.h"

#include "platform/input.h"

namespace zorva {

Vec3 PointerOnPlane(const Ref<Camera>& camera, const Plane& plane) {
  if (!camera) return Vec3(0);
  return plane.Hit(camera->ScreenPointToRay(Input::PointerPosition())).value_or(Vec3(0));
}

void PassThroughPlane::OnCreate() {
  if (!customCamera) customCamera = Camera::Main();
}

}  // namespace zorva
