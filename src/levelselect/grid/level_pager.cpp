/*
 * Switches a dot between its current and ordinary look, and passes both a press and a finger
 * sliding onto the hotspot to the dot's event by one path.
 */
#include "levelselect/grid/level_pager.h"

#include "platform/input.h"
#include "platform/log.h"

namespace zorva {
namespace {

constexpr int kCurrentDotOrder = 500;

}  // namespace

void LevelPager::SetAsCurrentPage() {
  if (!USE_SEPARATE_CURRENT_PAGE_IMAGE) {
    targetImage->sprite = currentPageSprite;
    targetImage->color = currentPageTintColor;
  }
  // The canvas doubles as the mark of a dot that is already current, so repeated calls add no
  // second one.
  if (canvasOnImage) return;

  if (USE_SEPARATE_CURRENT_PAGE_IMAGE) currentPageImage->Object().SetActive(true);
  canvasOnImage = (USE_SEPARATE_CURRENT_PAGE_IMAGE ? currentPageImage : targetImage)->Object().Add<Canvas>();
  canvasOnImage->overrideSorting = true;
  canvasOnImage->sortingLayer = SortingLayer::UI;
  canvasOnImage->sortingOrder = kCurrentDotOrder;
}

void LevelPager::SetAsNotCurrentPage() {
  if (USE_SEPARATE_CURRENT_PAGE_IMAGE) {
    SetActive(currentPageImage, false);
    SetActive(nonCurrentPageImage, true);
  } else {
    targetImage->sprite = notCurrentPageSprite;
    targetImage->color = notCurrentPageTintColor;
  }
  // A canvas left behind would make the next SetAsCurrentPage return before it switches the
  // separate image on.
  if (canvasOnImage) DestroyNow(canvasOnImage);
}

void LevelPager::HandlePointerRelease() { Log("Button released!"); }

void LevelPagerHotspot::OnPointerPressed(const CanvasPointer& pointer) {
  Log("LevelPagerHotspot {} pressed", Name());
  OnPointerEntered(pointer);
}

void LevelPagerHotspot::OnPointerLifted(const CanvasPointer&) { Log("Button released!"); }

void LevelPagerHotspot::OnPointerEntered(const CanvasPointer&) {
  Log("LevelPagerHotspot {} entered, touches={}", Name(), Input::Touches().size());
  // A pointer without a touch, such as a hovering mouse, chooses nothing here.
  if (!Input::Touches().empty()) levelPagerScript->FirePointerDownEvent();
}

}  // namespace zorva
