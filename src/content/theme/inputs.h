#pragma once

#include <string>

#include "content/theme/labels.h"

namespace zorva::theme {

/// A line with its words on the left and a switch on the right. Its object is named by the words.
Toggle& Switch(SceneObject& parent, std::string label);
/// A line with an icon on the left and a slider from 0 to 1 beside it.
Slider& SliderRow(SceneObject& parent, std::string name, Icon icon);
/// Shows the `fillAmount` of the image that is returned.
Image& ProgressBar(SceneObject& parent, std::string name, Color color = kTeal);

template <class Owner, class Handler>
Toggle& Switch(SceneObject& parent, std::string label, Owner& owner, Handler handler) {
  Toggle& toggle = Switch(parent, std::move(label));
  toggle.onValueChanged.Add(owner, std::move(handler));
  return toggle;
}

template <class Owner, class Handler>
Slider& SliderRow(SceneObject& parent, std::string name, Icon icon, Owner& owner, Handler handler) {
  Slider& slider = SliderRow(parent, std::move(name), icon);
  slider.onValueChanged.Add(owner, std::move(handler));
  return slider;
}

}  // namespace zorva::theme
