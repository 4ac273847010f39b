#pragma once

#include <string>

#include "content/theme.h"
#include "platform/audio.h"
#include "platform/graphics/particle_system.h"

/// What the sample scenes share.
namespace zorva::content::samples {

/// A picture of assets/art/samples, such as "shooter/ship".
Sprite Art(std::string_view name);

/// A screen with a home button in its top left corner. Escape leads to the title too.
SceneObject& SampleScreen();
/// A way to the title for a dialog of that screen.
Button& HomeButton(SceneObject& dialog);
/// For a control that shows during play, when the arrows belong to the game.
template <class Control>
Control& PointerOnly(Control& control) {
  control.focusable = false;
  return control;
}
/// Says how to play, for the first seconds.
Text& Hint(SceneObject& screen, std::string text);
/// A toggle of the group on `parent` or above it, tinted while it is on. Its content is the caller's to add.
Toggle& Choice(SceneObject& parent, std::string name, Vec2 size);

/// A source that is as loud as the player wants effects to be, times `volume`.
AudioSource& Voice(SceneObject& object, AudioClip clip, float volume = 1);
/// One burst of particles when the object appears.
ParticleSystem& Burst(SceneObject& object, Sprite sprite, int count);

}  // namespace zorva::content::samples
