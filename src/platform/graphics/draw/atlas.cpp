#include "platform/graphics/draw/atlas.h"

namespace zorva {
namespace {

constexpr Vec2i kFirstPageSize{2048, 1024};
constexpr int kMaxPageHeight = 4096;
constexpr float kCrowdedShare = 0.7f;
/// A picture of which the page has no room for this many, across or in all, gets a texture of its own.
constexpr int kMinPerRow = 2;
constexpr int kMinPerPage = 16;
/// The memory that such textures may take while no frame shows them.
constexpr size_t kIdleBytes = 6 << 20;

Atlas::Key KeyOf(const SolidPicture&) { return {}; }

Atlas::Key KeyOf(const TexturePicture& picture) {
  return {picture.texture.get(),
          {picture.size.x, picture.size.y, picture.margin.x, picture.margin.y, picture.silhouette}};
}

Atlas::Key KeyOf(const GlyphPicture& picture) {
  return {picture.glyph, {int(picture.size * GlyphPicture::kPhases), picture.phase}};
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
  DropDeadEntries();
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
  DropIdleTextures();
  return slots;
}

size_t Atlas::Bytes() const {
  size_t bytes = BytesOf(page_.get());
  for (const auto& [key, entry] : entries_) bytes += BytesOf(entry.ownTexture.get());
  return bytes;
}

/// This comes before any look-up, since a new texture may have the address of a dead one.
void Atlas::DropDeadEntries() {
  std::erase_if(entries_,
                [](const auto& item) { return item.second.source && item.second.source->expired(); });
}

void Atlas::DropIdleTextures() {
  std::multimap<int64_t, Key, std::greater<>> latestFirst;
  for (const auto& [key, entry] : entries_) {
    if (entry.ownTexture && entry.lastUsed != frame_) latestFirst.emplace(entry.lastUsed, key);
  }
  size_t bytes = 0;
  for (const auto& [lastUsed, key] : latestFirst) {
    bytes += BytesOf(entries_.at(key).ownTexture.get());
    if (bytes > kIdleBytes) entries_.erase(key);
  }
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
