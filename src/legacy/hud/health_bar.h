#pragma once

#include <string_view>

#include "platform/scene.h"
#include "screens/bars/bar_colors.h"

namespace zorva {

/// Shows a value against its default by the length and the colour of its child "Bar".
class HealthBar : public Component, public BarColors {
 public:
  float defaultValue = 100;
  /// Until it is set, the bar shows as empty.
  float value = -999'989'888;

  virtual void SetValue(int newValue);
  /// Only stores it; the bar shows it at its next update.
  virtual void SetDefaultValue(int newDefault) { defaultValue = float(newDefault); }
  virtual void UpdateBar();

  float GetDefaultValue() const { return defaultValue; }
  int GetPercentValue() const { return defaultValue != 0 ? RoundToInt(100.0 * value / defaultValue) : 0; }

 protected:
  void OnCreate() override;

 private:
  Ref<SpriteRenderer> bar;
  Vec3 scalingFactor{1};
};

/// A bar that also accepts a text.
class HealthTextBar : public HealthBar {
 public:
  using HealthBar::SetValue;
  void SetValue(std::string_view /*text*/) {}  ///< Deliberately inert.
};

}  // namespace zorva
