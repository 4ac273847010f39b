// The two scrolling level selections, and the loader of the one that replaced them.

#include "content/older/kit/dialogs.h"
#include "content/older/kit/focus.h"
#include "content/older/kit/scrolling_board.h"
#include "content/older/older_scenes.h"
#include "content/sounds.h"
#include "foundation/game_manager.h"
#include "foundation/level_manager.h"
#include "legacy/boards/level_select_board_controller.h"
#include "legacy/boards/small_screens.h"
#include "levelselect/zorv_level_button.h"
#include "platform/animator.h"
#include "platform/physics3d.h"
#include "screens/bars/slider_bar.h"
#include "screens/buttons/special_buttons.h"
#include "screens/dialogs/canvas_dialogs.h"
#include "screens/menus/canvas_volume_slider.h"
#include "screens/menus/options_board_controller.h"
#include "screens/menus/screen_ui_manager.h"
#include "screens/menus/ui_events.h"
#include "screens/screen_messages.h"
#include "screens/startup/loading_screen_controller.h"

namespace zorva::content::older {
namespace {

constexpr Vec2 kTileSize = ScrollingBoard::kTileSize;
/// The one stage that the title's board offers.
constexpr std::string_view kBoardStage = "STAGE1";

/// Names its level's scene for the loading scene that it leaves through.
class NumberedLevelButton : public LevelButton {
  // The scene name has to be in place before the base class's DoneZoomOut, since that call is the
  // one that leaves.
  void DoneZoomOut() override {
    HideDownState();
    LoadingScreenController::nextSceneName = LevelManager::GetGameSceneName(levelNo);
    LevelButton::DoneZoomOut();
  }
};

// The object's name is the bare number, and no `levelNo` is set here, unlike in `StageTile`. The
// text starts empty for the button to fill.
void NumberedTile(SceneObject& plane, int number, Vec2 at) {
  auto& tile = AddButton<NumberedLevelButton>(plane, std::to_string(number), at, Tile(kTileSize));
  Words(tile.Object(), "Text", "", {0, 0}, kLarge);
  // The lock is read once, while the board is being built, and an unlocked tile gets no locked
  // face at all.
  tile.isLocked = !LevelManager::IsUnlocked(number);
  if (tile.isLocked) LockedFace(tile.Object(), kTileSize, number);
}

// Every tile gets its locked face, its gold plate and its sparks here, whatever its state. The
// button receives references to them, so the choice of what to show is left to it.
void StageTile(SceneObject& plane, int number, Vec2 at) {
  auto& level = AddButton<ZorvLevelButton>(plane, fmt::format("Level{}", number), at, Tile(kTileSize));
  SceneObject& tile = level.Object();
  level.levelNo = number;
  level.levelNoText = Words(tile, "Number", "", {0, 0.55f}, kLarge);

  // With a tile of 2.7 by 2.4 the plate is 2.46 wide and reaches from y -1.08 to -0.08, which
  // leaves a margin of 0.12 at the sides and the bottom. The corner radius shrinks by the same
  // 0.12, so the plate's corners run parallel to the tile's.
  const Rect records = Rect::Around({0, -0.58f}, {kTileSize.x - 0.24f, 1});
  Plate(tile, "Records", records, kMist, kCorner - 0.12f);
  // Takes the same rectangle and radius as the plate before it, so the gold covers the grey
  // exactly when it shows.
  level.completedImage = Plate(tile, "Completed", records, kGold, kCorner - 0.12f).Object();
  level.bestScoreText = Words(tile, "BestScore", "", {0, -0.36f}, kSmall);
  level.bestTimeText = Words(tile, "BestTime", "", {0, -0.8f}, kSmall);
  level.lockIcon = LockedFace(tile, kTileSize, number);
  level.unlockParticle = Sparks(tile);
  level.newlyUnlockedAudioClip = sounds::NewlyUnlocked();
}

constexpr float kVolumeBarWidth = 5;
constexpr float kVolumeBarHeight = 0.36f;
constexpr float kThumbSize = 0.8f;

/// A rail whose origin is its left end.
SpriteRenderer& Rail(SceneObject& parent, std::string name, Color color) {
  SpriteRenderer& rail =
      Plate(parent, std::move(name), Rect{{0, -kVolumeBarHeight / 2}, {kVolumeBarWidth, kVolumeBarHeight}},
            color, kVolumeBarHeight / 2);
  // With the pivot on the left edge, the object itself must stand at x 0 for the rail to begin
  // there, so its place is set again and only its z is kept. A change of `size.x` then moves the
  // right end alone, which the volume bar's animation relies on.
  rail.sprite.pivot.x = 0;
  rail.Object().SetLocalPosition({0, 0, rail.Object().LocalPosition().z});
  return rail;
}

/// A bar that is dragged by its thumb and sends its value, from 0 to 100, as `message`.
SliderBar& VolumeBar(SceneObject& parent, std::string name, Icon icon, float y, std::string_view message) {
  // The icon stands at x -3.3, and the bar runs from -2.2 to 2.8, as its object's origin is its
  // left end.
  Symbol(parent, icon, {-kVolumeBarWidth / 2 - 0.8f, y}, 0.7f, kSlate);
  auto& object = Group(parent, std::move(name), {-kVolumeBarWidth / 2 + 0.3f, y});
  Rail(object, "Track", kMist);
  Rail(object, "Bar", kTeal);
  // The collider is centred on its object by default, so it is moved right by half the width, 2.5,
  // to lie over the rail. It is as high as the thumb, not as the thinner rail.
  object.Add<BoxCollider>(Vec3(kVolumeBarWidth, kThumbSize, 0.1f)).center = kVolumeBarWidth / 2 * kRight;
  auto& thumb = Group(object, "Thumb");
  Plate(thumb, "Knob", Rect::Around({0, 0}, Vec2(kThumbSize)), kGold, kThumbSize / 2);
  // Larger than the knob, 1.04 against 0.8, so that a press just beside it still takes hold.
  thumb.Add<BoxCollider>(Vec3(kThumbSize * 1.3f));

  // The animation moves the thumb along with the bar.
  const AnimationClip emptying{
      .name = "Empty", .length = 1, .pose = [](SceneObject& bar, float t) {
        // The clip goes from full at 0 to empty at 1: at 0.5 the bar is 2.5 wide. The width stops
        // at 0.36, the bar's height, because a narrower one would have no room for its two rounded
        // ends.
        auto& fill = *bar.FindChild("Bar")->As<SpriteRenderer>();
        fill.size = Vec2{std::max((1 - t) * kVolumeBarWidth, kVolumeBarHeight), kVolumeBarHeight};
      }};
  object.Add<Animator>(std::make_shared<AnimatorController>(AnimatorController{.states = {emptying}}));
  auto& slider = object.Add<SliderBar>();
  // Taken from the clip, so that the slider and the animator's state can't end up with different
  // names.
  slider.animationName = emptying.name;
  slider.messageToSend = std::string(message);
  return slider;
}

/// The board's volumes, and a reset of the whole game through the hub's dialog. Its restart and quit are for
/// a board in a level; it switches them off here.
OptionsBoardController& OptionsBoard() {
  constexpr float kBoardZ = -5;
  // The board stays switched on where it waits, so its veil must not reach up into the window from there.
  constexpr Vec2 kVeilSize{kEndless, kOffstage};
  constexpr float kVeilOpacity = 0.62f;
  auto& board = Root("OptionsBoard", {0, -kOffstage, kBoardZ}).Add<OptionsBoardController>();
  // The veil is centred on the board, so its top edge is half of `kOffstage` above it: at
  // -`kOffstage` / 2 while the board waits at -`kOffstage`.
  Solid(Plate(board.Object(), "Veil", Rect::Around({0, 0}, kVeilSize), kInk.WithAlpha(kVeilOpacity)).Object(),
        kVeilSize);
  // What the board looks for stands right below it, in front of the card.
  SceneObject& root = board.Object();
  Raised(root, "Card", Rect::Around({0, 0}, {kCardWidth, 8.4f}), kPaper);
  Words(root, "Title", "Options", {0, 3.3f}, kLarge);
  VolumeBar(root, "MusicVolume", Icon::Music, 1.9f, kOnMusicVolumeChanged.name);
  VolumeBar(root, "SoundVolume", Icon::SoundOn, 0.8f, kOnSoundVolumeChanged.name);
  // `RestartButton` stands at this same place, y -0.7, so the two must not be shown together.
  auto& reset = Group(root, "ResetGame", {0, -0.7f});
  AddButton(reset, "ResetGameButton", {0, 0}, Secondary("Reset game", Icon::Trash));
  AddButton(root, "RestartButton", {0, -0.7f}, Secondary("Restart", Icon::Retry));
  AddButton(root, "QuitButton", {0, -0.7f - kButtonPitch}, Secondary("Home", Icon::Home));
  // The action holds a plain reference to the board. That holds good because the button is a child
  // of the board's own object.
  GenericButton& done = ActionButton(root, "CloseOptionsDialogButton", {0, -2.6f},
                                     Primary("Done", Icon::Check), [&board] { board.Hide(); });
  AddFocus(board, done);
  return board;
}

// Call this after `AddScrollingBoard` for the same owner: `AddBarButton` looks up the top bar and
// its exit button there, and uses both without a check.
void OptionsButton(const LevelSelectBoardController& levels, OptionsBoardController& options) {
  OpenOver(levels, options,
           AddBarButton(levels, "OptionsButton", Icon::Gear, [&options] { options.Show(); }));
}

Slider& VolumeSlider(SceneObject& dialog, std::string name, Icon icon, std::string volume) {
  Slider& slider = theme::SliderRow(dialog, std::move(name), icon);
  slider.Object().Add<CanvasVolumeSlider>().audioSourceHolderName = std::move(volume);
  return slider;
}

/// The level list's options, on the canvas: the two volumes, which the hub sends to the screen.
void CanvasOptions(const SectionController& screen) {
  // The hub and the dialog come first, because the callbacks below keep references to them.
  auto& hub = SceneObject::Create("UIEvents").Add<UIEvents>();
  auto& dialog = theme::RunningDialog(theme::Screen("OptionsCanvas"), "OptionsDialog", "");
  auto& options = dialog.Add<CanvasOptionsDialog>();
  theme::Named(theme::Heading(dialog, ""), "TitleText");
  hub.musicSlider = VolumeSlider(dialog, "MusicSlider", Icon::Music, "music");
  // The callback ignores the value it is given and passes the hub the slider itself, so
  // `musicSlider` must be assigned before this line.
  hub.musicSlider->onValueChanged.Add(hub, [&hub](float) { hub.ChangeMusicLevel(hub.musicSlider); });
  hub.effectsSlider = VolumeSlider(dialog, "EffectsSlider", Icon::SoundOn, "sound");
  hub.effectsSlider->onValueChanged.Add(hub, [&hub](float) { hub.ChangeEffectsLevel(hub.effectsSlider); });
  theme::PrimaryButton(dialog, "DoneButton", {Icon::Check, "Done"}, options, &CanvasOptionsDialog::Hide);

  AddBarButton(screen, "OptionsButton", Icon::Gear, [&hub, &options] {
    // The heading is built empty and gets its words at each opening, before the dialog shows.
    options.SetTitleText("Sounds");
    hub.ShowOptionsDialog();
  });
}

SceneObject& LockedNotice() {
  return Notice("LockedNotice", {0, kFooterY + 1}, Primary("Win the level before it", Icon::Lock));
}

}  // namespace

void TitleLevelBoard(const Menu& menu, Camera& camera) {
  ShowWholePage(camera);
  MenuPanel(menu, ScreenUIManager::BlankScreenId, "BlankPanel");
  CantPlayLevelDialog(menu);

  auto& board = Root("LevelSelectBoard").Add<LevelSelectBoardController>();
  menu.manager.levelSelectBoard = board.Object();
  // The bar's middle lies 1.35 below the page's top edge and the bar is 2 high, so 0.35 of the
  // page remains above it, which the bar's sheet covers.
  AddScrollingBoard(board, {.heading = "Levels",
                            .exitButton = "HomeButton",
                            .tileCount = GameManager::instance->GetNumberOfLevels(kBoardStage),
                            .topBarY = kPage.y / 2 - 1.35f,
                            .addTile = StageTile});
  OptionsButton(board, OptionsBoard());
}

void LevelListScene() {
  Stage(art::Sky::Dusk);
  auto& screen = AddScreenController<LevelSelectScreenController>();
  AddScrollingBoard(screen, {.heading = "All levels",
                             .exitButton = "BackButton",
                             .tileCount = LevelManager::numberOfLevels,
                             .topBarY = kHeaderY,
                             .addTile = NumberedTile});
  CanvasOptions(screen);
  // This member is static, so one notice serves all the tiles, and building the scene again
  // replaces it.
  LevelButton::cantPlayLevelDialog = LockedNotice();
}

void LevelSelectLoaderScene() {
  Stage(art::Sky::Morning);
  AddScreenController<LoadingLevelSelectorScreenController>();
  LoadingSign(theme::Screen());
}

}  // namespace zorva::content::older
