/*
 * Keeps the pictures that a frame's quads name in SDL textures and tells where each one lies.
 * Prepare drops the entries of dead textures, then rasterises what entries_ lacks and uploads it,
 * onto the shared page where packer_ finds room or into a texture of its own. When the page has no
 * room it is emptied or made taller, and the frame's pictures are stored again. The frame number
 * stamped on each entry then shows which textures are idle.
 */
#include "platform/graphics/draw/atlas.h"

#include <set>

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
/// On the page a picture's outermost pixels are repeated once, so that its neighbours never show.
constexpr int kPadding = 1;

Atlas::Key KeyOf(const SolidPicture&) { return {}; }

Atlas::Key KeyOf(const TexturePicture& picture) {
  return {picture.texture.get(),
          {picture.size.x, picture.size.y, picture.margin.x, picture.margin.y, picture.silhouette}};
}

Atlas::Key KeyOf(const GlyphPicture& picture) {
  // The key holds whole numbers, so the size is counted in steps of 1/kPhases, and sizes within
  // the same step share an entry.
  return {picture.glyph, {int(picture.size * GlyphPicture::kPhases), picture.phase}};
}

Atlas::Key KeyOf(const Picture& picture) {
  return std::visit([](const auto& kind) { return KeyOf(kind); }, picture);
}

Bitmap Padded(const Bitmap& bitmap) {
  Bitmap padded = Bitmap::Filled(bitmap.size + 2 * kPadding, {});
  for (int y = 0; y < padded.size.y; ++y) {
    const int row = std::clamp(y - kPadding, 0, bitmap.size.y - 1);
    for (int x = 0; x < padded.size.x; ++x) {
      padded.At(x, y) = bitmap.At(std::clamp(x - kPadding, 0, bitmap.size.x - 1), row);
    }
  }
  return padded;
}

void Write(const Bitmap& bitmap, SDL_Texture* texture, Vec2i corner) {
  const SDL_Rect area{corner.x, corner.y, bitmap.size.x, bitmap.size.y};
  SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), bitmap.size.x * int(sizeof(Color32)));
}

// On the first page, 2048 by 1024, a picture is large when it is wider than 1024, taller than 512
// or has more than 131072 pixels. The last two limits rise with the page's height.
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

  bool pageIsFresh = false;
  // The first try adds to the page as it is. After a failure the page is emptied, and it doubles
  // in height if it was crowded or had just been emptied. A fresh page of full height lets small
  // pictures leave it, so that try succeeds and the loop ends.
  while (!StoreMissing(quads, pageIsFresh && !PageCanGrow())) {
    StartPage(pageIsFresh || crowded_);
    pageIsFresh = true;
  }
  if (pageIsFresh) crowded_ = packer_.Fullness() > kCrowdedShare;

  std::vector<const Slot*> slots;
  for (const Quad& quad : quads) {
    Entry& entry = entries_.at(KeyOf(quad.picture));
    entry.lastUsed = frame_;
    slots.push_back(&entry.slot);
  }
  // This waits until the frame's entries are stamped, or it could erase one whose slot is handed
  // out here. Erasing others leaves pointers into a std::map valid.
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
  // The newest are kept. With three idle textures of 2.4 million bytes each the sum runs 2.4, 4.8,
  // 7.2 million, so the third and any older ones go.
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

bool Atlas::StoreMissing(const std::vector<Quad>& quads, bool mayLeavePage) {
  std::set<Key> keys;
  std::vector<const Picture*> missing;
  for (const Quad& quad : quads) {
    const Key key = KeyOf(quad.picture);
    // The set holds back repeats within the list, so a glyph shown ten times is rasterised once.
    if (!entries_.contains(key) && keys.insert(key).second) missing.push_back(&quad.picture);
  }
  const std::vector<Raster> rasters = Rasterise(missing);
  rasterisedCount_ += int(rasters.size());

  size_t stored = 0;
  for (size_t i = 0; i < missing.size(); ++i) {
    std::optional<Entry> entry = Upload(rasters[i], mayLeavePage);
    // The others are still tried, because a large picture with its own texture survives StartPage
    // and need not be rasterised again.
    if (!entry) continue;
    if (const auto* fromTexture = std::get_if<TexturePicture>(missing[i]))
      entry->source = fromTexture->texture;
    entries_.emplace(KeyOf(*missing[i]), std::move(*entry));
    ++stored;
  }
  return stored == missing.size();
}

std::optional<Atlas::Entry> Atlas::Upload(const Raster& raster, bool mayLeavePage) {
  const Vec2i size = raster.bitmap.size;
  const bool large = IsLarge(size, packer_.PageSize());
  if (const std::optional<Vec2i> corner = large ? std::nullopt : packer_.Take(size + 2 * kPadding)) {
    Write(Padded(raster.bitmap), page_.get(), *corner);
    const Vec2 page = packer_.PageSize();
    // The place leaves out the padding: a picture 30 pixels wide whose corner is at x = 10 starts
    // at 11/2048 and is 30/2048 wide.
    return Entry{{page_.get(), raster.content, {Vec2(*corner + kPadding) / page, Vec2(size) / page}}};
  }
  if (!large && !mayLeavePage) return std::nullopt;

  SdlPtr<SDL_Texture> texture = NewTexture(size);
  Write(raster.bitmap, texture.get(), Vec2i(0));
  const Slot slot{texture.get(), raster.content, {Vec2(0), Vec2(1)}, !raster.isOpaque};
  return Entry{slot, std::move(texture)};
}

SdlPtr<SDL_Texture> Atlas::NewTexture(Vec2i size) const {
  auto texture =
      Own(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
          "make a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace zorva
