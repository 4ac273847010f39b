#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zorva {

/// The player's key-value store. Reads and writes go to memory; what changed in a frame reaches the file
/// as one transaction at the frame's end. A key of another type than the one asked for reads as absent.
class Store {
 public:
  using Value = std::variant<int, float, std::string>;

  /// In the data folder.
  static constexpr std::string_view kFileName = "progress.db";

  static int GetInt(std::string_view key, int fallback = 0);
  /// A stored value that is not finite reads as absent.
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static std::optional<Value> Get(std::string_view key);
  static bool HasKey(std::string_view key);
  static std::vector<std::string> Keys();
  static void DeleteAll();

  /// Asks that this frame's commit be flushed to the disk itself. It never splits the frame's transaction.
  static void Save();

  /// Loads the file, making it when absent. A damaged file is moved aside, and without a usable one the
  /// store lives in memory; either gives one warning.
  static void Open(const std::filesystem::path& file);
  /// Writes what changed since the last commit. After a failure the changes wait for a later one.
  static void Commit();
  static bool HasFile();
};

}  // namespace zorva
