#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "tower/level/level_data.h"

// The text form of a level, which assets/levels/README.md describes.

namespace zorva {

/// Any wider, and a block would overhang the base.
inline constexpr int kMaxBlockColumns = 7;
/// Any taller, and a piece that gravity has taken hold of could reach down into the destroy zone.
inline constexpr int kMaxPieceRows = 12;

/// Says "file:line: fault", or "file: fault" when no one line is to blame.
class LevelFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws a `LevelFileError` at the first fault; `fileName` serves only for its text.
LevelData ParseLevel(std::string_view text, std::string_view fileName);

/// Reads levels/<resourceName>.level from the assets. A missing or faulty file is logged and gives none.
std::shared_ptr<const LevelData> LoadLevel(std::string_view resourceName);

}  // namespace zorva
