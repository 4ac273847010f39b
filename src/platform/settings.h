#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorva {

/// The app's configuration: JSON files laid over each other, read by dotted paths such as
/// "checksum.alphabet". The defaults are in assets/settings.json.
class Settings {
 public:
  static constexpr std::string_view kDefaultsFile = "settings.json";

  static std::string GetString(std::string_view path, std::string_view fallback = {});
  /// The texts of an array.
  static std::vector<std::string> GetStrings(std::string_view path);
  static int GetInt(std::string_view path, int fallback = 0);

  /// Overrides the members that the file names. Throws an `EngineError` naming a file that can't be used.
  static void Load(const std::filesystem::path& file);
  static void SetString(std::string_view path, std::string_view value);
};

}  // namespace zorva
