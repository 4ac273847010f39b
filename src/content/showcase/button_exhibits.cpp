/*
 * Builds the gallery page of button exhibits: an animated button that counts its actions, a toggle
 * with two icons, a button for a group of stars, and a loading board. ButtonPage pairs each
 * caption with a builder that fills the Stand it gets. The first two share RoundIcon, where the
 * icon takes the pointer and the plate around it shows the press. Two small components help out:
 * one turns a key press into a button press, the other times the board's stay.
 */
#include "content/older/kit/buttons.h"
#include "content/showcase/exhibit.h"
#include "platform/animator.h"
#include "screens/buttons/canvas_buttons.h"
#include "screens/startup/loading_board_controller.h"

namespace zorva::content {
namespace {

using namespace theme;

constexpr float kIconButtonSize = 120;
constexpr float kStarSize = 70;
constexpr float kShowHideWidth = 280;

/// A round plate under an icon that takes the pointer. One of the two is given the name.
Image& RoundIcon(const Stand& stand, std::string plateName, Icon icon, std::string iconName = "Icon") {
  auto& plate = Box(stand.canvas, std::move(plateName), Vec2(kIconButtonSize));
  Raise(plate, kGold, kIconButtonSize / 2);
  Image& symbol = Symbol(plate, icon, kIconButtonSize * 0.56f);
  symbol.raycastTarget = true;
  // The icon's object is made as large as the plate, so that a tap near the plate's edge counts
  // too. Callers reach the plate as the icon's parent.
  Named(Sized(symbol.Object(), Vec2(kIconButtonSize)), std::move(iconName));
  return symbol;
}

/// Lets the keys reach a button that only takes the pointer: Return presses it once, as a tap does.
class PressedByReturn : public Selectable {
 public:
  Ref<AnimatedButton> button;

  // The button must be set by then, as Animated does right after adding this component.
  void OnSubmit() override { button->Press(); }
};

void Animated(const Stand& stand) {
  Image& face = RoundIcon(stand, "AnimatedButton", Icon::Hand);
  SceneObject& plate = Nudge(*face.Object().Parent(), {0, kSpaceM});
  plate.Add<Animator>(older::PressAnimation());
  // The whole plate squashes; the icon on it takes the taps for it.
  auto& button = plate.Add<AnimatedButton>();
  auto& keys = plate.Add<PressedByReturn>();
  keys.button = button;
  AddFocusRing(keys, plate, kIconButtonSize / 2);
  Text& count = Pin(Line(stand.canvas, "Not yet", {300, 50}, kTextSmall, kPaper), kBottom, Vec2(kSpaceS));
  count.Object().name = "ActionCount";
  // The count lives inside the handler, which is mutable so that it can change its own copy. It
  // goes up per action, not per tap, so a double tap that acts once adds one.
  button.onClick().Add(button, [&count, actions = 0]() mutable {
    ++actions;
    count.text = fmt::format("Acted {} {}", actions, actions == 1 ? "time" : "times");
  });
}

void IconToggle(const Stand& stand) {
  Image& face = RoundIcon(stand, "Plate", Icon::SoundOn, "SoundToggle");
  auto& toggle = face.Object().Add<Toggle>();
  toggle.pressVisual = face.Object().Parent();
  // On from the start, to match the SoundOn picture the face was made with, and set without
  // telling any listener.
  toggle.SetIsOnWithoutNotify(true);
  AddFocusRing(toggle, *face.Object().Parent(), kIconButtonSize / 2);
  auto& icon = face.Object().Add<ToggleButtonIcon>();
  icon.onIcon = art::Glyph(Icon::SoundOn);
  icon.offIcon = art::Glyph(Icon::SoundOff);
}

void ShowAndHide(const Stand& stand) {
  auto& column = Wide(Column(stand.canvas, "Column", kSpaceS), kShowHideWidth);
  auto& stars = Row(column, "Stars", kSpaceS);
  // Room for three stars and the two gaps between them, set outright so that the row keeps its
  // size while the stars are hidden.
  Sized(stars, {3 * kStarSize + 2 * kSpaceS, kStarSize});
  auto& shower = SecondaryButton(column, "StarsButton", {Icon::Star, "Stars"}).Object().Add<ButtonShowHide>();
  for (int i = 0; i < 3; ++i) {
    Image& star = Symbol(stars, Icon::Star, kStarSize, kGold);
    shower.showHideGroup.emplace_back(star.Object());
  }
}

/// Shows the board for a moment, then puts it back on its stand.
class LoadingBoardShow : public Component {
 public:
  static constexpr float kShownSeconds = 1.5f;

  Ref<LoadingBoardController> board;

  void Play() {
    board->Show();
    // Play may be called while the board is still up; rescheduling lets the wait start over
    // instead of leaving an earlier call to cut it short.
    Reschedule(&LoadingBoardShow::PutBack, kShownSeconds);
  }

 private:
  void PutBack() {
    board->Hide();
    // Showing the board moves it to the middle, so it has to be brought back. This component sits
    // on the stand's world object, whose position is the board's own place.
    board->Object().SetPosition(Object().Position());
  }
};

void LoadingBoard(const Stand& stand) {
  constexpr Vec2 kBoardSize{4.2f, 1.8f};
  auto& board = stand.world.AddChild("LoadingBoard").Add<LoadingBoardController>();
  older::Raised(board.Object(), "Plate", Rect::Around({0, 0}, kBoardSize), kPaper);
  older::PlayerPiece(board.Object(), {-1.2f, 0}, art::Mood::Happy, 0.75f);
  older::Words(board.Object(), "Text", "Loading", {0.55f, 0}, older::kBody);
  stand.Placeholder(Icon::Clock);
  auto& show = stand.world.Add<LoadingBoardShow>();
  show.board = board;
  stand.PlayButton([&show] { show.Play(); });
}

}  // namespace

GalleryPage ButtonPage() {
  return {"Canvas buttons",
          {{"AnimatedButton", "Acts once for a double tap", Animated},
           {"ToggleButtonIcon", "Its icon follows the toggle", IconToggle},
           {"ButtonShowHide", "Shows and hides a group", ShowAndHide},
           {"LoadingBoardController", "Snaps to the middle", LoadingBoard}}};
}

}  // namespace zorva::content
