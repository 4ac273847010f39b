/*
 * Builds the score screen: a header with the player's standing, and below it one area shared by
 * the table, an error panel and a loading panel. StatScene creates the controller first, and the
 * building functions then store what they make in its fields, through which it reaches the texts
 * and panels. TableFit reads from those same fields late in each frame which panel is active, and
 * sets the area's height to match.
 */
#include "content/menus/menu_parts.h"
#include "content/services/service_scenes.h"
#include "services/scores/score_list.h"
#include "services/scores/stat_screen_controller.h"

namespace zorva::content {
namespace {

using namespace theme;
using Controller = StatScreenController;

constexpr float kSheetWidth = 1000;
constexpr int kColumns = 2;
constexpr float kRowHeight = 124;
constexpr float kFooterHeight = 64;
constexpr float kRowRadius = 28;
constexpr float kRankSize = 76;
constexpr float kCountTextSize = 32;
constexpr float kErrorTextHeight = 480;
constexpr float kPulseSeconds = 1.2f;
constexpr float kPulseGrowth = 0.18f;

/// The player's own row beats by its medal, which leaves the row itself in line with the others.
void Pulse(SceneObject& row, float t) {
  // The scale rises to its peak at half time and falls back the same way: 1 at t = 0, 1.09 at
  // 0.25, 1.18 at 0.5 and 1 again at 1. Both ends agree, so the loop has no jump.
  row.FindChild("Rank")->SetLocalScale(
      Vec3(1 + kPulseGrowth * glm::smoothstep(0.0f, 0.5f, std::min(t, 1 - t))));
}

/// The rows' lines and the note under them.
float TableHeight(size_t rows) {
  // Rounds up, so that an odd last row gets a line of its own: 5 rows make (5 + 1) / 2 = 3 lines.
  // No rows make no lines, which leaves just the footer's height.
  const size_t lines = (rows + kColumns - 1) / kColumns;
  return float(lines) * (kRowHeight + kSpaceS) + kFooterHeight;
}

/// Makes the table's area as tall as what it shows: the rows, the error, or while the scores load the loading
/// sign, which goes as soon as the rows are in. The sheet then ends with it.
class TableFit : public Component {
 public:
  // Follows the controller's loadingPanel to its child at once, so LoadingPanel must have run
  // before this component is added.
  explicit TableFit(StatScreenController& screen)
      : screen_(screen), loadingSign_(*screen.loadingPanel->FindChild("LoadingSign")) {}

 private:
  void OnLateFrame() override {
    const StatScreenController& screen = *screen_;
    // The rows are asked about first, so they decide the height even if another panel is active
    // too.
    const bool showsRows = screen.contentPanel->IsActiveSelf();
    loadingSign_->SetActive(!showsRows);
    if (showsRows) {
      const auto& rows = screen.contentContainer->ChildList();
      // Counts just the active rows; a hidden one in the container takes up no height.
      Fit(TableHeight(size_t(std::ranges::count_if(rows, &SceneObject::IsActiveSelf))));
    } else if (screen.errorPanel->IsActiveSelf()) {
      Fit(RectOf(*screen.errorPanel).Size().y);
    } else {
      Fit(RectOf(*loadingSign_).Size().y + 2 * kSpaceL);
    }
  }

  void Fit(float height) {
    RectTransform& area = RectOf(Object());
    // An exact comparison will do, since the same inputs give the same float. A table at rest is
    // thus left alone instead of being resized each frame.
    if (area.Size().y != height) area.SetHeight(height);
  }

