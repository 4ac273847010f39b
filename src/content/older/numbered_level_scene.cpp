/*
 * Builds the playable scene of one numbered level: a tower of planks with the player on top, the
 * HUD around it and the boards and dialogs that come over it. `NumberedLevelScene` creates the
 * screen controller and a `PlankLevel`, and its helpers add the parts and fill in the level's
 * references, through which `PlankLevel` then runs the play. The order matters: the tower must
 * stand before the focus is put on its top plank, and the focus must exist before the pause
 * board's buttons join it.
 */
#include "content/older/kit/dialogs.h"
#include "content/older/kit/focus.h"
#include "content/older/older_scenes.h"
#include "content/older/plank_level.h"
#include "content/sounds.h"
#include "foundation/game_event_manager.h"
#include "foundation/level_manager.h"
#include "legacy/game_screen/lost_level_dialog_controller.h"
#include "legacy/game_screen/tutorial_dialogs_controller.h"
#include "legacy/world_map/world_select_screen_controller.h"
#include "platform/animator.h"
#include "platform/device.h"
#include "platform/graphics/camera.h"
#include "platform/input.h"
#include "screens/buttons/ggui_button.h"
#include "screens/buttons/special_buttons.h"
#include "screens/buttons/toggle_button.h"
#include "screens/buttons/wux_animated_button.h"

