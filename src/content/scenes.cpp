#include "content/scenes.h"

#include "content/level/level_scene.h"
#include "platform/scene.h"
#include "screens/scene_names.h"

namespace zorva::content {

void RegisterScenes() {
  Scenes::Register({std::string(kFirstScene), PersistentServices});
  Scenes::Register({std::string(kLevelScene), LevelScene});
}

}  // namespace zorva::content
