// Going from page to page: by call, by dot and by drag.

#include <cmath>

#include "levelselect/grid/snap_scroll_rect.h"
#include "levelselect/grid/timer.h"
#include "levelselect/lvl_select_tween.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace zorva {
namespace {

/// The pages coast for this long after a release, so that a flick counts for more than its length.
constexpr float kSnapDelay = 0.1f;
/// A release within this share of a page from a page settles there.
constexpr float kSettleShare = 0.2f;
/// Far less than a pixel, and more than the rounding of a scroll position.
constexpr float kArrivalTolerance = 1e-5f;

void SetCanAct(const Ref<Button>& button, const Ref<SceneObject>& icon, bool canAct) {
  if (!button) return;
  button->interactable = canAct;
  SetActive(icon, canAct);
}

}  // namespace

void SnapScrollRect::JumpToPage(int pageIndex) {
  Log("JumpToPage {}", pageIndex);
  // With no pages this turns every index away, so Aim cannot fail below and its result needs no
  // check.
  if (pageIndex < 0 || pageIndex >= numberOfPages) return;
  Aim(pageIndex);
  lerp = false;
  SetScrollPosition(target);
  // Comes before the announcement, so that listeners to onPageChanged find the buttons in place.
  PopulatePageAndNearbyPages(pageIndex);
  AnnouncePage(false);
}

void SnapScrollRect::MoveToPage(int pageIndex) {
  if (!Aim(pageIndex)) return;
  lerp = true;
  // Takes the index that Aim has clamped, since the argument may lie outside the pages.
  PopulatePageAndNearbyPages(currentPageIndex);
  AnnouncePage(false);
}

void SnapScrollRect::SetPage(int pageIndex) {
  if (!Aim(pageIndex)) return;
  SetScrollPosition(target);
  AnnouncePage(true);
}

void SnapScrollRect::FastForwardPage(int step) {
  const int lastLevelPage = NumberOfLevelPages() - 1;
  // With five pages of levels and one additional page, a step of 3 from index 2 stops at 4, and
  // the next call from there goes to 5.
  MoveToPage(currentPageIndex == lastLevelPage ? numberOfPages - 1
                                               : std::min(currentPageIndex + step, lastLevelPage));
}

bool SnapScrollRect::Aim(int pageIndex) {
  // Without pages the upper bound of the clamp would be -1, below its lower bound, which
  // std::clamp does not allow.
  if (numberOfPages == 0) return false;
  currentPageIndex = std::clamp(pageIndex, 0, numberOfPages - 1);
  // A resize in the middle of a build leaves points for only the pages made by then.
  target = points[std::min(size_t(currentPageIndex), points.size() - 1)];
  UpdateIndicator();
  return true;
}

void SnapScrollRect::AnnouncePage(bool scaleAtOnce) {
  onPageChanged(currentPageIndex);
  if (scaleItem.enabled) ScaleEffect(currentPageIndex, scaleAtOnce);
}

void SnapScrollRect::UpdateIndicator() {
  for (int index = 0; index < numberOfPages; ++index) {
    // Every page counted in numberOfPages needs its dot by now, as an empty slot would be
    // dereferenced here.
    Button& dot = *indicators[size_t(index)];
    const bool isCurrent = index == currentPageIndex;
    dot.interactable = !isCurrent;
    if (const auto pager = dot.GetComponent<LevelPager>()) {
      if (isCurrent) {
        pager->SetAsCurrentPage();
      } else {
        pager->SetAsNotCurrentPage();
      }
    }
  }
  if (tabName) tabName->text = tabNamePrefix + std::to_string(currentPageIndex + 1);

  const bool hasLater = currentPageIndex < numberOfPages - 1;
  SetCanAct(nextButton, nextButtonSubIcon, hasLater);
  SetCanAct(ffwdButton, ffwdButtonSubIcon, hasLater);
  SetCanAct(jumpToLastPageButton, jumpToLastPageButtonSubIcon, hasLater);
  const bool hasEarlier = currentPageIndex > 0;
  SetCanAct(previousButton, previousButtonSubIcon, hasEarlier);
  SetCanAct(rewindButton, rewindButtonSubIcon, hasEarlier);
  SetCanAct(jumpToFirstPageButton, jumpToFirstPageButtonSubIcon, hasEarlier);
}

