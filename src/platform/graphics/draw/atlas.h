#pragma once

#include <array>
#include <map>

#include "platform/graphics/draw/raster.h"
#include "platform/graphics/draw/sdl_handles.h"
#include "platform/graphics/draw/shelf_packer.h"

namespace zorva {

/// Keeps pictures on the graphics card. Nearly all share one page, and so one draw call; a page that fills up
/// starts again with what the frame at hand needs. Large pictures get a texture each, and a few of those stay
/// after use, because they are slow to make.
class Atlas {
 public:
  /// Tells pictures apart without keeping their textures alive.
  using Key = std::pair<const void*, std::array<int, 5>>;

  /// Where a picture is.
  struct Slot {
    SDL_Texture* texture = nullptr;
    Rect content;  ///< The share of the picture that is stored.
    Rect place;    ///< The share of the texture that holds it.
    bool needsBlending = true;
  };

  explicit Atlas(SDL_Renderer& renderer) : renderer_(renderer) {}

  /// The slot of each quad's picture, good until the next call.
  std::vector<const Slot*> Prepare(const std::vector<Quad>& quads);

  /// The memory that the textures take.
  size_t Bytes() const;
  int RasterisedCount() const { return rasterisedCount_; }

 private:
  struct Entry {
    Slot slot;
    SdlPtr<SDL_Texture> ownTexture;
    /// The texture that it was made from, if any.
    std::optional<std::weak_ptr<const Texture>> source;
    int64_t lastUsed = 0;
  };

  void DropDeadEntries();
  void DropIdleTextures();
  void StartPage(bool larger);
  bool PageCanGrow() const;
  /// False when the page has no room for them all, unless they `mayLeavePage` then.
  bool StoreMissing(const std::vector<Quad>& quads, bool mayLeavePage);
  std::optional<Entry> Upload(const Raster& raster, bool mayLeavePage);
  SdlPtr<SDL_Texture> NewTexture(Vec2i size) const;

  SDL_Renderer& renderer_;
  SdlPtr<SDL_Texture> page_;
  ShelfPacker packer_;
  std::map<Key, Entry> entries_;
  int64_t frame_ = 0;
  int rasterisedCount_ = 0;
  /// One frame alone nearly filled the page, so the next one is larger.
  bool crowded_ = false;
};

}  // namespace zorva
