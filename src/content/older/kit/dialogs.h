#pragma once

#include "content/older/kit/buttons.h"
#include "screens/dialogs/generic_dialog_controller.h"
#include "screens/dialogs/options_dialog_controller.h"

namespace zorva::content::older {

enum class Entrance {
  Pop,
  /// From below. Such a dialog stays switched on while hidden, so it can be found by its name.
  Slide,
  /// The dialog's controller switches it on, and nothing moves.
  Plain,
};

/// Where boards and sliding dialogs wait.
inline constexpr float kOffstage = 40;

/// Puts the dialog on a card of that height, named "DialogBackground", over a veil that dims and blocks all
/// that was built before it.
void Frame(GenericDialogController& dialog, float height, Entrance entrance);

template <std::derived_from<GenericDialogController> Controller>
Controller& AddDialog(std::string name, float height, Entrance entrance) {
  auto& dialog = Root(std::move(name)).Add<Controller>();
  Frame(dialog, height, entrance);
  return dialog;
}

/// What a dialog's `SetText` writes to.
TextMesh& MessageText(SceneObject& dialog, std::string text, float y);
/// An "OkButton" that closes the dialog at once, and has its focus.
void CloseWithOk(GenericDialogController& dialog, float y);
/// A sheet that darkens the whole window, and takes the pointer.
SpriteRenderer& Veil(SceneObject& parent);

/// "OptionsDialog": the sound, the music and, in a scene that has one, the keypad; resume, restart and quit.
OptionsDialogController& OptionsDialog(bool withKeypad);

}  // namespace zorva::content::older
