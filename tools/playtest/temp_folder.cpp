/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "playtest/temp_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace zorva {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = fs::temp_directory_path() / "zorva-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("can't make " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error code keeps remove_all from throwing out of the destructor.
  fs::remove_all(path_, ignored);
}

}  // namespace zorva
