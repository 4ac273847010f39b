/*
 * Sets a slider once at start, without notifying its listeners, so that showing the volume does
 * not count as changing it.
 */
#include "screens/menus/canvas_volume_slider.h"

#include "platform/canvas/controls.h"
#include "screens/menu_sounds.h"

namespace zorva {

void CanvasVolumeSlider::OnStart() {
  const auto slider = GetComponent<Slider>();
  if (!slider || audioSourceHolderName.empty()) return;
  // A name that matches nothing leaves the slider at its own value.
  if (audioSourceHolderName == "music") {
    slider->SetValueWithoutNotify(menu_sounds::MusicVolume());
  } else if (audioSourceHolderName == "sound" || FindObject(audioSourceHolderName)) {
    slider->SetValueWithoutNotify(menu_sounds::SoundVolume());
  }
}

}  // namespace zorva
