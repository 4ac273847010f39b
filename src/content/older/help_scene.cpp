/*
 * Builds the help screen: a row of lesson pages to swipe through, a title bar above, a bar with
 * arrows below, a tip popup and a thanks dialog. The lesson table drives the pages, their numbers
 * and the tips. The plane's targetItemIndex is the shared state: the arrows step from it, the tip
 * button looks up its text by it, and the thanks button is shown by it. The plane is made first
 * because all of these hold a reference to it.
 */
#include "content/older/kit/dialogs.h"
#include "content/older/kit/focus.h"
#include "content/older/older_scenes.h"
#include "legacy/boards/help_screen.h"
#include "screens/navigation/swiping_plane.h"

namespace zorva::content::older {
namespace {

// Nearer to the viewer than the pages, which pass behind both bars, but still behind the notices
// at -2.
constexpr float kBarZ = -1;
/// The screen takes half of this for the title's height.
constexpr float kTitleColliderHeight = 5.6f;
constexpr float kPlaneHeight = 14;
constexpr float kBottomBarHeight = 2.6f;
constexpr Vec2 kCardSize{kCardWidth, 11.6f};

// A plain function pointer draws the picture, which lets the whole table be a constant.
struct Lesson {
  std::string_view title, byTouch, byRemote, tip;
  void (*draw)(SceneObject& picture);
};

void DrawPlanks(SceneObject& picture) {
  for (size_t row = 0; row < 3; ++row) {
    // The planks are 0.88 high at a pitch of 1, which leaves a gap of 0.12 between them.
    Raised(picture, "Plank", Rect::Around({0, float(row) - 1.8f}, {4, 0.88f}), kPieceColors[row],
           kCorner / 2);
  }
  PlayerPiece(picture, {0, 1.4f}, art::Mood::Calm);
  Symbol(picture, Icon::Hand, {1.7f, -1.2f}, 1.4f);
}

void DrawStars(SceneObject& picture) {
  for (const float x : {-2.1f, 0.0f, 2.1f}) Symbol(picture, Icon::Star, {x, 1}, 2, kGold);
  Symbol(picture, Icon::Clock, {0, -1.3f}, 1.6f, kTeal);
}

void DrawCarrots(SceneObject& picture) {
  Symbol(picture, Icon::Carrot, {-2.2f, 0}, 2.4f, theme::Shade(kGold));
  Symbol(picture, Icon::ChevronRight, {0, 0}, 1.2f, kSlate);
  Symbol(picture, Icon::Lock, {2.2f, 0}, 2.2f, kTeal);
}

// The order here is the order of the pages. Page count, numbering and the test for the last page
// all follow the size of this table.
constexpr std::array<Lesson, 3> kLessons{{
    {"Clear the planks", "Tap a plank and it is gone.\nTake them all to land.",
     "Pick a plank and press OK.\nTake them all to land.", "The planks may go in any order.", DrawPlanks},
    {"Be quick", "The more time you have left,\nthe more stars you earn.",
     "The more time you have left,\nthe more stars you earn.", "The clock stands still while you pause.",
     DrawStars},
    {"Spend carrots", "Stars bring carrots. Tap a\nlocked level to buy it.",
     "Stars bring carrots. Choose a\nlocked level to buy it.", "A video on the map brings 25 more.",
     DrawCarrots},
}};

/// Brings the thanks button back on the last page; the screen starts with it off.
class LastPageThanks : public Component {
 public:
  explicit LastPageThanks(GenericButton& button) : button_(button) {}

 private:
  void OnLateFrame() override {
    // Goes by the page being turned to, not by where the plane is now, so the button comes as soon
    // as the turn begins. With three lessons that is index 2.
    button_->SetActive(GetComponent<SwipingPlane>()->targetItemIndex + 1 == int(kLessons.size()));
  }