void SnapScrollRect::ScaleEffect(int index, bool immediate) {
  for (SceneObject* page : scroll->content->Object().ChildList()) {
    // Relies on PlacePage keeping each page's sibling index equal to its page index.
    const Vec3 scale(page->SiblingIndex() == index ? scaleItem.scaleTo : scaleItem.scaleNormal);
    if (immediate) {
      page->SetLocalScale(scale);
    } else {
      LvlSelectTween::ScaleTo(*page, scale, scaleItem.time);
    }
  }
}

void SnapScrollRect::OnFrame() {
  if (ScreenSizeChanged()) {
    // Only the latest size matters, so a layout still waiting gives way to the new one.
    adjustPositionsRoutine.Stop();
    adjustPositionsRoutine = Run(AdjustPositions());
  }
  if (lerp) Approach();
}

void SnapScrollRect::Approach() {
  // Each frame covers a share of the distance left. An elasticity of 0.1, a speed of 10 and a
  // frame of 0.02 seconds make that share 0.02, so the first step from 0 toward 0.5 reaches 0.01.
  // The steps keep shrinking, which is why arrival is judged by a tolerance.
  const float position = Lerp(ScrollPosition(), target, scroll->elasticity * float(speed) * Time::Delta());
  lerp = std::abs(target - position) > kArrivalTolerance;
  SetScrollPosition(lerp ? position : target);
}

void SnapScrollRect::OnDragEnded(const CanvasPointer&) {
  if (numberOfPages == 0) return;
  // Content that moves right brings earlier pages into view. A release at rest counts as going
  // toward later ones.
  direction = scroll->velocity.x > 0 ? -1 : 1;
  Timer::Schedule(*this, kSnapDelay, [this] { Snap(); });
}

void SnapScrollRect::Snap() {
  const bool scrolls = scroll->horizontal || scroll->vertical;
  MoveToPage(scrolls ? FindNearest_FastSwipe(ScrollPosition(), points) : currentPageIndex);
}

int SnapScrollRect::FindNearest_FastSwipe(float position, std::span<const float> pagePoints) const {
  const int count = int(pagePoints.size());
  if (count < 2) return 0;

  // The points are evenly spaced, so the first gap stands for all of them.
  const float near = kSettleShare * (pagePoints[1] - pagePoints[0]);
  const int step = direction < 0 ? -1 : 1;
  for (int index = currentPageIndex; index >= 0 && index < count; index += step) {
    const float ahead = (pagePoints[size_t(index)] - position) * float(step);
    // With points 0.25 apart, near is 0.05. Going forward from index 1 at 0.25, a release at 0.27
    // settles back on 1, and one at 0.32 goes on to 2. At 0.54 it is just past 2 and still settles
    // there, while 0.58 goes on to 3.
    const bool settles = std::abs(index - currentPageIndex) <= 1 && std::abs(ahead) < near;
    if (settles || ahead > 0) return index;
  }
  // The release lies beyond the outermost page in its direction, so that page is taken.
  return step > 0 ? count - 1 : 0;
}

int SnapScrollRect::FindNearest_SlowSwipe(float position, std::span<const float> pagePoints) {
  const auto distance = [position](float point) { return std::abs(point - position); };
  // Of two pages equally far away the earlier one wins, and an empty span gives 0.
  return int(std::ranges::min_element(pagePoints, {}, distance) - pagePoints.begin());
}

float SnapScrollRect::ScrollPosition() const {
  const Vec2 position = scroll->NormalizedPosition();
  // One axis carries the pages, and the horizontal one takes precedence when both can scroll.
  // SetScrollPosition chooses by the same rule, so the two must stay in step.
  return scroll->horizontal ? position.x : position.y;
}

void SnapScrollRect::SetScrollPosition(float position) {
  scroll->SetNormalizedPosition(scroll->horizontal ? Axis::Horizontal : Axis::Vertical, position);
}

}  // namespace zorva
