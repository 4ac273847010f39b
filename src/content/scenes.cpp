#include "content/scenes.h"

#include "platform/scene.h"

namespace zorva::content {

void RegisterScenes() { Scenes::Register({std::string(kFirstScene), PersistentServices}); }

}  // namespace zorva::content
