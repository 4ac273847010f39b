/*
 * Finds what lies under a screen point, and who handles it. The hit test goes through the canvases
 * from the front, and within each tries later children before earlier ones and children before
 * their parent. From the graphic that is hit, presses and drags climb to the nearest object with a
 * fitting handler. Whether an object can be reached is answered by running the same hit test at
 * sample points of its visible rectangle, so covers, clips and groups count for the keys as they
 * do for the pointer.
 */
#include "platform/canvas/events/targets.h"

#include "platform/canvas/controls.h"
#include "platform/canvas/inherited.h"
#include "platform/device.h"

namespace zorva {
namespace {

/// Where along each side a partly covered rectangle is tried, the middle first.
constexpr float kProbeShares[] = {0.5f, 0.15f, 0.85f};

bool HasArea(const Rect& rect) { return rect.size.x > 0 && rect.size.y > 0; }

bool TakesPointer(const SceneObject& object) {
  const auto* graphic = Working<Graphic>(object);
  return graphic && graphic->raycastTarget;
}

// The point is tested in the object's own space, so a rotated rectangle is hit within its true
// outline and not in the whole of its screen bounds.
bool Covers(const SceneObject& object, Vec2 point) {
  const auto* rect = object.As<RectTransform>();
  return rect && HasArea(rect->ScreenRect()) &&
         rect->LocalRect().Contains(Vec2(object.ToLocal(Vec3(point, object.Position().z))));
}

SceneObject* FrontmostAt(SceneObject& object, const Inherited& inherited, Vec2 point) {
  if (!inherited.shown || !inherited.blocksRaycasts) return nullptr;
  // Only the clip rules out a whole branch. A child that reaches beyond its parent's rectangle can
  // still be hit.
  if (!HasArea(inherited.clip) || !inherited.clip.Contains(point)) return nullptr;

  const std::vector<SceneObject*>& children = object.ChildList();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!(*child)->IsActive() || IsSortedApart(**child)) continue;
    if (SceneObject* hit = FrontmostAt(**child, inherited.Into(**child), point)) return hit;
  }
  // A graphic that is no raycast target lets the point through to what lies behind it.
  return TakesPointer(object) && Covers(object, point) ? &object : nullptr;
}

bool HasHandler(const SceneObject& object, bool (PointerHandler::*takes)() const) {
  return std::ranges::any_of(object.Components(), [takes](const auto& component) {
    const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
    return handler && component->IsActiveAndEnabled() && (handler->*takes)();
  });
}

/// A point in the visible part of the object's rectangle at which `isWanted` accepts what is hit.
template <class Predicate>
std::optional<Vec2> Probe(const SceneObject& object, Predicate isWanted) {
  const auto* rect = object.As<RectTransform>();
  // Sampling is limited to what the clip leaves, or a half scrolled object would be tried where it
  // does not show. A visible area of 200 by 100 at the origin is tried at (100, 50), (30, 50),
  // (170, 50) and then along two more rows, until a point fits.
  const Rect area = rect ? rect->ScreenRect().Intersection(Inherited::At(object).clip) : Rect{};
  if (!HasArea(area)) return std::nullopt;

  for (const float y : kProbeShares) {
    for (const float x : kProbeShares) {
      const Vec2 point = area.min + area.size * Vec2(x, y);
      const Ref<SceneObject> hit = EventSystem::HitTest(point);
      if (hit && isWanted(*hit)) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<Canvas*> ListeningCanvases() {
  std::vector<Canvas*> canvases = Canvas::FrontToBack();
  // The hit test and the focus search both start from this list, so while the device is covered
  // neither reaches a canvas outside the overlay layer.
  if (Device::IsCovered()) {
    std::erase_if(canvases, [](const Canvas* canvas) { return canvas->Object().layer != kOverlayLayer; });
  }
  return canvases;
}

Ref<SceneObject> PressTarget(const Ref<SceneObject>& hit) {
  Ref<SceneObject> object = hit;
  while (object && !HasHandler(*object, &PointerHandler::TakesPresses)) object = object->Parent();
  return object;
}

Ref<SceneObject> DragTarget(const Ref<SceneObject>& hit) {
  Ref<SceneObject> object = hit;
  while (object && !(HasHandler(*object, &PointerHandler::TakesDrags) && AcceptsInput(*object))) {
    object = object->Parent();
  }
  return object;
}

bool AcceptsInput(const SceneObject& object) {
  const auto* control = Working<Selectable>(object);
  // An object without a working control is judged by the groups above it alone.
  return (!control || control->interactable) && Inherited::At(object).interactable;
}

bool IsExposed(const SceneObject& object) {
  return Probe(object, [&](const SceneObject& hit) { return hit.IsWithin(object); }).has_value();
}

Ref<SceneObject> EventSystem::HitTest(Vec2 screenPoint) {
  for (Canvas* canvas : ListeningCanvases()) {
    SceneObject& root = canvas->Object();
    if (SceneObject* hit = FrontmostAt(root, Inherited::At(root), screenPoint)) return hit;
  }
  return nullptr;
}

std::optional<Vec2> EventSystem::ReachablePoint(const SceneObject& object) {
  if (!HasHandler(object, &PointerHandler::TakesPresses) || !AcceptsInput(object)) return std::nullopt;

  // The handler often sits above the graphics that take the pointer, so a hit on any of them
  // counts if its press climbs to this object. Points over a nested control do not count, as that
  // takes the press itself.
  const auto leadsHere = [&](SceneObject& hit) { return PressTarget(hit).Get() == &object; };
  for (const Ref<Graphic>& graphic : object.GetComponentsInChildren<Graphic>()) {
    if (!graphic->raycastTarget) continue;
    if (const auto point = Probe(graphic->Object(), leadsHere)) return point;
  }
  return std::nullopt;
}

}  // namespace zorva
