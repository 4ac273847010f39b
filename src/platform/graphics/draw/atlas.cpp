#include "platform/graphics/draw/atlas.h"

namespace zorva {
namespace {

constexpr Vec2i kFirstPageSize{2048, 1024};
constexpr int kMaxPageHeight = 4096;
constexpr float kCrowdedShare = 0.7f;
/// A picture of which the page has no room for this many, across or in all, gets a texture of its own.
constexpr int kMinPerRow = 2;
constexpr int kMinPerPage = 16;
/// How many drawn frames such a texture is kept without being used.
constexpr int kIdleFrames = 30;

Atlas::Key KeyOf(const SolidPicture&) { return {}; }

Atlas::Key KeyOf(const TexturePicture& picture) {
  return {picture.texture.get(), picture.size.x, picture.size.y, picture.silhouette};
}

Atlas::Key KeyOf(const GlyphPicture& picture) {
  return {picture.glyph, int(picture.size * GlyphPicture::kPhases), picture.phase, 0};
}

bool IsLarge(Vec2i size, Vec2i page) {
  return size.x * kMinPerRow > page.x || size.y * kMinPerRow > page.y ||
         size.x * size.y * kMinPerPage > page.x * page.y;
}

size_t BytesOf(SDL_Texture* texture) {
  Vec2i size(0);
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
  return size_t(size.x) * size_t(size.y) * sizeof(Color32);
}

}  // namespace

std::vector<const Atlas::Slot*> Atlas::Prepare(const std::vector<Quad>& quads) {
  ++frame_;
  DropStaleEntries();
  if (!page_) StartPage(false);

  std::vector<const Slot*> slots;
  bool pageIsFresh = false;
  while (slots.size() < quads.size()) {
    if (const Slot* slot = Find(quads[slots.size()].picture, pageIsFresh && !PageCanGrow())) {
      slots.push_back(slot);
    } else {
      StartPage(pageIsFresh || crowded_);
      pageIsFresh = true;
      slots.clear();
    }
  }
  if (pageIsFresh) crowded_ = packer_.Fullness() > kCrowdedShare;
  return slots;
}

size_t Atlas::Bytes() const {
  size_t bytes = BytesOf(page_.get());
  for (const auto& [key, entry] : entries_) bytes += BytesOf(entry.ownTexture.get());
  return bytes;
}

void Atlas::DropStaleEntries() {
  // Dead textures must go before any look-up, since a new one may have the address of an old one.
  std::erase_if(entries_, [&](const auto& item) {
    const Entry& entry = item.second;
    return (entry.source && entry.source->expired()) ||
           (entry.ownTexture && frame_ - entry.lastUsed > kIdleFrames);
  });
}

void Atlas::StartPage(bool larger) {
  std::erase_if(entries_, [](const auto& item) { return !item.second.ownTexture; });
  Vec2i size = page_ ? packer_.PageSize() : kFirstPageSize;
  if (larger && PageCanGrow()) {
    size.y *= 2;
    page_.reset();
  }
  if (!page_) page_ = NewTexture(size);
  packer_ = ShelfPacker(size);
}

bool Atlas::PageCanGrow() const { return packer_.PageSize().y < kMaxPageHeight; }

const Atlas::Slot* Atlas::Find(const Picture& picture, bool mayLeavePage) {
  const Key key = std::visit([](const auto& kind) { return KeyOf(kind); }, picture);
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    ++rasterisedCount_;
    std::optional<Entry> entry = Upload(Rasterise(picture), mayLeavePage);
    if (!entry) return nullptr;
    if (const auto* fromTexture = std::get_if<TexturePicture>(&picture)) entry->source = fromTexture->texture;
    found = entries_.emplace(key, std::move(*entry)).first;
  }
  found->second.lastUsed = frame_;
  return &found->second.slot;
}

std::optional<Atlas::Entry> Atlas::Upload(const Raster& raster, bool mayLeavePage) {
  const Vec2i size = raster.bitmap.size;
  const bool large = IsLarge(size, packer_.PageSize());
  const std::optional<Vec2i> onPage = large ? std::nullopt : packer_.Take(size);
  if (!onPage && !large && !mayLeavePage) return std::nullopt;

  Entry entry;
  if (!onPage) entry.ownTexture = NewTexture(size);
  const Vec2i corner = onPage.value_or(Vec2i(0));
  const Vec2 textureSize = onPage ? packer_.PageSize() : size;
  entry.slot = {.texture = onPage ? page_.get() : entry.ownTexture.get(),
                .content = raster.content,
                .place = {Vec2(corner + Raster::kPadding) / textureSize,
                          Vec2(size - 2 * Raster::kPadding) / textureSize},
                .needsBlending = onPage || !raster.isOpaque};
  const SDL_Rect area{corner.x, corner.y, size.x, size.y};
  SDL_UpdateTexture(entry.slot.texture, &area, raster.bitmap.pixels.data(), size.x * int(sizeof(Color32)));
  return entry;
}

SdlPtr<SDL_Texture> Atlas::NewTexture(Vec2i size) const {
  auto texture =
      Own(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
          "make a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace zorva
