#pragma once

#include <optional>
#include <string>

#include "content/theme/labels.h"

namespace zorva::theme {

/// What a button says: words, or an icon and words.
struct Caption {
  Caption(const char* words) : text(words) {}
  Caption(std::string words) : text(std::move(words)) {}
  Caption(Icon symbol, std::string words) : icon(symbol), text(std::move(words)) {}

  std::optional<Icon> icon;
  std::string text;
};

/// The one obvious thing to do on a screen. It takes the focus first.
Button& PrimaryButton(SceneObject& parent, std::string name, Caption caption);
Button& SecondaryButton(SceneObject& parent, std::string name, Caption caption);
/// Small words without a face, for what few will want.
Button& LinkButton(SceneObject& parent, std::string name, Caption caption);
/// A round button.
Button& IconButton(SceneObject& parent, std::string name, Icon icon);
/// A blank raised button; what is added to its object lies on its face.
Button& TileButton(SceneObject& parent, std::string name, Vec2 size, Color color, float radius = kRadius);
/// The same out of a template's own, still empty object.
Button& MakeTileButton(SceneObject& object, Vec2 size, Color color, float radius = kRadius);

/// Gives a control its focus ring, shaped like `around`.
void AddFocusRing(Selectable& control, SceneObject& around, float radius);
/// Plays the sound manager's click.
void PlayClick();
/// For a button whose handler plays a sound of its own.
Button& Silent(Button& button);

// The same, bound to a method of `owner` or to a function that lasts as long as `owner`.

template <class Owner, class Handler>
Button& OnClick(Button& button, Owner& owner, Handler handler) {
  button.onClick.Add(owner, std::move(handler));
  return button;
}

template <class Owner, class Handler>
Button& PrimaryButton(SceneObject& parent, std::string name, Caption caption, Owner& owner, Handler handler) {
  return OnClick(PrimaryButton(parent, std::move(name), std::move(caption)), owner, std::move(handler));
}

template <class Owner, class Handler>
Button& SecondaryButton(SceneObject& parent, std::string name, Caption caption, Owner& owner,
                        Handler handler) {
  return OnClick(SecondaryButton(parent, std::move(name), std::move(caption)), owner, std::move(handler));
}

template <class Owner, class Handler>
Button& LinkButton(SceneObject& parent, std::string name, Caption caption, Owner& owner, Handler handler) {
  return OnClick(LinkButton(parent, std::move(name), std::move(caption)), owner, std::move(handler));
}

template <class Owner, class Handler>
Button& IconButton(SceneObject& parent, std::string name, Icon icon, Owner& owner, Handler handler) {
  return OnClick(IconButton(parent, std::move(name), icon), owner, std::move(handler));
}

}  // namespace zorva::theme
