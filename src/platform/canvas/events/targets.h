#pragma once

// Which objects the pointer reaches, and how their handlers are told.

#include "platform/canvas/canvas.h"
#include "platform/scene/callbacks.h"

namespace zorva {

/// The canvases that may have input now, from the front to the back.
std::vector<Canvas*> ListeningCanvases();

/// The object that a press on `hit` goes to, whether or not it accepts input.
Ref<SceneObject> PressTarget(const Ref<SceneObject>& hit);
/// The object that a drag from `hit` goes to.
Ref<SceneObject> DragTarget(const Ref<SceneObject>& hit);
/// False when the object's control, or a group above it, is not interactable.
bool AcceptsInput(const SceneObject& object);
/// Whether the pointer gets through to the object, or to something below it, anywhere in its rectangle.
bool IsExposed(const SceneObject& object);

/// Calls every active, enabled handler of the object, each guarded.
template <class Param, class Argument>
void Tell(Ref<SceneObject> target, void (PointerHandler::*callback)(Param), const Argument& argument) {
  // The handle is a copy: a handler may add components, or destroy the object and whatever held the handle.
  for (size_t i = 0; target && i < target->Components().size(); ++i) {
    Component& component = *target->Components()[i];
    auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
    if (handler) Guarded(&component, [&] { (handler->*callback)(argument); });
  }
}

}  // namespace zorva
