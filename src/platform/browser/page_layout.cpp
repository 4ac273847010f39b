/*
 * Turns a page's HTML into flat lists of coloured rectangles, words and link areas, with litehtml
 * doing the parsing and layout. LayOutPage first turns away text that could keep litehtml busy too
 * long, then Record parses it, checks its depth, renders it and draws it. Drawing paints nothing:
 * litehtml calls PageRecorder, which appends to the PageLayout it holds. Links are gathered last,
 * from the places that layout gave their elements. litehtml counts y downwards, so RectOf turns
 * its boxes over on their way into the result.
 */
#include "platform/browser/page_layout.h"

#include <litehtml/litehtml.h>

#include <deque>

#include "platform/text_util.h"

namespace zorva {
namespace {

namespace lh = litehtml;

constexpr int kMostTags = 800;
constexpr int kDeepestNesting = 24;
constexpr int kDefaultFontSize = 16;
constexpr int kLargestFontSize = 96;
// A weight of 600 is drawn bold and one of 500 medium, as there is nothing in between.
constexpr int kLightestBoldWeight = 600;
// As shares of a line's height.
constexpr float kDescent = 0.2f;
constexpr float kXHeight = 0.42f;

// Stands in for the style sheet a browser brings along. An element that is not listed here is
// inline unless the page says otherwise, so table rows stack as blocks while their cells run on
// like text. Images are hidden because none are loaded.
constexpr const char* kDefaultStyle = R"(
  html, body, div, p, h1, h2, h3, h4, ul, ol, hr, blockquote, pre, tr,
  header, footer, main, nav, section, article { display: block }
  head, title, meta, link, style, script, template, img { display: none }
  body { margin: 20px; line-height: 1.45 }
  p, ul, ol, blockquote, pre, hr { margin: 0.8em 0 }
  h1, h2, h3, h4 { margin: 1em 0 0.4em; line-height: 1.2 }
  h1, h2, h3, h4, b, strong, em, th { font-weight: bold }
  h1 { font-size: 2em }
  h2 { font-size: 1.35em }
  h3 { font-size: 1.15em }
  small { font-size: 0.85em }
  ul, ol, blockquote { padding-left: 1.5em }
  ul { list-style-type: disc }
  ol { list-style-type: decimal }
  li { display: list-item }
  br { display: block }
  hr { border-top: 1px solid #999999 }
  pre { white-space: pre-wrap }
  a { color: #0a58b8; text-decoration: underline }
)";

Color ColorOf(lh::web_color color) { return Color32{color.red, color.green, color.blue, color.alpha}; }

// The lower edge becomes the minimum: a box at y 10 that is 20 high gets min.y = -10 - 20 = -30
// and reaches up to -10. Converting before subtracting keeps huge values from overflowing an int.
Rect RectOf(const lh::position& box) {
  return {{float(box.x), -float(box.y) - float(box.height)}, {float(box.width), float(box.height)}};
}

/// A table cell that spans no other. litehtml would allocate as many as a page cares to ask for.
class SingleCell final : public lh::html_tag {
 public:
  using html_tag::html_tag;

  static bool IsSpan(std::string_view attribute) { return attribute == "colspan" || attribute == "rowspan"; }

  void set_attr(const char* name, const char* value) override {
    // A dropped attribute leaves the cell at the default span of one.
    if (!IsSpan(name)) html_tag::set_attr(name, value);
  }
};

/// Measures text for litehtml and writes down what it draws. It loads nothing on a page's behalf.
class PageRecorder final : public lh::document_container {
 public:
  explicit PageRecorder(Vec2i viewSize) : viewSize_(viewSize) {}

  PageLayout page;

 private:
  struct Font {
    TextStyle style;
    bool isUnderlined;
  };

  /// litehtml takes a handle of 0 for no font.
  const Font& FontOf(lh::uint_ptr handle) const { return fonts_.at(handle - 1); }

  // Ignores the font's name and slant, and clamps the size, so 0 becomes 1 and 5000 becomes 96.
  // The handle is the number of fonts after adding this one; the first gets 1, which FontOf turns
  // back into index 0.
  lh::uint_ptr create_font(const char*, int size, int weight, lh::font_style, unsigned decoration,
                           lh::font_metrics* metrics) override {
    const TextStyle style{.size = float(std::clamp(size, 1, kLargestFontSize)),
                          .weight = weight >= kLightestBoldWeight ? FontWeight::Bold : FontWeight::Medium,
                          .horizontal = Align::Start,
                          .wrap = false};
    const float height = MeasureText("x", style).y;
    metrics->height = RoundToInt(height);
    metrics->descent = RoundToInt(height * kDescent);
    // Taken as the remainder, so that ascent and descent add up to the height despite rounding: 21
    // gives a descent of 4 and an ascent of 17.
    metrics->ascent = metrics->height - metrics->descent;
    metrics->x_height = RoundToInt(height * kXHeight);
    fonts_.push_back({style, (decoration & lh::font_decoration_underline) != 0});
    return fonts_.size();
  }

  int text_width(const char* text, lh::uint_ptr font) override {
    // Between two letters, because a blank at the end of a line takes no room.
    const TextStyle& style = FontOf(font).style;
    return RoundToInt(MeasureText(std::string("l") + text + "l", style).x - MeasureText("ll", style).x);
  }

  void draw_text(lh::uint_ptr, const char* text, lh::uint_ptr handle, lh::web_color color,
                 const lh::position& box) override {
    const Font& font = FontOf(handle);
    const Rect area = RectOf(box);
    // The strip is one pixel high and starts one pixel above the lower edge of the box. It is
    // added even for blanks, which yield no word, so that an underline runs on between words.
    if (font.isUnderlined) page.fills.push_back({{area.min + Vec2(0, 1), {area.size.x, 1}}, ColorOf(color)});
    if (!Trim(text).empty()) page.words.push_back({area, text, font.style, ColorOf(color)});
  }

  void draw_list_marker(lh::uint_ptr, const lh::list_marker& marker) override {
    const Rect area = RectOf(marker.pos);
    // A bullet fills only a part of its line, so the font is three times as large as the marker's
    // box: a box 5 high gives size 15.
    const TextStyle style{.size = std::clamp(area.size.y * 3, 1.0f, float(kLargestFontSize)), .wrap = false};
    page.words.push_back({area, "•", style, ColorOf(marker.color)});
  }

  void draw_background(lh::uint_ptr, const lh::background_paint& paint) override {
    if (paint.color.alpha == 0) return;
    // The root's colour goes into a field of its own because it also shows beside the page, where
    // no fill reaches. A transparent root has already returned above and leaves the field empty.
    if (paint.is_root) {
      page.background = ColorOf(paint.color);
    } else {
      page.fills.push_back({RectOf(paint.border_box), ColorOf(paint.color)});
    }
  }

  void draw_borders(lh::uint_ptr, const lh::borders& borders, const lh::position& box, bool) override {
    const auto line = [&](const lh::border& border, const Rect& strip) {
      // The styles none and hidden come first in litehtml's enumeration, so a larger value is a
      // visible one. Whatever the style, the line is drawn solid.
      if (border.width > 0 && border.style > lh::border_style_hidden) {
        page.fills.push_back({strip, ColorOf(border.color)});
      }
    };
    // In floats, because a page can ask for widths that would overflow an int.
    const Rect area = RectOf(box);
    // These are the sizes of the strips at the top and right, which hang from the upper right
    // corner. For an area from (0, -30) to (100, -10), a top border of 2 starts at (100 - 100, -10
    // - 2) = (0, -12).
    const Vec2 top(area.size.x, borders.top.width), right(borders.right.width, area.size.y);
    line(borders.top, {area.Max() - top, top});
    line(borders.bottom, {area.min, Vec2(area.size.x, borders.bottom.width)});
    line(borders.left, {area.min, Vec2(borders.left.width, area.size.y)});
    line(borders.right, {area.Max() - right, right});
  }

  int pt_to_px(int points) const override { return RoundToInt(points * 96.0 / 72); }
  int get_default_font_size() const override { return kDefaultFontSize; }
  const char* get_default_font_name() const override { return "sans-serif"; }
  void get_client_rect(lh::position& client) const override { client = {0, 0, viewSize_.x, viewSize_.y}; }
  void get_media_features(lh::media_features& media) const override {
    media.type = lh::media_type_screen;
    media.width = media.device_width = viewSize_.x;
    media.height = media.device_height = viewSize_.y;
  }

  lh::element::ptr create_element(const char*, const lh::string_map& attributes,
                                  const lh::document::ptr& document) override {
    // The tag's name does not matter, only whether it has a span. For all other elements the null
    // result lets litehtml create its own kind.
    const bool spans =
        std::ranges::any_of(attributes, SingleCell::IsSpan, &lh::string_map::value_type::first);
    return spans ? std::make_shared<SingleCell>(document) : nullptr;
  }

  // What this browser does without.
  void delete_font(lh::uint_ptr) override {}
  void load_image(const char*, const char*, bool) override {}
  void get_image_size(const char*, const char*, lh::size&) override {}
  void set_caption(const char*) override {}
  void set_base_url(const char*) override {}
  void link(const lh::document::ptr&, const lh::element::ptr&) override {}
  void on_anchor_click(const char*, const lh::element::ptr&) override {}
  void set_cursor(const char*) override {}
  void transform_text(lh::tstring&, lh::text_transform) override {}
  void import_css(lh::tstring&, const lh::tstring&, lh::tstring&) override {}
  void set_clip(const lh::position&, const lh::border_radiuses&, bool, bool) override {}
  void del_clip() override {}
  void get_language(lh::tstring&, lh::tstring&) const override {}

  Vec2i viewSize_;
  // Fonts are only ever added, since delete_font does nothing, so a handle stays valid as long as
  // the recorder.
  std::deque<Font> fonts_;
};

/// A style variable that refers to itself would keep litehtml busy for ever.
bool HasVariablesOrTooManyTags(std::string_view html) {
  // The parameter is unsigned because std::tolower is undefined for negative characters, which
  // UTF-8 text can hold.
  const auto lowerCase = [](unsigned char c) { return char(std::tolower(c)); };
  // Counts opening brackets, not elements, so "<p>a</p>" uses up two of the 800. The search
  // ignores case and context: "VAR(" in plain text also turns a page down.
  return std::ranges::count(html, '<') > kMostTags ||
         !std::ranges::search(html, std::string_view("var("), {}, lowerCase).empty();
}

/// Layout recurses through the elements, so their depth is limited.
bool IsNestedDeeperThan(const lh::element& element, int levels) {
  // Each step down uses up one level, which bounds this recursion as well. With 2 levels, a root
  // with children passes, but a grandchild arrives here with 0 and the page is too deep.
  if (levels == 0) return true;
  for (int i = 0; i < int(element.get_children_count()); ++i) {
    if (IsNestedDeeperThan(*element.get_child(i), levels - 1)) return true;
  }
  return false;
}

/// Adds the words below `element` to the link's lines.
void CollectLines(const lh::element& element, std::vector<Rect>& lines) {
  for (int i = 0; i < int(element.get_children_count()); ++i) CollectLines(*element.get_child(i), lines);
  // Only leaves have a word to add, and the recursion above has already dealt with everything
  // else.
  if (element.get_children_count() > 0 || element.is_white_space()) return;

  const Rect word = RectOf(element.get_placement());
  // Words with the same lower edge share a line, whose rectangle grows to the new word's right
  // edge, gap included: words at 10 to 40 and 45 to 65 become one area of width 55. A word in
  // another size may sit at another height and then starts an area of its own.
  if (!lines.empty() && lines.back().min.y == word.min.y) {
    lines.back().size.x = word.Max().x - lines.back().min.x;
  } else if (word.size.x > 0) {
    lines.push_back(word);
  }
}

std::vector<PageLayout::Link> LinksOf(lh::element& root) {
  std::vector<PageLayout::Link> links;
  // Needs a rendered document, as the elements have no placement before that.
  for (const lh::element::ptr& anchor : root.select_all("a[href]")) {
    std::vector<Rect> lines;
    CollectLines(*anchor, lines);
    for (const Rect& line : lines) links.push_back({line, anchor->get_attr("href", "")});
  }
  return links;
}

std::optional<PageLayout> Record(std::string_view html, Vec2i viewSize) {
  lh::context context;
  context.load_master_stylesheet(kDefaultStyle);
  // Declared before the document, which keeps pointers to the recorder and the context and so has
  // to be destroyed first.
  PageRecorder recorder(viewSize);
  const auto document =
      lh::document::createFromUTF8(EncodeUtf8(DecodeUtf8(html)).c_str(), &recorder, &context);
  // Has to stand before render, where the recursion through the layout begins.
  if (!document->root() || IsNestedDeeperThan(*document->root(), kDeepestNesting)) return std::nullopt;

  document->render(viewSize.x);
  // The clip covers the whole page rather than the view, so that parts to be scrolled to are
  // recorded too. The height is known only after render.
  const lh::position everything(0, 0, viewSize.x, document->height());
  document->draw(0, 0, 0, &everything);
  recorder.page.height = float(std::max(document->height(), 0));
  recorder.page.links = LinksOf(*document->root());
  // A member is not moved from by itself on return, so without std::move all the lists would be
  // copied.
  return std::move(recorder.page);
}

}  // namespace

std::optional<PageLayout> LayOutPage(std::string_view html, Vec2i viewSize) {
  if (HasVariablesOrTooManyTags(html)) return std::nullopt;
  try {
    // An exception discards the recorder with whatever it holds, so a caller gets a whole page or
    // none.
    return Record(html, viewSize);
  } catch (const std::exception&) {
    // litehtml throws on some malformed styles.
    return std::nullopt;
  }
}

}  // namespace zorva
