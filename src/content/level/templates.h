#pragma once

#include "content/skins.h"
#include "platform/scene.h"
#include "tower/level/level_data.h"

// The things that a level is built of.

namespace zorva::content {

/// Hangs down from its position. Each piece weighs, and so scores, one for each of its cells.
Template BlockTemplate(const BlockLayout& layout, const LevelColorsData& colors);
Template PlayerTemplate(art::Skin skin = {});
/// Its position is the middle of its top edge.
Template BaseTemplate();
/// What is left of a tapped piece.
Template BurstTemplate();

}  // namespace zorva::content
