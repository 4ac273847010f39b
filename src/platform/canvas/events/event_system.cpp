/*
 * Passes focus and drag settings on to the run's navigator and router. Dispatch fits the canvases
 * first, then lets the keys act before the pointer in the same frame.
 */
#include "platform/canvas/canvas.h"
#include "platform/canvas/events/focus_navigator.h"
#include "platform/canvas/events/pointer_router.h"

namespace zorva {

void EventSystem::SetDragThreshold(int pixels) { RunState<PointerRouter>().dragThreshold = pixels; }

Ref<Selectable> EventSystem::Focused() { return RunState<FocusNavigator>().Focused(); }
void EventSystem::Focus(const Ref<Selectable>& control) { RunState<FocusNavigator>().Choose(control); }

void EventSystem::Dispatch() {
  Canvas::FitAll();
  RunState<FocusNavigator>().Update();
  RunState<PointerRouter>().Update();
}

}  // namespace zorva
