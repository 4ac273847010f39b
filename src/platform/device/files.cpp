/*
 * Reads and writes whole files, and settles which folders hold the game's data and its assets.
 * Both folders are kept per run and have to be set before names are looked up below them. Asset
 * lookups all go through `Resources::Find`, which refuses a name before it touches the disk. File
 * system errors come back as an empty or false result, and only `Require` turns a missing asset
 * into an exception.
 */
#include "platform/files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/audio/audio_system.h"
#include "platform/error.h"
#include "platform/graphics/sprite.h"
#include "platform/per_run.h"

namespace zorva {
namespace {

namespace fs = std::filesystem;

fs::path& dataFolder = PerRun<fs::path>();
fs::path& assetsFolder = PerRun<fs::path>();

bool StaysInside(std::string_view name) {
  const fs::path path(name);
  // An absolute name would replace the assets folder when joined to it, and the system would cut a
  // name at a zero byte. Only a whole `..` component is refused, so `a..b` passes.
  return path.is_relative() && name.find('\0') == std::string_view::npos &&
         std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  std::ifstream stream(file, std::ios::binary);
  // Linux lets a directory be opened for reading and fails only at the read, so it is ruled out
  // here.
  if (!stream || fs::is_directory(file, error)) return std::nullopt;
  try {
    return std::string(std::istreambuf_iterator<char>(stream), {});
  } catch (const std::ios::failure&) {
    return std::nullopt;
  }
}

bool WriteFile(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  // The draft lies beside the target, because a rename can replace a file in one step only within
  // one file system. The process id keeps two running copies from sharing a draft.
  const fs::path draft = fmt::format("{}.{}.part", file.string(), getpid());
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), std::streamsize(bytes.size()));
  // Closing flushes what is buffered, so a full disk shows in the stream's state before the
  // rename.
  stream.close();
  if (stream) fs::rename(draft, file, error);
  if (stream && !error) return true;
  fs::remove(draft, error);
  return false;
}

const fs::path& DataFolder::Path() { return dataFolder; }

void DataFolder::Set(fs::path folder) { dataFolder = std::move(folder); }

fs::path DataFolder::Default() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An unset, empty or relative value is passed over, as the XDG convention asks.
  if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "zorva";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/zorva";
}

std::optional<fs::path> Resources::Find(std::string_view name) {
  std::error_code error;
  fs::path file = assetsFolder / name;
  if (!StaysInside(name) || !fs::is_regular_file(file, error)) return std::nullopt;
  return file;
}

fs::path Resources::Require(std::string_view name) {
  if (auto file = Find(name)) return *file;
  throw EngineError(fmt::format("the asset \"{}\" is missing from {}", name, assetsFolder.string()));
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  const auto file = Find(name);
  return file ? ReadFile(*file) : std::nullopt;
}

const fs::path& Resources::Folder() { return assetsFolder; }

void Resources::SetFolder(fs::path folder) { assetsFolder = std::move(folder); }

fs::path Resources::Locate() {
  std::error_code error;
  // On Linux this link leads to the running program, so the result doesn't depend on the working
  // directory.
  const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
  const fs::path installed = (programFolder / ZORVA_INSTALLED_ASSETS).lexically_normal();
  return fs::is_directory(installed, error) ? installed : fs::path(ZORVA_SOURCE_ASSETS);
}

void Resources::UnloadUnused() {
  Texture::UnloadUnused();
  AudioSystem::UnloadUnused();
}

}  // namespace zorva
