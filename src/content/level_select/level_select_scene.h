#pragma once

namespace zorva::content {

void LevelSelectScene();

}  // namespace zorva::content
