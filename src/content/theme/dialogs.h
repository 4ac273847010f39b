#pragma once

#include <string>

#include "content/theme/layout.h"

namespace zorva::theme {

// A dialog is a panel as tall as its content, over a veil that dims and blocks all that was built before it.
// It moves whatever the time scale. An empty title leaves the heading out.

/// Starts switched off, and eases in each time it is switched on.
SceneObject& Dialog(SceneObject& parent, std::string name, std::string title);

/// Starts switched on but unseen. Its animator brings it in on "On" and takes it out on "Off".
SceneObject& OnOffDialog(SceneObject& parent, std::string name, std::string title);

/// The same, but it shows for as long as its animator's "Running" is set.
SceneObject& RunningDialog(SceneObject& parent, std::string name, std::string title);

// For several panels that take turns over one veil: they move as an `OnOffDialog` does, and the veil as a
// `RunningDialog`.
void ComeAndGoOnTriggers(SceneObject& panel);
SceneObject& RunningVeil(SceneObject& parent, std::string name);

/// Covers the whole window in one colour, the banner's strip and the sides included, and takes the pointer.
Image& Veil(SceneObject& parent, std::string name, Color color);

}  // namespace zorva::theme
