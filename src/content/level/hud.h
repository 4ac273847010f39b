#pragma once

#include "tower/hud/level_gui_manager.h"

namespace zorva::content {

/// All that lies over a level: its bars, the hint, the panels and the overlay.
void Hud();
/// Names a badge and puts it in that place down the left edge, where the tower never stands.
Text& Readout(Text& badge, std::string name, int place);

// The panels that end a level, in outcome_panels.cpp. Each is added to `screen` and made known to `hud`.
void LoseScreen(SceneObject& screen, LevelGuiManager& hud);
/// The two offers to skip a level, which lie over the lose screen, and the reward.
void SkipPanels(SceneObject& screen, LevelGuiManager& hud);
void LevelResults(SceneObject& screen, LevelGuiManager& hud);
void EndlessResults(SceneObject& screen, LevelGuiManager& hud);
void BrokenLevelNotice(SceneObject& screen, LevelGuiManager& hud);
void Confetti(SceneObject& screen, LevelGuiManager& hud);

}  // namespace zorva::content
