#pragma once

#include <functional>

#include "platform/scene.h"

// A scene's own small events, where a class would be too much. Each lasts as long as its object.

namespace zorva::content {

using Cue = std::function<void()>;

/// On its first frame, after the components that were built before it.
void AtStart(SceneObject& object, Cue cue);
void EachFrame(SceneObject& object, Cue cue);
/// Soon after the first frame, and then at that interval of game time.
void Every(SceneObject& object, float seconds, Cue cue);
void AtEnd(SceneObject& object, Cue cue);

}  // namespace zorva::content
