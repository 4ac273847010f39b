/*
 * Builds the section that shows a stage's levels as pages to swipe through, with arrows and dots
 * below. Grid makes the scrolling view and hands the snapping component a template for level
 * pages, a ready-made review page and the marker for the last level played. PageControls then
 * fills in that same component's buttons and indicators, so it has to come after Grid. The
 * finished parts are stored in the controller, and the title in the stage look, which writes its
 * text when a stage is chosen.
 */
#include "content/level_select/sections.h"
#include "levelselect/stage_summary.h"

namespace zorva::content::level_select {
namespace {

using namespace theme;

constexpr Vec2 kTileSpacing{28, 36};
// The view, the container in it and each page share this size, so one page exactly fills the view.
constexpr Vec2 kGridSize{kReferenceSize.x, 1360};
constexpr float kDotSize = 28;
constexpr int kSlideSpeed = 120;
/// Low, so that a flick turns one page and not several.
constexpr float kCoasting = 0.001f;

// The page hangs from the container's left edge but has its pivot in its own middle, so its
// position tells where its centre is.
LevelSelectPage& MakePage(SceneObject& object) {
  object.Add<RectTransform>().Place(kLeft, Vec2(0), kGridSize).SetPivot(kMiddle);
  return object.Add<LevelSelectPage>();
}

// The tile template is made once, here, and each page built from this template receives the same
// one.
Template PageOfLevels(PageTurner& turner) {
  return {"Page", [tile = LevelTile(turner)](SceneObject& object) {
            MakePage(object).buttonLevelTemplate = tile;
            auto& layout = object.Add<GridLayout>();
            layout.cellSize = kLevelTileSize;
            layout.spacing = kTileSpacing;
            layout.topPadding = kRadius;
          }};
}

// The clear image takes touches over the full kTouchSize, far more than the small disc would
// offer.
void Dot(SceneObject& object) {
  object.Add<RectTransform>().Place(kMiddle, Vec2(0), Vec2(kTouchSize));
  object.Add<Image>(Sprite{}, kClear).raycastTarget = true;
  // The keys have the arrows beside the dots, and the sides of the grid.
  object.Add<Button>().focusable = false;

  auto& pager = object.Add<LevelPager>();
  pager.nonCurrentPageImage = Picture(object, "Other", art::Disc(), Vec2(kDotSize));
  pager.nonCurrentPageImage->color = kMist;
  // Hidden at first. At 28 * 1.6 = 44.8 it is wider than the plain dot, so it covers that one when
  // shown.
  pager.currentPageImage = Hidden(Picture(object, "Current", art::Disc(), Vec2(kDotSize * 1.6f)));
  pager.currentPageImage->color = kGold;
  object.Add<LevelPagerHotspot>().levelPagerScript = pager;
}

// It is built at once as a child of the page container, while level pages come from a template.
// The summary component sits on the page and is given the texts and the bar inside the panel to
// fill.
LevelSelectPage& ReviewPage(SceneObject& pages, PageTurner& turner, const Wiring& wiring) {
  auto& object = pages.AddChild("ReviewPage");
  LevelSelectPage& page = MakePage(object);
  auto& panel = Panel(object, "Review");
  Picture(panel, "Mascot", art::Player(art::Mood::Happy), Vec2(240));
  Heading(panel, "Your stage so far");

  auto& records = Card(panel, "Records");
  auto& summary = object.Add<StageSummary>();
  summary.levelsWonText = Stat(records, Icon::Star, "Levels won");
  summary.scoreText = Stat(records, Icon::Trophy, "Total score");
  summary.timeText = Stat(records, Icon::Clock, "Total time");
  summary.progressFill = ProgressBar(panel, "Progress");
  Gap(panel, 0);
  // This button lies on a page of the grid just as the tiles do, so the turner watches it too.
  turner.Watch(PrimaryButton(panel, "StagesButton", {Icon::Grid, "All stages"}, wiring.controller,
                             &ZORVALevelSelectSceneController::OnBackToStageSelectScreenButtonClicked));
  return page;
}

ZORVASnapScrollRect& Grid(SceneObject& parent, const Wiring& wiring) {
  auto& view = Box(parent, "LevelGrid", kGridSize);
  // Invisible, but it gives a drag that starts between two tiles something to land on.
  view.Add<Image>(Sprite{}, kClear).raycastTarget = true;
  view.Add<RectMask>();
  auto& pages = Pin(Box(view, "Pages", kGridSize), kLeft, Vec2(0));
  pages.Add<PageContainer>();

  auto& scroll = view.Add<ScrollView>();
  scroll.content = RectOf(pages);
  scroll.horizontal = true;
  scroll.vertical = false;
  scroll.decelerationRate = kCoasting;
  // The scroll view itself reacts to neither focus nor wheel, either of which could leave it
  // resting between two pages.
  scroll.followsFocus = false;
  scroll.wheelStep = 0;

  // The turner must exist before the next lines, since both the tiles and the review page's button
  // register with it.
  auto& turner = view.Add<PageTurner>();
  auto& grid = view.Add<ZORVASnapScrollRect>();
  grid.speed = kSlideSpeed;
  grid.pageContainer = pages;
  grid.levelSelectPageTemplate = PageOfLevels(turner);
  grid.reviewPage = ReviewPage(pages, turner, wiring);
  grid.lastLevelParticle = LastPlayedMarker(view);
  return grid;
}

void PageControls(SceneObject& parent, ZORVASnapScrollRect& grid) {
  auto& row = Row(parent, "PageControls");
  grid.previousButton =
      IconButton(row, "PreviousPageButton", Icon::ChevronLeft, grid, &SnapScrollRect::PreviousPage);
  // Each dot is kTouchSize wide, so four fit side by side with kSpaceM to spare. The tray is
  // kSpaceS lower than the dots' touch areas, which therefore reach beyond it.
  auto& tray = Box(row, "Tray", {4 * kTouchSize + kSpaceM, kTouchSize - kSpaceS});
  Fill(tray, kInk.WithAlpha(0.6f));
  grid.indicatorContainer = Box(tray, "Dots", Vec2(kTouchSize));
  grid.indicatorContainer->Add<StackLayout>().axis = Axis::Horizontal;
  grid.indicatorTemplate = {"Dot", Dot};
  grid.nextButton = IconButton(row, "NextPageButton", Icon::ChevronRight, grid, &SnapScrollRect::NextPage);
  // An arrow that leads nowhere is not shown at all.
  grid.previousButtonSubIcon = grid.previousButton->pressVisual;
  grid.nextButtonSubIcon = grid.nextButton->pressVisual;
}

}  // namespace

// Starts hidden and with an empty title, which StageLook::Show replaces with the stage's
// description.
SceneObject& LevelSection(SceneObject& screen, const Wiring& wiring) {
  ZORVALevelSelectSceneController& controller = wiring.controller;
  auto& section = Hidden(Layer(screen, "LevelSection"));
  wiring.look.title = SectionTitle(section, "");

  auto& body = Nudge(Column(section, "Levels", 0), {0, -kSpaceL - kSpaceS});
  controller.levelSelectContent = Grid(body, wiring);
  // Reads back the grid that the line above has just stored, so the two can't change places.
  PageControls(body, *controller.levelSelectContent);

  // This button and the home button below are pinned to the same corner, so only one of them can
  // be shown at a time without overlap.
  controller.levelSelectScreenBackToStageSelectButton =
      Whole(Pin(IconButton(section, "BackButton", Icon::Back, controller,
                           &ZORVALevelSelectSceneController::OnBackToStageSelectScreenButtonClicked),
                kTopLeft));
  controller.levelSelectScreenHomeButton = Whole(
      Pin(IconButton(section, "HomeButton", Icon::Home, wiring.navigation, &ScreenUIManager::LoadTitleScene),
          kTopLeft));
  return section;
}

}  // namespace zorva::content::level_select
