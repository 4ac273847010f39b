// Making, laying out and removing the grid's pages, dots and buttons.

#include "levelselect/grid/snap_scroll_rect.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace zorva {
namespace {

constexpr float kBuildPause = 0.05f;
constexpr int kPagesPerBatch = 5;

constexpr int kManyPages = 10;
constexpr float kDotRowWidth = 250;
constexpr float kDotRowWidthForMany = 340;

}  // namespace

void SnapScrollRect::OnCreate() {
  // The build waits on game time, which a level may have left paused.
  Time::SetScale(1);
}

void SnapScrollRect::OnDestroyed() { Log("SnapScrollRect::OnDestroyed"); }

void SnapScrollRect::Show() {
  buildIsDue_ = true;
  // An active grid gets no activation call from the line below, so its build starts here. An
  // inactive one starts in OnActivated, which finds the flag already set.
  if (IsActiveAndEnabled()) StartBuild();
  Object().SetActive(true);
}

void SnapScrollRect::OnActivated() {
  if (buildIsDue_) StartBuild();
}

void SnapScrollRect::StartBuild() {
  // Two builds side by side would both count their pages.
  build_.Stop();
  build_ = Run(ShowSteps());
}

void SnapScrollRect::Hide() { Object().SetActive(false); }

Routine SnapScrollRect::ShowSteps() {
  auto build = CreateContentStepwise();
  co_await build;
  // Cleared only after the whole build, so that one cut short by Hide starts afresh at the next
  // activation.
  buildIsDue_ = false;
}

Routine SnapScrollRect::CreateContentStepwise() { return CreateContentStepwise(""); }

Routine SnapScrollRect::CreateContentStepwise(std::string) {
  // Has to run before PlanPages, because it reads the number of old pages from the list that
  // PlanPages resizes.
  Clear();
  co_await Seconds(kBuildPause);
  const int levelPages = PlanPages();
  for (int index = 0; index < levelPages; ++index) {
    // Indices 0, 5, 10 and so on wait first, so twelve pages are spread over three pauses.
    if (index % kPagesPerBatch == 0) co_await Seconds(kBuildPause);
    SetupPage(CreatePage(), index);
  }
  co_await Seconds(kBuildPause);
  SetupAdditionalPages();
  co_await Seconds(kBuildPause);
  FinishBuild();
}

void SnapScrollRect::CreateContent() { CreateContent(""); }

void SnapScrollRect::CreateContent(const std::string&) {
  Clear();
  const int levelPages = PlanPages();
  for (int index = 0; index < levelPages; ++index) SetupPage(CreatePage(), index);
  SetupAdditionalPages();
  FinishBuild();
}

int SnapScrollRect::PlanPages() {
  scroll = GetComponent<ScrollView>();
  const int levels = std::max(0, GetNumberOfLevels());
  // The page number of the last level is also the count of level pages: 41 levels at 20 a page
  // give 40 / 20 + 1 = 3, and no levels give 0.
  const int levelPages = PageNumberOf(levels);
  const auto pages = size_t(levelPages + GetNumberOfAdditionalPages());
  points.assign(pages, 0);
  // The slots must exist before any page is set up, since SetupPage and CreateIndicator fill them
  // through at(), which throws on an index past the end.
  indicators.resize(pages);
  pageContainers.resize(pages);
  // PopulatePage fills these slots later and takes the number of the last level from this size.
  buttons.resize(size_t(levels));

  const Vec2 size = GetComponent<RectTransform>()->Size();
  Log("SnapScrollRect levelsPerPage={} pages={} levels={} width={} height={}", LevelsPerPage(), pages, levels,
      size.x, size.y);
  return levelPages;
}

LevelSelectPage& SnapScrollRect::CreatePage() {
  return *Instantiate(levelSelectPageTemplate, {.parent = pageContainer}).GetComponent<LevelSelectPage>();
}

void SnapScrollRect::SetupPage(LevelSelectPage& newPage, int newPageIndex) {
  newPage.Object().name = fmt::format("Page{}", newPageIndex + 1);
  if (const auto layout = newPage.GetComponent<GridLayout>()) layout->columnCount = columnCount;
  PlacePage(newPage, newPageIndex);
  CreateIndicator(newPageIndex);
  pageContainers.at(size_t(newPageIndex)) = newPage;
  // Raised only once the page and its dot are in their slots. During a stepwise build it covers
  // just the pages made so far, so loops bounded by it meet no empty slot.
  ++numberOfPages;
}

void SnapScrollRect::CreateIndicator(int pageIndex) {
  SceneObject& object = Instantiate(indicatorTemplate, {.parent = indicatorContainer});
  object.name = fmt::format("GotoPage{}", pageIndex + 1);
  // A row of dots that also holds these keeps them at its end.
  for (const Ref<Button>& button : {nextButton, ffwdButton}) {
    if (button) button->Object().SetAsLastSibling();
  }

  const Ref<Button> dot = object.GetComponent<Button>();
  dot->onClick.Add(*this, [this, pageIndex] { MoveToPage(pageIndex); });
  // A press on the pager and a click on the dot both end in MoveToPage with the same index: the
  // pager's number is one higher, and OnLevelPagerPointerDownEvent takes the one off again.
  if (const auto pager = object.GetComponent<LevelPager>()) {
    pager->pageNumber = pageIndex + 1;
    pager->levelPagerPointerDownEvent.Add(*this, &SnapScrollRect::OnLevelPagerPointerDownEvent);
  }
  indicators.at(size_t(pageIndex)) = dot;
}

