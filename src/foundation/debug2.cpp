/*
 * Passes messages to the platform's log while `isDebugBuild` is set, and drops them otherwise. A
 * context object adds its path in brackets after the message.
 */
#include "foundation/debug2.h"

namespace zorva {
namespace {

std::string Where(const Ref<SceneObject>& context) {
  return context ? fmt::format(" ({})", context->Path()) : std::string();
}

}  // namespace

void Debug2::Log(std::string_view message) {
  // Only this overload writes the prefix; passing an empty context instead logs the bare message.
  if (isDebugBuild) zorva::Log("MYLOG:{}", message);
}

void Debug2::Log(std::string_view message, const Ref<SceneObject>& context) {
  if (isDebugBuild) zorva::Log("{}{}", message, Where(context));
}

void Debug2::LogWarning(std::string_view message, const Ref<SceneObject>& context) {
  if (isDebugBuild) zorva::LogWarning("{}{}", message, Where(context));
}

void Debug2::LogError(std::string_view message, const Ref<SceneObject>& context) {
  if (isDebugBuild) zorva::LogError("{}{}", message, Where(context));
}

// Colour, duration and depth test have no effect on the logged line.
void Debug2::DrawLine(Vec3 start, Vec3 end, Color /*color*/, float /*duration*/, bool /*depthTest*/) {
  if (!isDebugBuild) return;
  zorva::Log("Line from ({}, {}, {}) to ({}, {}, {})", start.x, start.y, start.z, end.x, end.y, end.z);
}

}  // namespace zorva
