/*
 * Builds the section where a stage is chosen: a column with one card per stage and a button to
 * continue below them. A card shows a strip of the stage's sky, its description and its progress,
 * which a StageSummary fills in for the category it is given. Tapping a card first dresses the
 * scene through StageLook and then tells the controller which stage was picked. The game manager
 * must already exist, as the cards are made from its categories.
 */
#include "content/level_select/sections.h"
#include "levelselect/stage_summary.h"

namespace zorva::content::level_select {
namespace {

using namespace theme;

constexpr Vec2 kCardSize{kPanelWidth, 396};
constexpr Vec2 kViewSize{kPanelWidth - 2 * kSpaceS, 240};
/// How far up a sky's picture the strip with its horizon begins: low enough that the top edge passes below
/// the night's moon instead of cutting a sliver off it.
constexpr float kHorizonBottom = 380;

// Cuts a strip out of the sky's picture. Its height follows from its width in the view's
// proportions, so nothing is stretched: a view four times as wide as high takes a quarter of the
// picture's width.
Image& Horizon(SceneObject& card, art::Sky sky) {
  Sprite strip = art::Backdrop(sky);
  strip.rect.min.y = kHorizonBottom;
  strip.rect.size.y = strip.rect.size.x * kViewSize.y / kViewSize.x;
  auto& view = Pin(Box(card, "Horizon", kViewSize), kTop, Vec2(kSpaceS));
  auto& corners = Layer(view, "Corners");
  // Reaches 2 beyond the view on each side, so that no line of sky shows round the paper-coloured
  // frame that rounds the corners.
  RectOf(corners).Stretch(Vec2(-2));
  Fill(corners, kPaper, kRadius - kSpaceS).sprite = art::RoundedWindow();
  return view.Add<Image>(std::move(strip));
}

void StageCard(SceneObject& parent, const CategoryInfo& stage, const Wiring& wiring) {
  Button& button = TileButton(parent, stage.name, kCardSize, kPaper);
  button.focusPriority = 1;
  // The wiring and the stage are captured by value because the click comes after both variables
  // are gone. The copied wiring still refers to the same components.
  OnClick(button, wiring.controller, [wiring, stage] {
    // The skies and the title change before the controller acts on the choice, so the old stage's
    // look doesn't appear with the new one.
    wiring.look.Show(stage);
    wiring.controller.OnStageButtonClicked(stage.name);
  });

  SceneObject& card = button.Object();
  Image& horizon = Horizon(card, art::SkyOfStage(stage.order));
  button.targetGraphic = horizon;
  // Orders count from 0, so the stage of order 0 reads "Stage 1".
  Pin(Badge(horizon.Object(), fmt::format("Stage {}", stage.order + 1), kTextSmall), kTopLeft, Vec2(kSpaceS));

  auto& summary = card.Add<StageSummary>();
  summary.categoryName = stage.name;
  summary.completedMark =
      Whole(Pin(Badge(horizon.Object(), Icon::Crown, "Complete", kTextSmall), kTopRight, Vec2(kSpaceS)));

  auto& footer = Pin(Box(card, "Footer", {kCardSize.x - 2 * kRadius, 96}), kBottom, Vec2(kSpaceM));
  Pin(LeftAligned(Body(footer, stage.description)), kTopLeft, Vec2(0));
  summary.levelsWonText = Pin(Label(footer, Icon::Star, "", kSlate, kTextSmall), kTopRight, {0, kSpaceS / 2});
  summary.progressFill =
      Sized(Pin(ProgressBar(footer, "Progress"), kBottom, Vec2(0)), {InnerWidth(footer), kSpaceS});
}

}  // namespace

SceneObject& StageSection(SceneObject& screen, const Wiring& wiring) {
  auto& section = Layer(screen, "StageSection");
  SectionTitle(section, "Choose a stage");

  auto& choices = Nudge(Column(section, "Stages", kRadius), {0, -kSpaceL});
  for (const CategoryInfo& stage : GameManager::instance->CategoryInfos()) StageCard(choices, stage, wiring);
  Button& resume = PrimaryButton(choices, "ContinueButton", {Icon::Play, "Continue"}, wiring.controller,
                                 &ZORVALevelSelectSceneController::OnContinueFromLastButtonClicked);
  // As wide as the cards, and with a focus priority above their 1.
  Wide(resume, kCardSize.x).focusPriority = 2;
  wiring.controller.continueFromLastButton = resume.Object();

  Pin(IconButton(section, "HomeButton", Icon::Home, wiring.navigation, &ScreenUIManager::LoadTitleScene),
      kTopLeft);
  return section;
}

}  // namespace zorva::content::level_select
