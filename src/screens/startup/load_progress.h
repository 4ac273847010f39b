#pragma once

#include "platform/canvas/controls.h"

/// How the bars of the loading screens show a scene load.
namespace zorva::load_progress {

inline constexpr float kBarRange = 100;

/// From 0.1 to 1, because a load reports at most 0.9 before its scene takes over.
inline float Shown(const SceneLoad& load) { return load.progress + 0.1f; }

inline void PrepareBar(const Ref<Slider>& bar) {
  if (!bar) return;
  bar->minValue = 0;
  bar->maxValue = kBarRange;
}

inline void ShowOnBar(const Ref<Slider>& bar, const SceneLoad& load) {
  if (bar) bar->SetValue(Shown(load) * kBarRange);
}

}  // namespace zorva::load_progress