namespace zorva::content::older {
namespace {

constexpr int kFewestPlanks = 3;
constexpr int kLevelsPerExtraPlank = 6;
constexpr std::array kPlankWidths{4.2f, 5.2f, 3.4f, 4.8f, 3.8f};
// The 0.12 taken off the pitch is the gap that shows between two stacked planks.
constexpr float kPlankHeight = PlankLevel::kPlankPitch - 0.12f;
constexpr float kBoardZ = -5;
constexpr float kHalfButtonWidth = 3.8f;
// Puts the outer edges of two half buttons, one on each side of the middle, exactly where a full
// button's edges are.
constexpr float kHalfButtonX = (kButtonWidth - kHalfButtonWidth) / 2;
/// The top edge of the level's cards, a little below the HUD's lower row of buttons.
constexpr float kCardTop = kHeaderY - kButtonPitch - kButtonHeight / 2 - 0.4f;
/// How far above the results card's top edge the mascot of a win stands.
constexpr float kMascotRise = 0.5f;

void Tower(SceneObject& root, PlankLevel& level, int number) {
  Goal(root, PlankLevel::kFloorY);
  // Levels 1 to 6 have 3 planks, 7 to 12 have 4, and so on. The number must be at least 1.
  const auto count = size_t(kFewestPlanks + (number - 1) / kLevelsPerExtraPlank);
  for (size_t below = 0; below < count; ++below) {
    // Starts the pattern one step further on in each level: level 1 has widths 5.2, 3.4 and 4.8
    // from the floor up, and level 2 starts at 3.4. Widths and colours each wrap at their own
    // array's length.
    const size_t look = below + size_t(number);
    Face face = Tile({kPlankWidths[look % kPlankWidths.size()], kPlankHeight},
                     kPieceColors[look % kPieceColors.size()]);
    face.radius = kCorner / 2;
    // Planks are added from the floor up, so `planks.back()` is the top one. `PlankLevel` depends
    // on this order when it takes, focuses and restacks them.
    level.planks.push_back(AddButton<GoButton>(root, "Plank", {0, PlankLevel::PlankY(below)}, face));
  }
  level.player = PlayerPiece(root, {0, PlankLevel::PlayerY(count)}, art::Mood::Calm);
}

void Header(SceneObject& root, PlankLevel& level, int number) {
  LinkTo(kWorldMapScene, root, "MapButton", {-kSideX, kHeaderY}, Round(Icon::Grid));
  AddButton(root, "BackButton", {-kSideX, kHeaderY - kButtonPitch}, Round(Icon::Home));
  Badge(root, "LevelText", fmt::format("Level {}", number), {0, kHeaderY + 0.25f});
  level.clock = Gauge(root, "Clock", {0, kHeaderY - 0.7f}, 5);
  AddButton(root, "OptionsButton", {kSideX, kHeaderY}, Round(Icon::Gear));
  // This only signals the pause. `PlankLevel::FollowPause` brings up the board once the screen
  // reports that it is paused.
  ActionButton(root, "PauseButton", {kSideX, kHeaderY - kButtonPitch}, Round(Icon::Pause),
               GameEventManager::TriggerGamePause);
}

void Keypad(SceneObject& root, PlankLevel& level) {
  auto& keypad = Group(Group(root, std::string(KeypadToggleButton::kKeypadObjectName)), "KeypadButtons");
  auto& take = AddButton<WuxAnimatedButton>(keypad, "TakeButton", {0, kFooterY},
                                            Primary("Take the top", Icon::Hand, 6.2f));
  take.Object().Add<Animator>(PressAnimation());
  // Clicks arrive in `PlankLevel::HandleButtonClick`, which takes the top plank away.
  take.mButtonHandler = level;
}

/// Lowers the dialog's card, with everything on it, until its top edge is at `kCardTop`. The dialog's own
/// object stays where its controller brings it.
void BelowTheHud(GenericDialogController& dialog) {
  // Call this last, once the card is filled, since it moves only the children that exist by then;
  // deeper parts move with their parents. If the face ended at 4.6 and `kCardTop` were 3, each
  // child would go down by 1.6.
  SceneObject& card = dialog.Object();
  const auto& face = *card.FindChild("DialogBackground/Face")->GetComponent<SpriteRenderer>();
  const Vec3 drop{0, face.LocalBounds().Max().y - kCardTop, 0};
  for (SceneObject* part : card.ChildList()) part->SetLocalPosition(part->LocalPosition() - drop);
}

constexpr Vec2 kPauseCardSize{kCardWidth, 6.2f};

/// Keeps the unpause button over the whole window, which the game screen gives it only once.
class CoversTheWindow : public Component {
  // Setting it in each late frame also lets the button follow a window that changes its size.
  void OnLateFrame() override { GetComponent<GGUIButton>()->position = {Vec2(0), Display::Size()}; }
};

/// Covers the whole window while the level is paused, and resumes it at a tap. The game screen switches it
/// off; the level switches it on with the pause board.
GGUIButton& UnpauseButton() {
  auto& object = Root("UnpauseButton");
  auto& button = object.Add<GGUIButton>();
  // An image with nothing drawn in it, so the button has a texture but can't be seen.
  button.texture = Texture::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
  object.Add<CoversTheWindow>();
  return button;
}

/// Leaves a tap on the pause card to the card's buttons, which the unpause button lies over.
class CardKeepsItsTaps : public Component {
 public:
  Ref<GGUIButton> unpauseButton;

 private:
  void OnFrame() override {
    // A press on the card switches the unpause button off before the release can count as a tap on
    // it. If the button is off already, nothing is held back, and so nothing is switched on later.
    if (Input::PointerDown() && unpauseButton->IsEnabled() && IsOnCard(Input::PointerPosition())) {
      unpauseButton->SetEnabled(false);
      isHoldingBack_ = true;
    } else if (isHoldingBack_ && !Input::PointerHeld() && !Input::PointerUp()) {
      // Unless the card's own button has resumed the level in the meantime.
      isHoldingBack_ = false;
      unpauseButton->SetEnabled(GameScreenController::instance->IsPaused());
    }
  }

  bool IsOnCard(Vec2 pointer) const {
    // The test uses the card's current position in the world, so it stays right while the board is
    // moving. The size is the constant that the card is built with.
    const Vec3 point = Camera::Main()->ScreenToWorldPoint(pointer);
    return Rect::Around(Object().Position(), kPauseCardSize).Contains(Vec2(point));
  }

