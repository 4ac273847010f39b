#pragma once

namespace zorva::content {

/// Creates the online services' objects that outlive scene loads.
void OnlineServices();

/// The top scores, and the small scenes of sharing, capturing and the game service.
void RegisterServiceScenes();

}  // namespace zorva::content
