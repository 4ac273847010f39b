#pragma once

#include <string>

#include "platform/graphics.h"
#include "screens/bars/bar_colors.h"

namespace zorva {

/// A bar in the world that is dragged by its child "Thumb" and broadcasts its value. The object's origin is
/// the bar's left end, and its 3D collider is as wide as the bar.
class SliderBar : public Component, public BarColors {
 public:
  float maxValue = 100;
  float value = -9.9999e8f;
  /// When set, this state of the object's animator shows the value, and the child "Bar" is left alone.
  std::string animationName;
  std::string messageToSend = "OnSliderValueChanged";
  bool isInteractable = true;

  virtual void SetValue(float newValue);
  /// Only stores it; the bar shows it at its next update.
  virtual void SetMaxValue(float newMaxValue) { maxValue = newMaxValue; }
  virtual void UpdateBar();

  float GetMaxValue() const { return maxValue; }
  float GetNormalizedValue() const { return maxValue != 0 ? value / maxValue : 0; }
  int GetPercentValue() const { return maxValue != 0 ? RoundToInt(100.0 * value / maxValue) : 0; }

 protected:
  void OnCreate() override;
  void OnStart() override { UpdateBar(); }
  void OnFrame() override;

 private:
  Ref<Camera> FindCamera() const;
  bool GrabsThumb() const;
  void FollowPointer();
  void ShowByAnimation();
  float WorldWidth() const;

  Ref<SpriteRenderer> bar;
  Vec2 scalingFactor{1};
  Ref<SceneObject> thumb;
  bool isDragged = false;
  Ref<Camera> cam;
};

/// A bar that only shows its value.
class ProgressBar : public SliderBar {
  void OnFrame() override {}
};

/// A bar that shows its value as the fill of the canvas image on its object.
class CanvasProgressBar : public SliderBar {
 public:
  float minFillAmount = 0;
  float maxFillAmount = 1;
  float previousValue = -9999;
  bool shouldUseTween = true;

  void UpdateBar() override;

 private:
  void OnAnimationUpdated(float fill);
  /// Nothing follows the tween.
  void onAnimationCompleteCallBack() {}
};

}  // namespace zorva
