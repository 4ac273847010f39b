/*
 * Finds glyphs in the installed fonts, measures them and draws them as pictures through SDL_ttf.
 * `FindGlyph` chooses a face, which measures a character once and keeps the `Glyph`; `Kerning` and
 * `GlyphPicture` then reach the same face through the glyph's pointer. A face holds its file open
 * twice, because measures need one fixed size while drawing changes the size as it goes. Faces are
 * made on first use and stay where they are, since glyphs point to them.
 */
#include "platform/graphics/text/font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <array>
#include <unordered_map>
#include <utility>

#include "platform/graphics/draw/sdl_handles.h"
#include "platform/text_util.h"

namespace zorva {
namespace {

namespace fs = std::filesystem;

/// Measures come in whole pixels, so they are taken at a size where that is exact enough.
constexpr int kMeasuringSize = 1000;
// Taken from the game's face when neither face has the character.
constexpr char32_t kStandIn = U'?';

// An open font holds one count of `TTF_Init`. The font must close before that count is given back,
// since the last `TTF_Quit` takes down the library under it.
struct FontCloser {
  void operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
    TTF_Quit();
  }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

/// Looks where Debian keeps the file, then through all the system's fonts.
std::optional<fs::path> FindFontFile(const fs::path& usualPlace) {
  // With an error code a missing or unreadable folder ends its own search instead of throwing.
  std::error_code error;
  if (const fs::path file = "/usr/share/fonts/truetype" / usualPlace; fs::exists(file, error)) return file;
  for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
      if (entry->path().filename() == usualPlace.filename()) return entry->path();
    }
  }
  return std::nullopt;
}

FontPtr OpenFont(const fs::path& file) {
  FontPtr font(TTF_Init() == 0 ? TTF_OpenFont(file.c_str(), kMeasuringSize) : nullptr);
  if (!font) throw EngineError(fmt::format("Cannot read the font {}: {}", file.string(), TTF_GetError()));
  // Hinting would bend outlines to the pixel grid, and measures taken at 1000 pixels would no
  // longer scale to small sizes.
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

}  // namespace

/// One font file.
class FontFace {
 public:
  explicit FontFace(const fs::path& file) : measuring_(OpenFont(file)), drawing_(OpenFont(file)) {}

  bool Has(char32_t code) const { return TTF_GlyphIsProvided32(measuring_.get(), code) != 0; }

  // The map never moves its elements, so the reference stays good while others are added.
  const Glyph& Find(char32_t code) {
    const auto [entry, isNew] = glyphs_.try_emplace(code);
    if (isNew) {
      const Metrics metrics = Measure(measuring_.get(), code);
      const Rect bounds{Vec2(metrics.min) / float(kMeasuringSize),
                        Vec2(metrics.max - metrics.min) / float(kMeasuringSize)};
      entry->second = {this, code, float(metrics.advance) / kMeasuringSize, bounds};
    }
    return entry->second;
  }

  /// The library applies a modern font's kerning only to whole texts, so a pair is measured as one, between
  /// bars that keep overhanging ink out of the width.
  float Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = kerning_.try_emplace({left, right});
    if (isNew) {
      // Bars and advances cancel out and leave the pair's kerning. With bars of 200, letters of
      // 700 and 650 and a kerning of -80: 1670 + 400 - 1100 - 1050 = -80, or -0.08 em.
      const int change = Width({U'|', left, right, U'|'}) + Width(U"||") - Width({U'|', left, U'|'}) -
                         Width({U'|', right, U'|'});
      entry->second = float(change) / kMeasuringSize;
    }
    return entry->second;
  }

  /// Calls `plot` with each inked pixel's place from the pen and its coverage.
  template <class Plot>
  void Render(char32_t code, int size, Plot plot) {
    TTF_Font* font = drawing_.get();
    if (std::exchange(drawingSize_, size) != size) TTF_SetFontSize(font, size);
    const SdlPtr<SDL_Surface> surface(
        TTF_RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface) return;
    const Metrics metrics = Measure(font, code);
    // The surface starts at the pen, or further left where ink overhangs, and its first row lies
    // just below the ascent or the higher ink. Rows run down while places run up, hence `top - y`.
    const int left = std::min(metrics.min.x, 0);
    const int top = std::max(metrics.max.y, TTF_FontAscent(font)) - 1;
    for (int y = 0; y < surface->h; ++y) {
      const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + ptrdiff_t(y) * surface->pitch;
      for (int x = 0; x < surface->w; ++x) {
        if (row[x] != 0) plot(Vec2i(left + x, top - y), row[x]);
      }
    }
  }

 private:
  struct Metrics {
    Vec2i min{0};
    Vec2i max{0};
    int advance = 0;
  };

  static Metrics Measure(TTF_Font* font, char32_t code) {
    Metrics m;
    TTF_GlyphMetrics32(font, code, &m.min.x, &m.max.x, &m.min.y, &m.max.y, &m.advance);
    return m;
  }

  int Width(const std::u32string& text) const {
    int width = 0;
    TTF_SizeUTF8(measuring_.get(), EncodeUtf8(text).c_str(), &width, nullptr);
    return width;
  }

  FontPtr measuring_;
  FontPtr drawing_;
  // Must match the size set on `drawing_`; `OpenFont` starts it at this one.
  int drawingSize_ = kMeasuringSize;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::map<std::pair<char32_t, char32_t>, float> kerning_;
};