  Ref<GenericButton> button_;
};

SwipingPlane& Pages(SceneObject& root) {
  auto& object = Solid(Group(root, "HelpScrollingPlane"), {kEndless, kPlaneHeight});
  for (size_t index = 0; index < kLessons.size(); ++index) {
    const Lesson& lesson = kLessons[index];
    // Each page lies one page width to the right of the one before, so the third is at 2 *
    // kPage.x, and is named by its number counted from 1.
    auto& page = Raised(object, std::to_string(index + 1),
                        Rect::Around({float(index) * kPage.x, 0}, kCardSize), kPaper);
    page.tag = "Item";
    lesson.draw(Plate(page, "Picture", Rect::Around({0, 2.4f}, {kButtonWidth, 5.6f}), kMist).Object());
    Words(page, "Title", std::string(lesson.title), {0, -1.5f}, kLarge);
    // Both wordings occupy the same spot, so only one of the two may be on at a time.
    Words(page, "NonTV", std::string(lesson.byTouch), {0, -3.1f}, kBody, kSlate);
    Words(page, "TV", std::string(lesson.byRemote), {0, -3.1f}, kBody, kSlate);
    Words(page, "Number", fmt::format("{} / {}", index + 1, kLessons.size()), {0, -4.9f}, kSmall, kSlate);
  }
  KeepPagesInColumn(object);
  // Added after the pages, so that they are already in place whenever the plane looks for them.
  return object.Add<SwipingPlane>();
}

// Title and text are left empty here, because ShowTip fills them each time before the popup is
// shown.
HelpDialog& TipPopup() {
  auto& dialog = theme::RunningDialog(theme::Screen(), "HelpDialog", "");
  auto& popup = dialog.Add<HelpDialog>();
  theme::Named(theme::Heading(dialog, ""), "TitleText");
  theme::Named(theme::Body(dialog, "", kSlate), "Text");
  theme::PrimaryButton(dialog, "OkButton", "OK", popup, &HelpDialog::Hide);
  return popup;
}

void ShowTip(HelpDialog& popup, const SwipingPlane& pages) {
  popup.SetTitleText("A tip");
  // The index has to be within the table: at() throws otherwise, also for a negative one, which
  // the cast turns into a huge number.
  popup.SetText(std::string(kLessons.at(size_t(pages.targetItemIndex)).tip));
  popup.Show();
}

SceneObject& ThanksDialog() {
  auto& dialog = AddDialog<GenericDialogController>("ThanksDialog", 6, Entrance::Pop);
  Symbol(dialog.Object(), Icon::Heart, {0, 1.8f}, kButtonHeight, kTeal);
  MessageText(dialog.Object(), "Thank you for playing!", 0.2f);
  CloseWithOk(dialog, -1.7f);
  return dialog.Object();
}

}  // namespace

void HelpScene() {
  Stage(art::Sky::Morning);
  auto& screen = AddScreenController<HelpScreenController>();
  SceneObject& root = screen.Object();
  const Ref<SwipingPlane> pages = Pages(root);

  auto& title = Solid(root.AddChild("TitlePlane", {0, 0, kBarZ}), {kEndless, kTitleColliderHeight});
  auto& back = AddButton(title, "BackButton", {-kSideX, -1.4f}, Round(Icon::Home));
  Badge(title, "Title", "How to play", {0, -1.4f});
  // The popup is built once, along with the button, and each tap fills it again for the page of
  // that moment.
  auto& tip = ActionButton(title, "TipButton", {kSideX, -1.4f}, Round(Icon::Help),
                           [pages, popup = Ref(TipPopup())] { ShowTip(*popup, *pages); });

  auto& bar = Solid(root.AddChild("ScrollingPlaneBottomBar", {0, 0, kBarZ}), {kEndless, kBottomBarHeight});
  // Makes an action for an arrow. The action holds its own copies of the reference and the step,
  // because it runs long after this function has returned.
  const auto turn = [pages](int by) {
    return [pages, by] { pages->FocusItemAt(pages->targetItemIndex + by); };
  };
  ActionButton(bar, "PrevButton", {-kSideX, 0}, Round(Icon::ChevronLeft), turn(-1));
  ActionButton(bar, "NextButton", {kSideX, 0}, Round(Icon::ChevronRight), turn(1));
  auto& thanks = AddButton(bar, "ThanksButton", {0, 0}, Primary("Thanks", Icon::Heart, 5));
  // Has to be on the plane's own object, where it looks for the SwipingPlane.
  pages->Object().Add<LastPageThanks>(thanks);

  // The arrows are left out of this order. The focus begins on the back button, since the thanks
  // button is off at first.
  const Buttons buttons{back, tip, thanks};
  LinkInOrder(buttons);
  AddFocus(screen, buttons, back);
  screen.thanksDialog = ThanksDialog();
}

}  // namespace zorva::content::older
