#include "legacy/hud/health_bar.h"

#include "legacy/screen_helpers.h"

namespace zorva {

void HealthBar::OnCreate() {
  bar = legacy::ComponentOf<SpriteRenderer>(Object().FindChild("Bar"));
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
