/*
 * Builds what the menu scenes share: the menu's skeleton, its pages and simple dialogs, and a few
 * animated or full-window pictures. AddMenu creates the manager, the hub and the two canvases, and
 * the resulting Menu is passed to the other builders. MenuPanel adds a page to the panels and
 * registers it with the manager, while dialogs go on the canvas above and close through the hub.
 * The logo and the loading sign move by looped poses, each applied to a picture inside a still
 * box.
 */
#include "content/menus/menu_parts.h"

#include <numbers>

#include "platform/animator.h"
#include "platform/device.h"
#include "screens/dialogs/canvas_dialogs.h"

namespace zorva::content {
namespace {

using namespace theme;

/// Above the level grid's current dot, which lifts itself out of its canvas.
constexpr int kDialogsOrder = 600;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

constexpr Vec2 kLogoSize{900, 300};
constexpr float kLogoDrift = 9;
constexpr float kLogoDriftSeconds = 4.5f;

constexpr float kSignWidth = 440;
constexpr float kHopperSize = 200;
constexpr float kHopHeight = 70;
constexpr float kHopTilt = 8;
constexpr float kTwoHopsSeconds = 1.1f;

/// Poses the object over and over, also while the game is paused.
void Loop(SceneObject& object, float seconds, void (*pose)(SceneObject&, float)) {
  const AnimationClip clip{.name = "Loop", .length = seconds, .loop = true, .pose = pose};
  auto controller = std::make_shared<AnimatorController>(AnimatorController{.states = {clip}});
  object.Add<Animator>(std::move(controller)).ignoreTimeScale = true;
}

// As t goes from 0 to 1 the sine makes one whole wave: 9 units up, 9 down and back to 0, so the
// loop closes without a jump.
void Drift(SceneObject& logo, float t) {
  RectOf(logo).SetAnchoredPosition({0, kLogoDrift * std::sin(t * kTurn)});
}

// One wave makes two hops, because the absolute value turns the sine's lower half into a second
// rise. At t = 0.25 the piece is 70 up and tilted by 8, at 0.75 it is 70 up and tilted by -8, and
// at 0 and 0.5 it stands upright on the ground.
void Hop(SceneObject& piece, float t) {
  const float swing = std::sin(t * kTurn);
  RectOf(piece).SetAnchoredPosition({0, kHopHeight * std::abs(swing)});
  piece.SetLocalRotation(TurnAboutZ(kHopTilt * swing));
}

/// Keeps its rectangle over the whole canvas, wherever its parent lies.
class CanvasFiller : public LayoutGroup {
 public:
  void Arrange() override {
    // The size comes from the canvas and the place from the display, so the parent's own rectangle
    // has no say. The object must hang below a Canvas.
    RectOf(Object()).SetSizeDelta(RectOf(Object().GetComponentInParent<Canvas>()->Object()).Size());
    Object().SetPosition({Vec2(Display::Size()) / 2.0f, 0});
  }
};

void LoadingPanel(const Menu& menu) {
  auto& page = MenuPanel(menu, ScreenUIManager::LoadingScreenId, "LoadingPanel");
  menu.manager.loadLevelSceneProgressBar = LoadingSign(page);
}

/// A dialog with nothing to do but to close it.
void AddOkButton(const Menu& menu, SceneObject& dialog) {
  dialog.Add<ConfirmDialog>();
  // The lambda refers to the hub itself and not to `menu`, which may be gone by the time of the
  // click. The hub and the dialog must live as long as the button.
  PrimaryButton(dialog, "OkButton", "OK", menu.hub,
                [&hub = menu.hub, &dialog] { hub.HideMessageDialog(dialog); });
}

void MessageDialog(const Menu& menu) {
  auto& dialog = OnOffDialog(menu.dialogs, "MessageDialog", "");
  Body(dialog, "");
  AddOkButton(menu, dialog);
}

}  // namespace

Menu AddMenu() {
  const Menu menu{.manager = SceneObject::Create("ScreenUIManager").Add<ScreenUIManager>(),
                  .hub = SceneObject::Create("UIEvents").Add<UIEvents>(),
                  .panels = FullCanvas("Canvas"),
                  .dialogs = Screen("Dialogs", kDialogsOrder)};
  LoadingPanel(menu);
  MessageDialog(menu);
  // Menu holds only references, so the returned value still names the same manager, hub and
  // canvases.
  return menu;
}

SceneObject& MenuPanel(const Menu& menu, std::string_view id, std::string name) {
  auto& panel = Paged(Layer(menu.panels, std::move(name)));
  // Only the page with the title's id starts active.
  panel.SetActive(id == ScreenUIManager::TitleScreenId);
  // Entries stand in the order of the calls, so the loading panel that AddMenu adds comes first.
  menu.manager.screens.push_back({.id = std::string(id), .screenRect = RectOf(panel)});
  return panel;
}

void CantPlayLevelDialog(const Menu& menu) {
  auto& dialog = OnOffDialog(menu.dialogs, "CantPlayLevelDialog", "");
  Symbol(dialog, Icon::Lock, kButtonHeight, kSlate);
  Heading(dialog, "Still locked");
  Body(dialog, "Win the level before this one to open it.", kSlate);
  AddOkButton(menu, dialog);
}

Button& PanelHeader(SceneObject& panel, std::string title) {
  const float width = InnerWidth(panel);
  auto& header = Box(panel, "Header", {width, kButtonHeight});
  // The room for the button and its gap is taken off both sides, which keeps a centred title clear
  // of it. The options page finds this text by the path "Header/TitleText", so both names must
  // stay.
  Named(Line(header, std::move(title), {width - 2 * (kButtonHeight + kSpaceS), kButtonHeight}, kTextLarge),
        "TitleText");
  return Pin(IconButton(header, "BackButton", Icon::Back), kLeft, Vec2(0));
}

Slider& LoadingSign(SceneObject& parent) {
  auto& sign = Wide(Column(parent, "LoadingSign"), kSignWidth);
  // The column places this box, and the hop moves only the picture inside it.
  auto& room = Box(sign, "Hopper", Vec2(kHopperSize));
  Loop(Picture(room, "Piece", art::Player(art::Mood::Happy), Vec2(kHopperSize)).Object(), kTwoHopsSeconds,
       Hop);

  Image& fill = ProgressBar(sign, "ProgressBar", kGold);
  // The slider works on the fill's rectangle, so the image itself stays whole.
  fill.fillAmount = 1;
  auto& bar = Whole(fill).Add<Slider>();
  bar.fill = RectOf(fill.Object());
  bar.focusable = false;
  Badge(sign, "Loading", kTextSmall);
  return bar;
}

// Endless mode comes before any current level, and without a game or a level it is morning.
// Otherwise the place of the level's category in categoryInfos is the stage, so the third category
// gives stage 2.
art::Sky SkyOfCurrentLevel() {
  const auto game = GameManager::instance;
  if (game && game->isInfiniteMode) return art::Sky::Endless;
  if (!game || !game->currentLevel) return art::Sky::Morning;
  const auto stage =
      std::ranges::find(game->categoryInfos, game->currentLevel->category, &CategoryInfo::name);
  return art::SkyOfStage(int(stage - game->categoryInfos.begin()));
}

void SkyCover(SceneObject& parent) {
  // It needs no size here, since CanvasFiller sets one when it arranges.
  Image& sky = Picture(parent, "SkyCover", art::Backdrop(SkyOfCurrentLevel()), Vec2(0));
  sky.fit = Image::Fit::Cover;
  // Touches stop at the cover instead of reaching what lies behind it.
  sky.raycastTarget = true;
  sky.Object().Add<CanvasFiller>();
}

SceneObject& FloatingLogo(SceneObject& parent) {
  // Drift overwrites the letters' position on each pose, so callers get the box around them, which
  // they can pin or nudge freely.
  auto& room = Box(parent, "Logo", kLogoSize);
  Loop(Picture(room, "Letters", art::Logo(), kLogoSize).Object(), kLogoDriftSeconds, Drift);
  return room;
}

}  // namespace zorva::content
