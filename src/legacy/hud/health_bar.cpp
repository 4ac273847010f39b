/*
 * Turns a value into a fraction of the default, 25 of 100 giving 0.25, and hands it on with the x
 * scale that the child had at creation.
 */
#include "legacy/hud/health_bar.h"

#include "foundation/child_component.h"
#include "legacy/screen_helpers.h"

namespace zorva {

void HealthBar::OnCreate() {
  bar = ComponentOfChild<SpriteRenderer>(Object(), "Bar");
  if (bar) scalingFactor = bar->Object().LocalScale();
}

void HealthBar::SetValue(int newValue) {
  value = float(newValue);
  UpdateBar();
}

void HealthBar::UpdateBar() {
  value = std::max(value, 0.0f);
  if (defaultValue > 0 && bar) ShowOn(*bar, value / defaultValue, scalingFactor.x);
}

}  // namespace zorva
