#pragma once

#include <string_view>

#include "platform/color.h"
#include "platform/scene.h"

namespace zorva {

/// Diagnostics that one switch can silence. The platform has no debug view, so lines are written to the log.
class Debug2 {
 public:
  static inline auto& isDebugBuild = PerRun(true);

  static void Log(std::string_view message);
  // With a context, the object's path follows the message.
  static void Log(std::string_view message, const Ref<SceneObject>& context);
  static void LogWarning(std::string_view message, const Ref<SceneObject>& context = nullptr);
  static void LogError(std::string_view message, const Ref<SceneObject>& context = nullptr);

  static void DrawLine(Vec3 start, Vec3 end, Color color = kWhite, float duration = 0, bool depthTest = true);
  static void DrawRay(Vec3 start, Vec3 dir, Color color, float duration, bool depthTest) {
    DrawLine(start, start + dir, color, duration, depthTest);
  }
};

}  // namespace zorva
