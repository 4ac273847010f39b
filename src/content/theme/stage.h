#pragma once

#include <string>

#include "content/art.h"
#include "content/theme/layout.h"

namespace zorva::theme {

/// "Main Camera", looking at the origin from the front and seeing `halfHeight` units above and below it.
Camera& MainCamera(float halfHeight = 8);

/// Fills the window behind everything that the camera draws, with lights drifting over it.
Image& Sky(Camera& camera, art::Sky sky);

/// A canvas scaled like every screen, on which things are placed against the edges of the window itself.
SceneObject& FullCanvas(std::string name, int sortingOrder = 0);

/// Sends what is added to `parent`, which spans the window, to a centred page: of the reference width, within
/// the safe area and below the banner. Returns `parent`.
SceneObject& Paged(SceneObject& parent);

/// A canvas whose content goes on such a page. A higher `sortingOrder` lies in front.
SceneObject& Screen(std::string name = "Canvas", int sortingOrder = 0);

}  // namespace zorva::theme
