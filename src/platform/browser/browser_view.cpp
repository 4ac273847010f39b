/*
 * Builds the browser's window as a tree of scene objects and shows laid-out HTML or a short notice
 * in it. Create makes the viewport and the bar; afterwards ShowPage and ShowNotice both pass
 * through Present, which sizes the page, rebuilds its link buttons and hands the layout to
 * PageGraphic for drawing. OnFrame lays the kept HTML out again when the view's size changes.
 * Layouts are in CSS pixels and the scene in canvas units, with kCssPixel between them.
 */
#include "platform/browser/browser_view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/device.h"

namespace zorva {
namespace {

/// In front of the game's canvases and of a banner.
constexpr int kSortingOrder = 32000;

// In canvas units.
constexpr float kCssPixel = 2.4f;
// At 2.4 units to a CSS pixel, a page is laid out at most 583 CSS pixels wide.
constexpr float kWidestPage = 1400;
constexpr float kBarHeight = 150;
constexpr float kBarTextSize = 46;
constexpr float kBarMargin = 16;
constexpr float kButtonPadding = 32;
constexpr float kRingWidth = 5;
constexpr float kScrollMarkWidth = 10;
constexpr Color kScrollMarkColor{0.5f, 0.5f, 0.5f, 0.5f};

/// Draws a laid-out page from the top-left corner of its rectangle.
class PageGraphic : public Graphic {
 public:
  PageLayout layout;

  void Draw(Painter& painter) override {
    const Vec3 corner(Area().min.x, Area().Max().y, 0);
    // From here on the layout's CSS pixels can be drawn as they are, measured from the page's
    // top-left corner with y pointing up.
    painter.transform = glm::scale(glm::translate(painter.transform, corner), Vec3(kCssPixel));
    for (const auto& fill : layout.fills) painter.FillRect(fill.area, fill.color);
    // Words come after the fills so that they lie on top, and those scrolled out of sight are
    // skipped.
    for (const auto& word : layout.words) {
      if (IsOnScreen(word.area, painter)) painter.DrawText(word.text, word.style, word.area, word.color);
    }
  }