namespace {

// The weight is the index, so the names must keep the order of `FontWeight`.
FontFace& GameFace(FontWeight weight) {
  static constexpr std::array kWeightNames{"Light", "Regular", "Medium", "Bold"};
  static std::array<std::optional<FontFace>, kWeightNames.size()> faces;
  auto& face = faces[size_t(weight)];
  if (!face) {
    const auto file = FindFontFile(fmt::format("quicksand/Quicksand-{}.ttf", kWeightNames[size_t(weight)]));
    if (!file) throw EngineError("The font Quicksand is not installed (on Debian: fonts-quicksand)");
    face.emplace(*file);
  }
  return *face;
}

/// Null when it is not installed.
FontFace* FallbackFace() {
  // A failed search is remembered too, so the folders are walked only once.
  static const std::unique_ptr<FontFace> face = [] {
    const auto file = FindFontFile("wqy/wqy-microhei.ttc");
    return file ? std::make_unique<FontFace>(*file) : nullptr;
  }();
  return face.get();
}

}  // namespace

const Glyph& FindGlyph(char32_t code, FontWeight weight) {
  FontFace& face = GameFace(weight);
  if (face.Has(code)) return face.Find(code);
  FontFace* fallback = FallbackFace();
  return fallback && fallback->Has(code) ? fallback->Find(code) : face.Find(kStandIn);
}

float Kerning(const Glyph& left, const Glyph& right) {
  return left.face == right.face ? left.face->Kerning(left.code, right.code) : 0;
}

Rect GlyphPicture::Cell() const {
  constexpr float kMargin = 2;  // One pixel for the phase and for rounding, and one that stays clear.
  // At size 20, ink from 0.06 to 0.62 em spans 1.2 to 12.4 pixels, so the cell runs from -1 to 15.
  const Vec2 min = glm::floor(glyph->bounds.min * size) - kMargin;
  return {min, glm::ceil(glyph->bounds.Max() * size) + kMargin - min};
}

Bitmap GlyphPicture::Pixels() const {
  // A small glyph is drawn enlarged and averaged down, which allows for fractions of a pixel.
  const int samples = size <= kMaxSmallSize ? kPhases : 1;
  const Rect cell = Cell();
  Bitmap bitmap = Bitmap::Filled(cell.size, {255, 255, 255, 0});
  std::vector<int> coverage(bitmap.pixels.size());
  // Counted in samples from the cell's corner. With four samples, phase 1 and a corner at -1, the
  // pen's sample 0 moves to 5 and lands in pixel 1. With one sample a phase step would be a whole
  // pixel, so large glyphs need phase 0.
  const Vec2i shift = Vec2i(phase, 0) - Vec2i(cell.min) * samples;
  glyph->face->Render(glyph->code, RoundToInt(size * float(samples)), [&](Vec2i place, uint8_t ink) {
    // Ink that rounding puts outside the cell goes to its edge pixel, which is why the sum below
    // is capped.
    const Vec2i pixel = glm::clamp((place + shift) / samples, Vec2i(0), bitmap.size - 1);
    coverage[size_t(pixel.y * bitmap.size.x + pixel.x)] += ink;
  });
  for (size_t i = 0; i < coverage.size(); ++i) {
    bitmap.pixels[i].a = uint8_t(std::min(coverage[i] / (samples * samples), 255));
  }
  return bitmap;
}

}  // namespace zorva
