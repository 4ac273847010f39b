/*
 * Builds the theme's texts and the small widgets around them. Texts that follow their content come
 * from `FittedText`, whose `TextFitter` resizes the box, while `Line` keeps a fixed box and
 * shrinks the letters instead. Labels, badges and table lines return the inner `Text`, so callers
 * can change the words, and mark it with `PartOf`, so that adjustments such as `Pin` reach the
 * whole widget.
 */
#include "content/theme/labels.h"

namespace zorva::theme {
namespace {

/// The height of a line, and of the icon beside it, in text sizes.
constexpr float kLineHeight = 1.25f;
constexpr float kBadgeHeight = 1.8f;
constexpr float kBadgeOpacity = 0.82f;

/// Keeps its object's rectangle as large as its text.
class TextFitter : public LayoutGroup {
 public:
  // Writes one axis and leaves the other as it was built. A wrapped text keeps its width and grows
  // in height; a single line keeps its height and grows in width.
  void Arrange() override {
    const Text& label = *GetComponent<Text>();
    RectTransform& rect = RectOf(Object());
    if (label.style.wrap) {
      rect.SetHeight(label.PreferredHeight());
    } else {
      rect.SetWidth(label.PreferredWidth());
    }
  }
};

Text& AddText(SceneObject& parent, std::string text, Vec2 box, float size, Color color) {
  auto& label = Box(parent, "Text", box).Add<Text>();
  label.text = std::move(text);
  label.style.size = size;
  label.color = color;
  return label;
}

Text& FittedText(SceneObject& parent, std::string text, float size, Color color) {
  auto& label = AddText(parent, std::move(text), {InnerWidth(parent), size * kLineHeight}, size, color);
  // Decided once, from the parent's kind, when the text is built.
  label.style.wrap = !IsRow(parent);
  label.Object().Add<TextFitter>();
  return label;
}

Text& PartOf(SceneObject& whole, Text& text) {
  text.Object().Add<WidgetPart>(whole);
  return text;
}

SceneObject& Pill(SceneObject& parent, float textSize) {
  // For text of size 52 the pill is 93.6 high, with a padding of 37.44 and a corner radius of
  // 46.8. The row takes its real height from its tallest child, so `PillText` has to give the text
  // this same height for the ends to be half circles.
  const float height = textSize * kBadgeHeight;
  auto& pill = Row(parent, "Badge", kSpaceS);
  pill.As<StackLayout>()->padding = height * 0.4f;
  Fill(pill, kInk.WithAlpha(kBadgeOpacity), height / 2);
  return pill;
}

Text& PillText(SceneObject& pill, std::string text, float size) {
  Text& label = FittedText(pill, std::move(text), size, kPaper);
  // This height lasts because a pill is a row: its text does not wrap, and the fitter then sets
  // only the width.
  RectOf(label.Object()).SetHeight(size * kBadgeHeight);
  return PartOf(pill, label);
}

}  // namespace

Text& Heading(SceneObject& parent, std::string text, Color color) {
  return Named(FittedText(parent, std::move(text), kTextLarge, color), "TitleText");
}

Text& Body(SceneObject& parent, std::string text, Color color) {
  return FittedText(parent, std::move(text), kTextBody, color);
}

Text& Note(SceneObject& parent, std::string text, Color color) {
  return FittedText(parent, std::move(text), kTextSmall, color);
}

Text& Line(SceneObject& parent, std::string text, Vec2 box, float size, Color color) {
  auto& label = AddText(parent, std::move(text), box, size, color);
  label.style.wrap = false;
  label.style.shrinkToFit = true;
  return label;
}

Text& Label(SceneObject& parent, Icon icon, std::string text, Color color, float size) {
  auto& row = Row(parent, "Label", size / 4);
  // As high as the text's own box, 65 for size 52, so icon and words line up.
  Symbol(row, icon, size * kLineHeight, color);
  return PartOf(row, FittedText(row, std::move(text), size, color));
}

Text& Badge(SceneObject& parent, std::string text, float size) {
  return PillText(Pill(parent, size), std::move(text), size);
}

Text& Badge(SceneObject& parent, Icon icon, std::string text, float size) {
  auto& pill = Pill(parent, size);
  Symbol(pill, icon, size * kLineHeight, kGold);
  return PillText(pill, std::move(text), size);
}

Text& Stat(SceneObject& parent, Icon icon, std::string caption, std::string value) {
  const Vec2 size{InnerWidth(parent), kTextBody * kLineHeight};
  // The caption also names the line, so it is copied here before the label takes it over.
  auto& line = Box(parent, caption, size);
  Pin(Label(line, icon, std::move(caption), kSlate), kLeft, Vec2(0));
  // The value gets the right 40 percent, such as 368 of 920. It is pinned while it has no
  // `WidgetPart` yet; with the mark, `Pin` would move the whole line.
  Text& shown = Pin(Line(line, std::move(value), {size.x * 0.4f, size.y}), kRightSide, Vec2(0));
  shown.style.horizontal = Align::End;
  // `Named` runs before `PartOf` adds the mark, so "Value" names the text and the line keeps its
  // caption as its name.
  return PartOf(line, Named(shown, "Value"));
}

Image& Symbol(SceneObject& parent, Icon icon, float size, Color color) {
  auto& image = Picture(parent, "Icon", art::Glyph(icon), Vec2(size));
  image.color = color;
  return image;
}

Image& Picture(SceneObject& parent, std::string name, Sprite sprite, Vec2 size) {
  auto& image = Box(parent, std::move(name), size).Add<Image>(std::move(sprite));
  image.fit = Image::Fit::Contain;
  return image;
}

}  // namespace zorva::theme
