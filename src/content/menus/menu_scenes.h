#pragma once

namespace zorva::content {

void FirstScene();
void LoadingScene();
void TitleScene();

}  // namespace zorva::content
