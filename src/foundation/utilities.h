#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json_writer.h"
#include "platform/geometry.h"

namespace zorva {
class WordBoard;
}

namespace zorva::inline Kestrava {

/// Questions about the view, the calendar and the pointer, and the word game's stored boards.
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

  // Defined with the word game, in legacy/wordgame/board_file.cpp.

  /// None when there is no such resource, or one that is no board.
  static std::shared_ptr<WordBoard> LoadWordBoard(std::string_view directoryInResources,
                                                  std::string_view boardId);
  /// Deliberately inert: it only logs that the game can't.
  static void SaveWordBoard(const WordBoard& board, std::string_view directoryInResources);
  static std::string FormatBoardId(std::string_view category, int index);
  /// Below "Resources" in the data folder; nothing for names that lead out of it.
  static std::optional<std::string> GetBoardFileFullPath(std::string_view directory,
                                                         std::string_view boardId);
  static std::optional<std::string> GetBoardFileDirectoryFullPath(std::string_view directory);
  /// Begins and ends with "/".
  static std::string FormatResourceDirectory(std::string_view directory);
};

}  // namespace zorva::inline Kestrava