  bool isHoldingBack_ = false;
};

/// The way out of a paused level is the game screen's own.
PauseBoardController& PauseBoard(GameScreenController& screen, GGUIButton& unpauseButton) {
  auto& board = Root("PauseBoard", {0, -kOffstage, kBoardZ}).Add<PauseBoardController>();
  Veil(board.Object());
  auto& card = Raised(board.Object(), "Card", Rect::Around({0, 0}, kPauseCardSize), kPaper);
  card.Add<CardKeepsItsTaps>().unpauseButton = unpauseButton;
  Words(card, "Title", "Paused", {0, 2.1f}, kLarge);
  Words(card, "Hint", "Tap anywhere to go on", {0, 1.25f}, kSmall, kSlate);
  // `FollowPause` gives this button the focus when the board comes up.
  board.activeButton = ActionButton(card, "ResumeButton", {0, 0}, Primary("Resume", Icon::Play),
                                    GameEventManager::TriggerGameUnpause);
  auto& quit = AddButton(card, "QuitButton", {0, -kButtonPitch}, Secondary("Quit level", Icon::Close));
  quit.mButtonHandler = screen;
  LinkInOrder({board.activeButton, quit});
  return board;
}

/// Comes down on top of the end-level dialog, and stands its mascot on the card, under the level's label.
WinBoardController& WinBoard() {
  auto& board = Root("WinBoard", {0, kOffstage, kBoardZ}).Add<WinBoardController>();
  const Vec2 mascot{0, kCardTop + kMascotRise};
  Confetti(board.Object(), "Particle", mascot);
  PlayerPiece(board.Object(), mascot, art::Mood::Happy, 1.15f);
  return board;
}

void TutorialDialog() {
  auto& dialog = AddDialog<TutorialDialogsController>("TutorialDialog", 7.6f, Entrance::Plain);
  // The page's name comes from `PlankLevel`, so the two sides share one constant.
  auto& page = Group(Solid(dialog.Object(), Vec2(kEndless)), std::string(PlankLevel::kTutorialPage));
  Symbol(page, Icon::Hand, {0, 2.6f}, kButtonHeight, kTeal);
  Words(page, "Title", "Beat the clock", {0, 1.1f}, kLarge);
  // The two wordings lie at the same place, so only one of them may show at a time.
  Words(page, "NonTV", "Tap every plank away\nbefore the bar runs out.", {0, -0.4f}, kBody, kSlate);
  Words(page, "TV", "Press OK on every plank\nbefore the bar runs out.", {0, -0.4f}, kBody, kSlate);
  AddFocus(dialog, AddButton(dialog.Object(), "CloseButton", {0, -2.5f}, Primary("Got it", Icon::Check)));
}

void LostLevelDialog() {
  auto& dialog = AddDialog<LostLevelDialogController>("LostLevelDialog", 9.2f, Entrance::Pop);
  SceneObject& card = dialog.Object();
  PlayerPiece(card, {0, 3.2f}, art::Mood::Worried);
  Words(card, "Title", "Out of time", {0, 1.6f}, kLarge);
  Words(card, "ExplanationText", "Be a little quicker.", {0, 0.4f}, kBody, kSlate);
  // Reloading by the active scene's name starts the same level again, as each level is registered
  // under a name of its own.
  auto& retry = ActionButton(card, "RestartButton", {0, -1.5f}, Primary("Try again", Icon::Retry),
                             [] { Scenes::Load(Scenes::ActiveName()); });
  AddButton(card, "QuitButton", {0, -1.5f - kButtonPitch}, Secondary("Home", Icon::Home));
  AddFocus(dialog, retry);
  BelowTheHud(dialog);
}

/// Lets the object pop, gently enough to stay on the card.
SceneObject& Glowing(Component& part, float overshoot = 1.4f) {
  // Returns the object rather than the component, so that callers can name it or keep it in the
  // same expression.
  part.Object().Add<EndStarScript>().scalingFactor = overshoot;
  return part.Object();
}

void Stars(SceneObject& card) {
  auto& stars = Group(card, "Stars", {0, 2.3f});
  for (int number = 1; number <= 3; ++number) {
    const bool isMiddle = number == 2;
    const Vec2 at{float(number - 2) * 2.2f, isMiddle ? 0.2f : 0};
    const float size = isMiddle ? 2.3f : 1.8f;
    // Each star is drawn twice: a grey one that stays as the empty place, and a gold one over it
    // that pops. The middle star reaches 1.15 to each side and its neighbours begin at 1.3, which
    // leaves a gap of 0.15.
    Symbol(stars, Icon::Star, at, size, kMist);
    Glowing(Symbol(stars, Icon::Star, at, size, kGold), 1.8f).name = fmt::format("EndLevelStar{}", number);
  }
}

EndLevelDialogController& EndLevelDialog() {
  auto& dialog = AddDialog<EndLevelDialogController>("EndLevelDialog", 10.6f, Entrance::Pop);
  SceneObject& card = dialog.Object();
  dialog.starSounds = sounds::Stars();
  dialog.newHighScoreSound = sounds::NewBestScore();
  dialog.endDingAudioClip = sounds::Ding();

  Words(card, "Text", "Level clear!", {0, 4.3f}, kLarge);
  Stars(card);
  dialog.scoreTextField = Glowing(Words(card, "Score", "", {0, 0.4f}, 1.4f));
  dialog.scoreTextField->Add<CountingText>().countingAudioClip = sounds::CountingTicks().front();
  dialog.bestScoreTextField = Glowing(Words(card, "BestScore", "", {0, -0.75f}, kBody, kSlate));
  dialog.bestScoreTextField->Add<CountingText>();
  // Shares its place with the best score, so the two must not be seen together.
  Glowing(Words(card, "NewHighScoreMessage", "New best score!", {0, -0.75f}, kBody, kTeal));

  constexpr float kTop = -2.25f;
  auto& next = AddButton(card, "ContinueButton", {0, kTop}, Primary("Next level", Icon::Next));
  AddButton(card, "RestartButton", {-kHalfButtonX, kTop - kButtonPitch},
            Secondary("Retry", Icon::Retry, kHalfButtonWidth));
  AddButton(card, "QuitButton", {kHalfButtonX, kTop - kButtonPitch},
            Secondary("Home", Icon::Home, kHalfButtonWidth));
  AddFocus(dialog, next);
  BelowTheHud(dialog);
  return dialog;
}

}  // namespace

void NumberedLevelScene(int number) {
  // `PlankLevel::Win` reads this to look up and store the score, so it must match the scene being
  // built.
  LevelManager::levelNo = number;
  // The whole-number division gives a page index from 0, so all levels of one page share a sky.
  Stage(art::SkyOfStage((number - 1) / WorldSelectScreenController::kLevelsPerPage));
  auto& screen = AddScreenController<GameScreenController>();
  auto& level = Root("Level").Add<PlankLevel>();
  level.screen = screen;

  Tower(screen.Object(), level, number);
  Header(screen.Object(), level, number);
  Keypad(screen.Object(), level);
  // The tower has at least `kFewestPlanks` planks, so there is a top one to start on.
  ButtonController& focus = AddFocus(screen, *level.planks.back());

  level.unpauseButton = UnpauseButton();
  level.pauseBoard = PauseBoard(screen, *level.unpauseButton);
  // The pause board gets no focus controller of its own here. Its buttons join the screen's, the
  // one through which `PlankLevel::Focus` moves between planks and board.
  std::ranges::copy(ButtonsOn(level.pauseBoard->Object()), std::back_inserter(focus.listOfButtons));
  TutorialDialog();
  BelowTheHud(OptionsDialog(true));
  LostLevelDialog();
  level.results = EndLevelDialog();
  level.winBoard = WinBoard();
}

}  // namespace zorva::content::older
