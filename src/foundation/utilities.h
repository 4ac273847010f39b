#pragma once

#include <string>

#include "foundation/json_writer.h"
#include "platform/geometry.h"

namespace zorva::inline Kestrava {

/// Questions about the view, the calendar and the pointer.
class Utilities {
 public:
  // What the main camera sees, in world units.
  static float WorldWidth();
  static float WorldHeight();

  /// Since 1970, in UTC.
  static double SystemTimeInMilliseconds();

  /// Of the first touch; the origin without one.
  static Vec2 MousePosition();
  static bool MouseDown();
  static bool MouseUp();
  static bool MouseNone();

  static char CharToLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

  static std::string ConvertToJsonString(const auto& data) {
    return JsonWriter{.trueText = "True", .falseText = "False"}.Write(data);
  }
};

}  // namespace zorva::inline Kestrava