  Ref<StatScreenController> screen_;
  Ref<SceneObject> loadingSign_;
};

Text& RowText(SceneObject& row, std::string name, Vec2 anchor, float size) {
  // The medal starts 1.25 kSpaceS from the row's left edge and is kRankSize wide; another 1.25
  // kSpaceS separates it from the text. Change this together with the medal's inset in BuildRow.
  constexpr float kIndent = kRankSize + 2.5f * kSpaceS;
  Text& text = Named(LeftAligned(Line(row, "", {260, size * 1.25f}, size)), std::move(name));
  return Pin(text, anchor, {kIndent, kSpaceS / 2 + 2});
}

void BuildRow(SceneObject& row) {
  row.Add<RectTransform>();
  Fill(row, kMist, kRowRadius);
  auto& item = row.Add<ScoreListItem>();
  // Made before the medal and the texts, so that it lies behind them.
  item.highlight = Fill(Layer(row, "Highlight"), kGold, kRowRadius).Object();

  auto& medal = Pin(Box(row, "Rank", Vec2(kRankSize)), kLeft, Vec2(1.25f * kSpaceS));
  Fill(medal, kInk, kRankSize / 2);
  item.rankText = Line(medal, "", Vec2(kRankSize), kTextSmall, kPaper);
  item.scoreText = RowText(row, "Score", kTopLeft, kTextBody);
  item.countText = RowText(row, "Count", kBottomLeft, kCountTextSize);
  // Every row of this table is the endless mode's.
  item.levelNumberText = Hidden(RowText(row, "LevelNumber", kTopRight, kCountTextSize));

  const AnimationClip pulse{.name = "Pulse", .length = kPulseSeconds, .loop = true, .pose = Pulse};
  item.myAnimation =
      row.Add<Animator>(std::make_shared<AnimatorController>(AnimatorController{.states = {pulse}}));
}

void Header(SceneObject& sheet, Controller& screen) {
  OnClick(PanelHeader(sheet, "Top scores"), screen, &Controller::GoToTitleScreen);
  SceneObject& title = *sheet.FindChild("Header/TitleText");
  // The text has to take the pointer for the button on it to get taps. That button is not
  // focusable, so the keys pass the title by.
  title.GetComponent<Text>()->raycastTarget = true;
  OnClick(title.Add<Button>(), screen, &Controller::OnTitleClicked).focusable = false;

  // The two numbers come in colours that need a dark ground.
  auto& card = Card(sheet, "Standing", kInk);
  const Vec2 line{InnerWidth(card), kTextBody * 1.25f};
  screen.levelModeText = Note(card, "", kMist);
  screen.yourScoreTextField = Line(card, "", line, kTextBody, kPaper);
  screen.yourRankTextField = Line(card, "RANK: –", line, kTextBody, kPaper);
  screen.yourScoreTextField->style.richText = screen.yourRankTextField->style.richText = true;
}

void Table(SceneObject& area, Controller& screen) {
  auto& panel = Layer(area, "ContentPanel");
  auto& rows = Layer(panel, "Rows");
  auto& layout = rows.Add<GridLayout>();
  layout.columnCount = kColumns;
  // This height and the spacing below make up what TableHeight adds per line, so they have to
  // change together.
  layout.cellSize.y = kRowHeight;
  layout.spacing = Vec2(kSpaceS);
  auto& grid = rows.Add<ScoreGrid>();
  grid.gridLayoutGroup = layout;
  grid.rect = RectOf(panel);
  Pin(Note(panel, "Each new best in Endless is entered here."), kBottom, Vec2(0));

  screen.contentPanel = panel;
  screen.contentContainer = rows;
  screen.scoreListItemTemplate = {"ScoreListItem", BuildRow};
}

void ErrorPanel(SceneObject& area, Controller& screen) {
  auto& panel = Hidden(Column(area, "ErrorPanel"));
  Picture(panel, "Mascot", art::Player(art::Mood::Worried), Vec2(kButtonHeight * 1.25f));
  // The box has a fixed height, whatever the length of the message, and the text wraps within it.
  screen.errorTextField = Line(panel, "", {InnerWidth(panel), kErrorTextHeight}, kTextSmall);
  screen.errorTextField->style.wrap = true;
  PrimaryButton(panel, "RetryButton", {Icon::Retry, "Try again"}, screen, &Controller::Reload);
  screen.errorPanel = panel;
}

void LoadingPanel(SceneObject& area, Controller& screen) {
  auto& panel = Layer(area, "ScoresLoadingPanel");
  panel.Add<CanvasGroup>();
  panel.Add<Image>(Sprite{}, kPaper);
  // There is no telling how far the query has come.
  Hidden(LoadingSign(panel));
  screen.loadingPanel = panel;
  screen.loadingSpinner1 = panel.FindChild("LoadingSign/Hopper");
}

void DebugButtons(SceneObject& page, Controller& screen) {
  // Hangs on the page, not the sheet, so the buttons stay put while the table grows.
  auto& row = Pin(Row(page, "DebugButtons"), kBottom, Vec2(kSpaceM));
  screen.debuggerButtons = {
      SecondaryButton(row, "PostTestScoreButton", "Post a test score", screen, &Controller::PostTestScore)
          .Object(),
      SecondaryButton(row, "ReloadButton", "Reload", screen, &Controller::Reload).Object()};
}

}  // namespace

void StatScene() {
  Sky(MainCamera(), art::Sky::Endless);
  auto& screen = AddScreenController<Controller>();
  const Menu menu = AddMenu();
  menu.manager.handlesBackKey = false;

  auto& page = MenuPanel(menu, ScreenUIManager::TitleScreenId, "StatPanel");
  // Held by its top, so that only its lower edge moves as the table grows.
  auto& sheet = Pin(Wide(Panel(page, "Sheet"), kSheetWidth), kTop, Vec2(kSpaceL));
  Header(sheet, screen);
  // Starts without height; TableFit gives it one once the panels are in place.
  auto& area = Box(sheet, "TableArea", {InnerWidth(sheet), 0});
  Table(area, screen);
  ErrorPanel(area, screen);
  LoadingPanel(area, screen);
  area.Add<TableFit>(screen);
  DebugButtons(page, screen);
}

}  // namespace zorva::content
