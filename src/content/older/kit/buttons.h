#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "content/older/kit/scenery.h"
#include "platform/animator.h"
#include "screens/buttons/rubber_button.h"
#include "screens/section_controller.h"

namespace zorva::content::older {

inline constexpr float kButtonHeight = theme::kButtonHeight * kCanvasUnit;
inline constexpr float kButtonWidth = 8;
/// From one button of a column to the next.
inline constexpr float kButtonPitch = 1.75f;
/// How much of a round button its icon takes.
inline constexpr float kRoundIconShare = 0.56f;

/// The look of a collider button.
struct Face {
  Vec2 size{kButtonWidth, kButtonHeight};
  Color color = kPaper;
  float radius = kCorner;
  std::optional<Icon> icon;
  std::string text;
};

/// A squash that springs back, played on the trigger "Pressed" of an animated button.
AnimatorControllerPtr PressAnimation();

/// The one obvious thing to do.
Face Primary(std::string text, std::optional<Icon> icon = {}, float width = kButtonWidth);
/// For a button on a card.
Face Secondary(std::string text, std::optional<Icon> icon = {}, float width = kButtonWidth);
Face Round(Icon icon, Color color = kPaper);
/// A blank face, for the caller to fill.
Face Tile(Vec2 size, Color color = kPaper);

/// Gives the button's object its collider, face, focus ring and pressed look.
void Dress(GenericButton& button, const Face& face);

/// A button of any kind. It reports to the nearest receiver above it, or else to the scene's screen.
template <std::derived_from<GenericButton> Kind = RubberButton>
Kind& AddButton(SceneObject& parent, std::string name, Vec2 at, const Face& face) {
  auto& button = Group(parent, std::move(name), at).Add<Kind>();
  Dress(button, face);
  return button;
}

/// A button for a job that its receiver knows nothing of.
GenericButton& ActionButton(SceneObject& parent, std::string name, Vec2 at, const Face& face,
                            std::function<void()> action);
/// One that leaves for a scene, by way of the loading scene.
GenericButton& LinkTo(std::string_view scene, SceneObject& parent, std::string name, Vec2 at,
                      const Face& face);
/// A message in front of the whole screen, switched off until something shows it, that goes away when tapped.
SceneObject& Notice(std::string name, Vec2 at, const Face& face);

}  // namespace zorva::content::older
