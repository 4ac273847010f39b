/*
 * Unfreezes a piece when it enters the trigger box; its body turns dynamic at the piece's next
 * physics step. Each resize event refits the box to the screen's safe area.
 */
#include "tower/play/gravity_activator.h"

#include "platform/device.h"
#include "platform/graphics/camera.h"
#include "platform/log.h"
#include "screens/fitting/custom_aspect_ratio_switcher.h"
#include "tower/play/piece_script.h"

namespace zorva {

GravityActivator::GravityActivator() {
  Listen(kOnCustomAspectRatioSwitcherResizeEvent, &GravityActivator::OnCustomAspectRatioSwitcherResizeEvent);
}

void GravityActivator::OnZoneEntered(Collider2D& other) {
  if (const auto piece = other.GetComponent<PieceScript>()) piece->isKinematic = false;
}

void GravityActivator::OnCustomAspectRatioSwitcherResizeEvent(const Ref<SceneObject>&) {
  Log("GravityActivator::OnCustomAspectRatioSwitcherResizeEvent");
  const Camera& camera = *Camera::Main();
  const Rect safeArea = Display::SafeArea();
  const float bottom = camera.ScreenToWorldPoint(safeArea.min).y;
  const float top = camera.ScreenToWorldPoint(safeArea.Max()).y;
  // If the safe area spans -10 to 10, the box is 10 high and centred on -5. Its width stays, and
  // its own offset is taken off the object's position.
  const float height = (top - bottom) / 2;

  BoxCollider2D& box = *GetComponent<BoxCollider2D>();
  box.SetSize({box.Size().x, height});
  Object().SetY(bottom + height / 2 - box.Offset().y);
}

}  // namespace zorva