void SnapScrollRect::FinishBuild() {
  // Must come before AdjustPageDimensions, which returns at once while this is set.
  isLoading = false;
  // The last build may have had more pages than this one.
  currentPageIndex = std::min(currentPageIndex, std::max(0, numberOfPages - 1));
  // Ends in JumpToPage, which also makes the first buttons, those of the current page and its
  // neighbours.
  AdjustPageDimensions();
  RecordScreenSize();
}

float SnapScrollRect::PageWidth() const { return GetComponent<RectTransform>()->Size().x; }

void SnapScrollRect::PlacePage(LevelSelectPage& page, int pageIndex) {
  SceneObject& object = page.Object();
  object.SetParent(pageContainer, Keep::LocalPlacement);
  // Its place among the pages is its index at every moment, which its buttons number themselves by: an
  // additional page kept from the last build stands before the new pages until it is set up again.
  object.SetSiblingIndex(pageIndex);
  object.SetLocalScale(Vec3(1));
  page.GetComponent<RectTransform>()->SetWidth(PageWidth());
  // Half a width in from the page's left side: at a width of 400, index 0 lies at 200 and index 1
  // at 600.
  object.SetLocalPosition({PageWidth() * (float(pageIndex) + 0.5f), 0, 0});
}

void SnapScrollRect::AdjustPageDimensions() {
  if (isLoading || numberOfPages == 0) return;
  pageContainer->GetComponent<RectTransform>()->SetWidth(PageWidth() * float(numberOfPages));
  for (int index = 0; index < numberOfPages; ++index) PlacePage(*pageContainers[size_t(index)], index);
  // The points have to be renewed before the jump, which takes its scroll target from them.
  InitPagers();
  JumpToPage(currentPageIndex);
  UpdateIndicator();
}

void SnapScrollRect::InitPagers() {
  // Five pages give steps of 0.25 and points from 0 to 1. A single page gets 0, which avoids a
  // division by zero.
  stepSize = numberOfPages > 1 ? 1 / float(numberOfPages - 1) : 0;
  points.resize(size_t(numberOfPages));
  for (size_t i = 0; i < points.size(); ++i) points[i] = float(i) * stepSize;
  indicatorContainer->GetComponent<RectTransform>()->SetWidth(
      numberOfPages < kManyPages ? kDotRowWidth : kDotRowWidthForMany);
}

Routine SnapScrollRect::AdjustPositions() {
  // Marks the new size as handled, so that OnFrame does not start this again for the same change.
  RecordScreenSize();
  co_await EndOfFrame();
  AdjustPageDimensions();
}

void SnapScrollRect::PopulatePageAndNearbyPages(int pageIndex) {
  // Index 3 with an offset of 1 covers page numbers 3 to 5. At either end the range is cut to the
  // pages there are.
  const int first = std::max(1, pageIndex + 1 - nearbyPagesOffset);
  const int last = std::min(numberOfPages, pageIndex + 1 + nearbyPagesOffset);
  for (int pageNumber = first; pageNumber <= last; ++pageNumber) PopulatePage(pageNumber, "");
}

void SnapScrollRect::PopulatePage(int pageNumber, const std::string& categoryName) {
  const Ref<LevelSelectPage> page = pageContainers.at(size_t(pageNumber - 1));
  // A second pass over a populated page would add another set of buttons after the first.
  if (!page || page->isPopulated) return;

  const int first = LevelsPerPage() * (pageNumber - 1) + 1;
  // With 45 levels at 20 a page, page 3 holds 41 to 45. An additional page 4 would run from 61 to
  // 45, so the loop makes no buttons there.
  const int last = std::min(LevelsPerPage() * pageNumber, int(buttons.size()));
  for (int levelNumber = first; levelNumber <= last; ++levelNumber) {
    ButtonLevel& button = page->CreateButton(levelNumber, 0, 0);
    SetupButton(button, levelNumber, categoryName);
    buttons[size_t(levelNumber - 1)] = button;
  }
  page->isPopulated = true;
  Log("PopulatePage page={} first={} last={} isPopulated={}", pageNumber, first, last, page->isPopulated);
}

void SnapScrollRect::Clear() {
  Log("Clear()");
  numberOfPages = 0;
  // The buttons go with their pages, and what listens to a dot goes with the dot.
  const int levelPages = int(pageContainers.size()) - GetNumberOfAdditionalPages();
  // On the first build the list is empty, so the bound is zero or less and nothing is removed.
  for (int index = 0; index < levelPages; ++index) {
    // A build that was cut short leaves slots without a page. Pages go at once, because
    // CreateContent makes their successors within the same call.
    if (const auto& page = pageContainers[size_t(index)]) DestroyNow(page->Object());
  }
  for (const Ref<Button>& dot : indicators) {
    if (dot) DestroyNow(dot->Object());
  }
  pageContainers.clear();
  buttons.clear();
  indicators.clear();
}

int SnapScrollRect::PageNumberOf(int levelNumber) const {
  return levelNumber < 1 ? 0 : (levelNumber - 1) / LevelsPerPage() + 1;
}

Ref<ButtonLevel> SnapScrollRect::GetButtonForLevelNumber(int levelNumber) const {
  if (levelNumber < 1 || levelNumber > int(buttons.size())) return nullptr;
  return buttons[size_t(levelNumber - 1)];
}

Ref<LevelSelectPage> SnapScrollRect::GetPageForLevelNumber(int levelNumber) const {
  const int pageNumber = PageNumberOf(levelNumber);
  // Level numbers below 1 arrive here as page 0 and would otherwise index the list at -1.
  if (pageNumber < 1 || pageNumber > int(pageContainers.size())) return nullptr;
  return pageContainers[size_t(pageNumber - 1)];
}

}  // namespace zorva
