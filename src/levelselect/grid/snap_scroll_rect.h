#pragma once

#include <span>
#include <string>
#include <vector>

#include "levelselect/grid/level_pager.h"
#include "levelselect/grid/level_select_page.h"
#include "screens/fitting/screen_size_watch.h"

namespace zorva {

/// The settings of the effect that enlarges the current page.
struct ScaleItem {
  bool enabled = false;
  float scaleNormal = 1;
  float scaleTo = 1.2f;
  float time = 0.3f;
};

/// Pages of level buttons on the scroll view of its object, which snaps to a page after a drag. A page gets
/// its buttons when it or a neighbour first becomes current. A subclass says what the levels are.
///
/// Page indices count from 0; page numbers and level numbers from 1.
class SnapScrollRect : public Component, public PointerHandler, private ScreenSizeWatch {
 public:
  int columnCount = 4;
  int rowCount = 5;
  /// How many pages on each side of the current one have their buttons.
  int nearbyPagesOffset = 1;
  /// How quickly a page slides into place, in multiples of the scroll view's elasticity.
  int speed = 10;
  ScaleItem scaleItem;

  // Each of these may be left out. An icon shows while its button can act.
  Ref<Button> nextButton, previousButton, rewindButton, ffwdButton, jumpToFirstPageButton,
      jumpToLastPageButton;
  Ref<SceneObject> nextButtonSubIcon, previousButtonSubIcon, rewindButtonSubIcon, ffwdButtonSubIcon,
      jumpToFirstPageButtonSubIcon, jumpToLastPageButtonSubIcon;
  Ref<Text> tabName;
  std::string tabNamePrefix;

  Ref<SceneObject> indicatorContainer;
  /// The scroll view's content, with its pivot on its left edge.
  Ref<SceneObject> pageContainer;
  /// Carries a `LevelSelectPage`.
  Template levelSelectPageTemplate;
  /// Carries a `Button`, and perhaps a `LevelPager`.
  Template indicatorTemplate;

  /// Raised with the current page's index after every change of page.
  Event<int> onPageChanged;

  // Building.

  /// Switches the grid on and builds it anew over a few frames.
  virtual void Show();
  virtual void Hide();
  virtual Routine CreateContentStepwise();
  virtual Routine CreateContentStepwise(std::string categoryName);
  /// The same build within one call.
  virtual void CreateContent();
  virtual void CreateContent(const std::string& categoryName);
  /// Removes what a build made. The current page's index stays.
  virtual void Clear();
  void PopulatePageAndNearbyPages(int pageIndex);
  void AdjustPageDimensions();

  // Changing the page.

  /// At once. An index that is no page's is ignored.
  void JumpToPage(int pageIndex);
  /// Slides to the nearest page there is.
  void MoveToPage(int pageIndex);
  /// Shows the nearest page there is at once, without making its buttons.
  void SetPage(int pageIndex);
  void NextPage() { MoveToPage(currentPageIndex + 1); }
  void PreviousPage() { MoveToPage(currentPageIndex - 1); }
  void JumpToFirstPage() { MoveToPage(0); }
  void RewindPage(int step) { MoveToPage(std::max(0, currentPageIndex - step)); }
  // These two stop at the last page of levels, and only from there go on to an additional page.
  void FastForwardPage(int step);
  void JumpToLastPage() { FastForwardPage(numberOfPages); }
  void OnLevelPagerPointerDownEvent(LevelPager&, int pageNumber) { MoveToPage(pageNumber - 1); }

  // Looking things up.

  int CurrentPageIndex() const { return currentPageIndex; }
  /// Additional pages included.
  int NumberOfPages() const { return numberOfPages; }
  int LevelsPerPage() const { return std::max(1, columnCount * rowCount); }
  /// Empty until the level's page has its buttons.
  Ref<ButtonLevel> GetButtonForLevelNumber(int levelNumber) const;
  Ref<LevelSelectPage> GetPageForLevelNumber(int levelNumber) const;

  /// The page to settle on after a release at `position`: the current one or its neighbour when very near,
  /// and otherwise the first one beyond in the direction of the release.
  int FindNearest_FastSwipe(float position, std::span<const float> pagePoints) const;
  static int FindNearest_SlowSwipe(float position, std::span<const float> pagePoints);

  bool TakesPresses() const override { return false; }
  bool TakesDrags() const override { return true; }
  void OnDragMoved(const CanvasPointer&) override { lerp = false; }
  void OnDragEnded(const CanvasPointer&) override;

 protected:
  virtual int GetNumberOfLevels() const { return 0; }
  /// Pages that belong to the scene and follow the levels.
  virtual int GetNumberOfAdditionalPages() const { return 0; }
  virtual void SetupAdditionalPages() {}
  virtual void SetupButton(ButtonLevel&, int /*levelNumber*/, const std::string& /*categoryName*/) {}
  virtual void SetupPage(LevelSelectPage& newPage, int newPageIndex);
  virtual void PopulatePage(int pageNumber, const std::string& categoryName);

  /// The number of the page that holds a level; 0 for a number below 1.
  int PageNumberOf(int levelNumber) const;
  int NumberOfLevelPages() const { return numberOfPages - GetNumberOfAdditionalPages(); }

  void OnCreate() override;
  void OnActivated() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void StartBuild();
  Routine ShowSteps();
  /// Makes room for the pages and buttons of a build, and returns how many pages of levels it has.
  int PlanPages();
  LevelSelectPage& CreatePage();
  void CreateIndicator(int pageIndex);
  void FinishBuild();
  void PlacePage(LevelSelectPage& page, int pageIndex);
  float PageWidth() const;
  void InitPagers();
  Routine AdjustPositions();

  /// Makes the nearest page there is current; false when there are none.
  bool Aim(int pageIndex);
  void AnnouncePage(bool scaleAtOnce);
  void UpdateIndicator();
  void ScaleEffect(int index, bool immediate);
  void Approach();
  void Snap();
  float ScrollPosition() const;
  void SetScrollPosition(float position);

  Ref<ScrollView> scroll;
  std::vector<Ref<LevelSelectPage>> pageContainers;
  std::vector<Ref<Button>> indicators;
  std::vector<Ref<ButtonLevel>> buttons;
  int numberOfPages = 0;
  /// Until the first build has ended.
  bool isLoading = true;
  /// From `Show` to the end of its build, which has to wait while something above the grid is switched off.
  bool buildIsDue_ = false;
  RoutineHandle build_;

  /// The scroll position of each page, from 0 to 1.
  std::vector<float> points;
  float stepSize = 0;
  int currentPageIndex = 0;
  /// Whether the pages are sliding toward `target`.
  bool lerp = false;
  float target = 0;
  /// Of the last release: -1 toward earlier pages, +1 toward later ones.
  int direction = 0;

  RoutineHandle adjustPositionsRoutine;
};

}  // namespace zorva
