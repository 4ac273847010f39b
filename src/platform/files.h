#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorva {

std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// Replaces the file whole or not at all, making its folder first.
[[nodiscard]] bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Where the game keeps what it writes.
class DataFolder {
 public:
  static const std::filesystem::path& Path();
  static void Set(std::filesystem::path folder);
  /// The game's place among the user's data.
  static std::filesystem::path Default();
};

/// The read-only files that ship with the game, named by their path below the assets folder.
class Resources {
 public:
  /// The file behind `name`; nothing when there is none or the name leads out of the assets folder.
  static std::optional<std::filesystem::path> Find(std::string_view name);
  /// The same, but a missing file is an `EngineError` that names it.
  static std::filesystem::path Require(std::string_view name);
  static std::optional<std::string> LoadText(std::string_view name);

  /// Lets go of the textures and sounds that only the platform's caches still hold.
  static void UnloadUnused();

  static const std::filesystem::path& Folder();
  static void SetFolder(std::filesystem::path folder);
  /// The assets of an installed game, or else those of the source tree that it was built from.
  static std::filesystem::path Locate();
};

}  // namespace zorva
