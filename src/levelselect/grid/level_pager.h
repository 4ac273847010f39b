#pragma once

#include "platform/canvas.h"

namespace zorva {

/// The dot that stands for one page of the grid.
class LevelPager : public Component {
 public:
  using LevelPagerEvent = Event<LevelPager&, int>;

  /// Counted from 1, by the grid.
  int pageNumber = -1;
  /// Raised with the dot and its page number when the dot is chosen.
  LevelPagerEvent levelPagerPointerDownEvent;

  // A dot is either one image that changes...
  Ref<Image> targetImage;
  Color currentPageTintColor = kBlue;
  Color notCurrentPageTintColor = kRed;
  Sprite currentPageSprite, notCurrentPageSprite;

  // ...or two, of which the first covers the second while it is on.
  Ref<Image> currentPageImage, nonCurrentPageImage;
  bool USE_SEPARATE_CURRENT_PAGE_IMAGE = true;

  /// Lifts the current dot above its neighbours.
  Ref<Canvas> canvasOnImage;

  void SetAsCurrentPage();
  void SetAsNotCurrentPage();

  void HandlePointerTouch() { FirePointerDownEvent(); }
  void FirePointerDownEvent() { levelPagerPointerDownEvent(*this, pageNumber); }
  /// Only logs.
  void HandlePointerRelease();
};

/// Chooses its dot's page as soon as a finger is on it, so that sliding along the row leafs through the
/// pages.
class LevelPagerHotspot : public Component, public PointerHandler {
 public:
  Ref<LevelPager> levelPagerScript;

  void OnPointerPressed(const CanvasPointer& pointer) override;
  void OnPointerLifted(const CanvasPointer&) override;
  void OnPointerEntered(const CanvasPointer&) override;
};

}  // namespace zorva
