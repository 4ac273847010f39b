#pragma once

#include <string>

#include "platform/browser.h"
#include "platform/browser/page_layout.h"
#include "platform/canvas.h"

namespace zorva {

/// The desktop browser's window: the bar, and a page that scrolls below it. It covers the app while it lives.
class BrowserView : public Component {
 public:
  static BrowserView& Create(const BrowserOptions& options);

  Ref<Button> backButton;
  /// None when the options hide them.
  Ref<Button> previousButton, nextButton;
  /// With the link's target as the page gives it.
  Event<const std::string&> onLinkClicked;

  /// From its top. False, and nothing changes, when the page can't be laid out.
  [[nodiscard]] bool ShowPage(std::string html);
  /// A few words in place of a page.
  void ShowNotice(std::string text);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

  void BuildBar(const BrowserOptions& options);
  void BuildViewport(const BrowserOptions& options);
  void Present(PageLayout layout);
  void PlaceScrollMark();
  /// In CSS pixels.
  Vec2i PageViewSize() const;

  Color defaultBackground_;
  Ref<Image> background_;
  Ref<ScrollView> viewport_;
  Ref<RectTransform> scrollMark_;
  Ref<Text> notice_;
  std::string html_;
  Vec2i laidOutFor_{0};
};

}  // namespace zorva
