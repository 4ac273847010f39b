#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "foundation/level.h"

namespace zorva::solver {

/// A file or folder of the source tree that the solver was built from.
std::filesystem::path SourcePath(std::string_view name);

/// A text file of the source tree with a line for each level: its name, a space and what is known of it.
class Ledger {
 public:
  /// A winning `Recording` for each level.
  static Ledger Solutions();
  /// A `Difficulty` for each level.
  static Ledger Difficulties();

  /// Empty for a level without a line.
  std::string_view Of(const Level& level) const;
  void Set(const Level& level, std::string entry);
  /// Writes the lines of these levels in their order, and drops all others.
  void Save(std::span<const Level> levels) const;

 private:
  Ledger(std::string_view file, std::string_view heading);

  std::filesystem::path file_;
  std::string_view heading_;
  std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace zorva::solver