 private:
  // Tests the height alone, as pages scroll vertically.
  static bool IsOnScreen(const Rect& area, const Painter& painter) {
    const Bounds shown = Bounds{Vec3(area.Center(), 0), Vec3(area.size, 0)}.Transformed(painter.transform);
    return shown.Max().y > 0 && shown.Min().y < float(Display::Height());
  }
};

RectTransform& AddRect(SceneObject& parent, std::string name) {
  return parent.AddChild(std::move(name)).Add<RectTransform>().Stretch();
}

Text& AddText(SceneObject& parent, std::string words, Color color) {
  auto& text = AddRect(parent, "Text").Object().Add<Text>();
  text.text = std::move(words);
  text.style.size = kBarTextSize;
  text.color = color;
  return text;
}

SceneObject& AddFocusRing(SceneObject& around, Color color) {
  auto& ring = AddRect(around, "FocusRing").Object();
  // Each pair of anchors spans one edge: bottom, top, left, right. Across the edge the anchors
  // coincide, so the size delta alone gives the thickness.
  for (const auto& [from, to] :
       {std::pair<Vec2, Vec2>{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, {{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}}) {
    AddRect(ring, "Edge")
        .SetAnchors(from, to)
        .SetSizeDelta(Vec2(kRingWidth))
        .Object()
        .Add<Image>(Sprite{}, color);
  }
  ring.SetActive(false);
  return ring;
}

Button& AddButton(RectTransform& rect, Color face, Color ring) {
  SceneObject& object = rect.Object();
  auto& button = object.Add<Button>();
  button.targetGraphic = object.Add<Image>(Sprite{}, face);
  button.targetGraphic->raycastTarget = true;
  button.focusRing = AddFocusRing(object, ring);
  return button;
}

/// `inset` from the end of the bar at which `side`, 0 or 1, points.
Button& AddBarButton(SceneObject& bar, std::string name, std::string words, float side, float inset,
                     const BrowserOptions& options) {
  RectTransform& rect = AddRect(bar, std::move(name));
  Button& button = AddButton(rect, options.barBackgroundColor, options.textColor);
  Text& text = AddText(rect.Object(), std::move(words), options.textColor);
  const float height = kBarHeight - 2 * kBarMargin;
  // At least as wide as it is high, 150 - 2 * 16 = 118, so that a short label like "<" still gets
  // a square button.
  const float width = std::max(text.PreferredWidth() + 2 * kButtonPadding, height);
  // The inset points inwards from either end: side 0 gives +inset and side 1 gives -inset.
  rect.Place({side, 0.5f}, {(1 - 2 * side) * inset, 0}, {width, height});
  return button;
}

}  // namespace

BrowserView& BrowserView::Create(const BrowserOptions& options) {
  auto& root = SceneObject::Create("Browser");
  // Stays inactive until the viewport and the bar are complete.
  root.SetActive(false);
  root.layer = kOverlayLayer;
  root.Add<Canvas>().sortingOrder = kSortingOrder;
  root.Add<CanvasScaler>();
  auto& view = root.Add<BrowserView>();
  view.BuildViewport(options);
  view.BuildBar(options);
  KeepAcrossScenes(root);
  root.SetActive(true);
  return view;
}

void BrowserView::BuildViewport(const BrowserOptions& options) {
  defaultBackground_ = options.browserBackgroundColor;
  auto& viewport = AddRect(Object(), "Viewport").SetOffsets(Vec2(0), {0, -kBarHeight}).Object();
  background_ = viewport.Add<Image>(Sprite{}, defaultBackground_);
  background_->raycastTarget = true;
  viewport.Add<RectMask>();

  // Has no size until Present gives it one.
  RectTransform& page = AddRect(viewport, "Page").Place({0.5f, 1}, Vec2(0), Vec2(0));
  page.Object().Add<PageGraphic>();
  viewport_ = viewport.Add<ScrollView>();
  viewport_->content = page;

  notice_ = AddText(viewport, "", options.textColor);
  scrollMark_ = AddRect(viewport, "ScrollMark");
  scrollMark_->Object().Add<Image>(Sprite{}, kScrollMarkColor);
}

void BrowserView::BuildBar(const BrowserOptions& options) {
  auto& bar =
      AddRect(Object(), "Bar").SetAnchors({0, 1}, {1, 1}).SetOffsets({0, -kBarHeight}, Vec2(0)).Object();
  bar.Add<Image>(Sprite{}, options.barBackgroundColor).raycastTarget = true;
  AddText(bar, options.pageTitle, options.textColor);
  backButton = AddBarButton(bar, "BrowserBackButton", options.backButtonText, 0, kBarMargin, options);
  backButton->focusPriority = 1;
  // Both history buttons stay unset together, so testing one of them is enough.
  if (options.hidesHistoryButtons) return;
  // The next button takes 16 to 134 units from the right end, so an inset of 150 leaves the same
  // margin of 16 between the two.
  previousButton = AddBarButton(bar, "BrowserPreviousButton", "<", 1, kBarHeight, options);
  nextButton = AddBarButton(bar, "BrowserNextButton", ">", 1, kBarMargin, options);
}

// Paired with the EndCover in OnDestroyed: the app stays covered for as long as this component
// lives.
void BrowserView::OnCreate() { Device::BeginCover(); }

void BrowserView::OnDestroyed() { Device::EndCover(); }

void BrowserView::OnFrame() {
  // A notice has no HTML, so it is never laid out again. This path keeps the scroll position,
  // which ShowPage resets.
  if (!html_.empty() && PageViewSize() != laidOutFor_) {
    if (auto layout = LayOutPage(html_, PageViewSize())) Present(std::move(*layout));
  }
  PlaceScrollMark();
}

bool BrowserView::ShowPage(std::string html) {
  // Laid out before anything is touched, so that a failure leaves the old page or notice standing.
  auto layout = LayOutPage(html, PageViewSize());
  if (!layout) return false;
  html_ = std::move(html);
  notice_->text.clear();
  Present(std::move(*layout));
  // 1 is the top of the page and 0 its bottom.
  viewport_->SetNormalizedPosition(Axis::Vertical, 1);
  return true;
}

void BrowserView::ShowNotice(std::string text) {
  // Without this, the next change of size would bring the old page back over the notice.
  html_.clear();
  notice_->text = std::move(text);
  Present({});
}

void BrowserView::Present(PageLayout layout) {
  laidOutFor_ = PageViewSize();
  // Made opaque whatever the page asks for, so that the app doesn't show through.
  background_->color = layout.background.value_or(defaultBackground_).WithAlpha(1);
  RectTransform& page = *viewport_->content;
  // A short page still fills the view: a layout 300 high in a view of 400 gets 400 * 2.4 = 960
  // units.
  page.SetSizeDelta(Vec2(laidOutFor_.x, std::max(layout.height, float(laidOutFor_.y))) * kCssPixel);

  // The page's children are its link buttons and nothing else; its words and fills are drawn by
  // the component on the page itself.
  for (const Ref<SceneObject>& oldLink : page.Object().Children()) DestroyNow(oldLink);
  for (const PageLayout::Link& link : layout.links) {
    const Vec2 topLeft(link.area.min.x, link.area.Max().y);
    auto& rect =
        AddRect(page.Object(), "Link").Place({0, 1}, topLeft * kCssPixel, link.area.size * kCssPixel);
    // The face is clear because the words are already drawn below it. The target is copied into
    // the handler, which outlives this layout.
    AddButton(rect, kClear, notice_->color).onClick.Add(*this, [this, target = link.target] {
      onLinkClicked(target);
    });
  }
  // Moved last, since the loop above still reads the links.
  page.GetComponent<PageGraphic>()->layout = std::move(layout);
}

void BrowserView::PlaceScrollMark() {
  const float viewHeight = viewport_->GetComponent<RectTransform>()->Size().y;
  // The visible part of the page, which is also the mark's share of the track. The lower limit
  // avoids dividing by the zero height of a page not yet presented.
  const float share = viewHeight / std::max(viewport_->content->Size().y, 1.0f);
  // With a share of 0.25, the top of the page puts the mark at 0.75 to 1 and the bottom puts it at
  // 0 to 0.25.
  const float bottom = Clamp01(viewport_->NormalizedPosition().y) * (1 - share);
  scrollMark_->Object().SetActive(share < 1);
  scrollMark_->SetAnchors({1, bottom}, {1, bottom + share})
      .SetOffsets({-2 * kScrollMarkWidth, kScrollMarkWidth}, Vec2(-kScrollMarkWidth));
}

Vec2i BrowserView::PageViewSize() const {
  const Vec2 room = viewport_->GetComponent<RectTransform>()->Size();
  // Never below 1 by 1, even when the window leaves the page no room.
  return glm::max(Vec2i(Vec2(std::min(room.x, kWidestPage), room.y) / kCssPixel), 1);
}

}  // namespace zorva
