/*
 * Offers stateless helpers for screen scale, canvases, scene trees, text and files. Both file
 * searches read directories through `Listing`, whose sorting makes their results independent of
 * the order in which the file system reports entries. `FindFile` recurses depth first and stops at
 * the first match, while `GetFilesRecursively` works through a queue and collects them all.
 */
#include "foundation/ui_utilities.h"

#include <fnmatch.h>

#include <deque>
#include <numeric>
#include <ranges>

#include "platform/device.h"
#include "platform/text_util.h"

namespace zorva {
namespace {

namespace fs = std::filesystem;

constexpr Vec2 kReferenceScreen{1080, 1920};

/// What a directory holds, in name order. Links to directories are left out, as they may form a circle.
struct Listing {
  std::vector<fs::path> files;
  std::vector<fs::path> directories;

  explicit Listing(const fs::path& directory) {
    std::error_code ignored;
    // Given an error code, the iterator starts at its end when the directory can't be opened,
    // which then lists as empty.
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, ignored)) {
      if (entry.is_regular_file(ignored)) files.push_back(entry);
      // `is_directory` follows links, so a link to a directory has to be ruled out separately.
      if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) directories.push_back(entry);
    }
    std::ranges::sort(files);
    std::ranges::sort(directories);
  }
};

}  // namespace

// For 12 and 18 this is 6. For 0 and 5 `std::gcd` would say 5, but here it is 1.
int UIUtilities::GCD(int a, int b) { return a > 0 && b > 0 ? std::gcd(a, b) : 1; }

// A screen 540 pixels wide gives 0.5.
float UIUtilities::XScale() { return float(Display::Width()) / kReferenceScreen.x; }
float UIUtilities::YScale() { return float(Display::Height()) / kReferenceScreen.y; }

Ref<Camera> UIUtilities::GetCanvasCamera(const SceneObject& canvasChild) {
  const Ref<Canvas> canvas = GetCanvas(canvasChild);
  return canvas ? canvas->worldCamera : nullptr;
}

Vec2 UIUtilities::SwitchToRectTransform(const RectTransform& from, const RectTransform& to) {
  return to.Object().ToLocal(from.Object().Position());
}

void UIUtilities::SetLayer(SceneObject& object, int layer, bool applyToChildren) {
  object.layer = layer;
  if (!applyToChildren) return;
  for (SceneObject* child : object.ChildList()) SetLayer(*child, layer, true);
}

void UIUtilities::DestroyAllChildren(SceneObject& parent) {
  for (SceneObject* child : parent.ChildList() | std::views::reverse) Destroy(*child);
}

TexturePtr UIUtilities::CreateTexture(int width, int height, Color color) {
  return Texture::FromBitmap(Bitmap::Filled({width, height}, Color32::From(color)), zorva::Filter::Point);
}

std::vector<std::vector<std::string>> UIUtilities::ParseCSVFile(std::string_view fileContents,
                                                                char delimiter) {
  return Map(Split(fileContents, '\n'), [delimiter](std::string_view line) {
    // The fields are views, so they are copied into strings that the result owns.
    const std::vector<std::string_view> fields = Split(line, delimiter);
    return std::vector<std::string>(fields.begin(), fields.end());
  });
}

std::optional<fs::path> UIUtilities::FindFile(std::string_view fileName, const fs::path& directory) {
  const Listing listing(directory);
  for (const fs::path& file : listing.files) {
    // Only the last extension is dropped: "level.en.txt" is found as "level.en".
    if (file.stem() == fileName) return file;
  }
  for (const fs::path& below : listing.directories) {
    if (auto found = FindFile(fileName, below)) return found;
  }
  return std::nullopt;
}

std::vector<fs::path> UIUtilities::GetFilesRecursively(const fs::path& path, std::string_view searchPatter) {
  // `fnmatch` needs a terminated string, which a view doesn't promise.
  const std::string pattern(searchPatter);
  std::vector<fs::path> found;
  for (std::deque pending{path}; !pending.empty(); pending.pop_front()) {
    const Listing listing(pending.front());
    for (const fs::path& file : listing.files) {
      if (fnmatch(pattern.c_str(), file.filename().c_str(), 0) == 0) found.push_back(file);
    }
    pending.insert(pending.end(), listing.directories.begin(), listing.directories.end());
  }
  return found;
}

std::string UIUtilities::CalculateMD5Hash(std::string_view input) {
  constexpr char32_t kLastAscii = 0x7f;
  std::string ascii;
  // Works by character, not by byte: "é" takes two bytes in UTF-8 but becomes a single "?".
  for (const char32_t character : DecodeUtf8(input)) ascii += character <= kLastAscii ? char(character) : '?';
  return Md5Hex(ascii);
}

}  // namespace zorva
