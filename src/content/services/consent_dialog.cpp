#include "content/services/consent_dialog.h"

#include "content/theme.h"
#include "services/consent/gdpr_dialog_controller.h"

namespace zorva::content {
namespace {

using namespace theme;
using Controller = GDPRDialogController;

/// In front of every screen.
constexpr int kSortingOrder = 700;
/// The least room that the pages need; a wide window shows them larger than it does a whole screen.
constexpr Vec2i kRoom{1080, 1600};
constexpr float kPictureSize = 200;
constexpr float kWordsSize = 44;

SceneObject& Page(SceneObject& parent, std::string name, Sprite picture, std::string title) {
  auto& page = Panel(parent, std::move(name));
  ComeAndGoOnTriggers(page);
  page.Add<GDPRDialog>();
  Picture(page, "Picture", std::move(picture), Vec2(kPictureSize));
  Named(Line(page, std::move(title), {InnerWidth(page), kTextLarge * 1.25f}, kTextLarge), "TitleText");
  return page;
}

/// In a box of their own, so that no wording from the server can push the buttons off the screen.
void Words(SceneObject& page, std::string text, int lines) {
  const Vec2 box{InnerWidth(page), kWordsSize * 1.3f * float(lines)};
  Line(page, std::move(text), box, kWordsSize, kSlate).style.wrap = true;
}

/// Both answers look alike. The controller looks for their words directly below the button.
Button& Answer(SceneObject& page, std::string name, std::string words, Controller& controller,
               void (Controller::*handler)()) {
  Button& button = PrimaryButton(page, std::move(name), std::move(words), controller, handler);
  SceneObject& object = button.Object();
  object.GetComponentInChildren<Text>()->Object().SetParent(object, Keep::LocalPlacement);
  button.pressVisual = object;
  return button;
}

void QuestionPage(SceneObject& parent, Controller& controller) {
  auto& page = Page(parent, "GDPRDialog1", art::Player(art::Mood::Happy), "About the ads");
  Words(page,
        "Zorva shows an ad now and then. May they be personalised? In this version every ad is a playing tip "
        "made on your device, so nothing about you is shared either way.",
        6);
  Answer(page, "YesButton", "Yes, that's fine", controller, &Controller::OnGDPRYes);
  // A stray press of Return must never count as consent.
  ++Answer(page, "NoButton", "No, thanks", controller, &Controller::OnGDPRNo).focusPriority;
  LinkButton(page, "LearnMoreButton", {Icon::Info, "Learn more"}, controller,
             &Controller::OnLearnMoreButtonClicked);
}

void ConfirmationPage(SceneObject& parent, Controller& controller) {
  auto& page = Page(parent, "GDPRDialog2", art::Player(art::Mood::Calm), "No problem");
  Words(page,
        "You will see just as many ads, and none will be personalised. You can change your answer in Options "
        "at any time.",
        5);
  PrimaryButton(page, "AgreeButton", "Continue", controller, &Controller::OnGDPR2Agree);
  SecondaryButton(page, "BackButton", "Back", controller, &Controller::OnGDPR2Back);
}

void BuildDialog(SceneObject& root) {
  root.Add<Canvas>().sortingOrder = kSortingOrder;
  root.Add<CanvasScaler>();
  auto& controller = root.Add<Controller>();
  controller.referenceWidth = kRoom.x;
  controller.referenceHeight = kRoom.y;

  RunningVeil(root, "BlackArea");
  auto& pages = Layer(root, "GDPR");
  QuestionPage(pages, controller);
  ConfirmationPage(pages, controller);
}

}  // namespace

Template ConsentDialog() { return {"GDPRDialogController", BuildDialog}; }

}  // namespace zorva::content
