#pragma once

namespace zorva::content {

/// The endless mode's top scores.
void StatScene();

// Small scenes for what the game's own screens don't use; they are opened by name.
void ShareScene();
void CaptureScene();
void GameServicesScene();

}  // namespace zorva::content
