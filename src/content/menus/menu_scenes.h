#pragma once

namespace zorva::content {

void FirstScene();
void LoadingScene();
void TitleScene();
/// The logo for a moment, then the title.
void SplashScene();

}  // namespace zorva::content
