#include "content/scenes.h"
#include "platform/scene.h"

namespace zorva::content {
namespace {

bool& servicesExist = PerRun(false);

}  // namespace

void PersistentServices() {
  if (std::exchange(servicesExist, true)) return;
}

}  // namespace zorva::content
