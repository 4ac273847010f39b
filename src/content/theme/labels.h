#pragma once

#include <string>

#include "content/art.h"
#include "content/theme/layout.h"

namespace zorva::theme {

using art::Icon;

// Texts follow their content, also when it changes: in a row they are one line as wide as the words, and
// anywhere else they wrap at the container's width.

Text& Heading(SceneObject& parent, std::string text, Color color = kInk);
Text& Body(SceneObject& parent, std::string text, Color color = kInk);
/// Small print and longer explanations.
Text& Note(SceneObject& parent, std::string text, Color color = kSlate);
/// One line in a box of its own, set smaller where it would not fit.
Text& Line(SceneObject& parent, std::string text, Vec2 box, float size = kTextBody, Color color = kInk);

/// An icon and its words.
Text& Label(SceneObject& parent, Icon icon, std::string text, Color color = kInk, float size = kTextBody);
/// Light words on a dark pill, which read well on any sky.
Text& Badge(SceneObject& parent, std::string text, float size = kTextBody);
Text& Badge(SceneObject& parent, Icon icon, std::string text, float size = kTextBody);
/// A line of a table: an icon and a caption on the left, and on the right the value, which is returned.
Text& Stat(SceneObject& parent, Icon icon, std::string caption, std::string value = "");

Image& Symbol(SceneObject& parent, Icon icon, float size, Color color = kInk);
/// In its own proportions, as large as fits in `size`.
Image& Picture(SceneObject& parent, std::string name, Sprite sprite, Vec2 size);

inline Text& LeftAligned(Text& text) {
  text.style.horizontal = Align::Start;
  return text;
}

}  // namespace zorva::theme
