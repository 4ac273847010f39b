/*
 * Lays out the help scene between the screen's edges, opens its first page and answers its
 * buttons; a separate popup writes its texts into child labels and is driven by an animator. The
 * layout runs once at the start, from the top down: the title's height decides where the scrolling
 * plane goes. Objects are found by name, so renaming one in the scene cuts it off from this code.
 */
#include "legacy/boards/help_screen.h"

#include <numeric>

#include "ads/ad_mob_controller.h"
#include "foundation/util.h"
#include "legacy/screen_helpers.h"
#include "platform/canvas.h"
#include "platform/log.h"
#include "screens/buttons/generic_button.h"
#include "screens/dialogs/generic_dialog_controller.h"
#include "screens/navigation/swiping_plane.h"
#include "screens/scene_names.h"
#include "services/consent/gdpr_dialog_controller.h"

namespace zorva {
namespace {

constexpr std::string_view kRunning = "Running";

}  // namespace

void HelpScreenController::OnStart() {
  FitMainCamera();
  const float bottom = legacy::WorldYAt(0);
  const float top = legacy::WorldYAt(float(Display::Height()));

  const auto title = FindObject("TitlePlane");
  // A collider 4 high at scale 0.5 gives 4 / 2 * 0.5 = 1. Without a title the height is 0, and the
  // plane below moves up by that room.
  const float titleHeight = title ? legacy::ColliderSize(title).y / 2 * title->LocalScale().y : 0;
  Log("titleBarHeight={}", titleHeight);
  legacy::SetY(title, top - titleHeight / 2);

  const auto plane = FindObject("HelpScrollingPlane");
  legacy::StandOn(FindObject("ScrollingPlaneBottomBar"), bottom);
  legacy::SetY(plane, top - (legacy::ColliderSize(plane).y / 2 + titleHeight));
  AdMobController::HideBannerAd();

  SetActive(FindObject("ThanksButton"), false);
  SetActive(FindObject("MoreGamesButton"), false);
  legacy::SetY(thanksDialog, std::midpoint(bottom, top));
  // A dialog hides itself on its first frame; switched off before that, it would do so when first shown.
  if (!legacy::ComponentOf<GenericDialogController>(thanksDialog)) SetActive(thanksDialog, false);

  if (plane) OpenFirstPage(*plane);
  SetupAds();
}

void HelpScreenController::OpenFirstPage(const SceneObject& plane) {
  for (const auto& page : plane.Children()) {
    // Only children tagged "Item" are pages; others keep their state.
    if (page->tag == "Item") legacy::ShowVariant(page, Util::isTV());
  }
  const auto pager = plane.GetComponent<SwipingPlane>();
  const auto first = FindObject("1");
  // The page to open is the object named "1". If it or the pager is missing, the plane stays where
  // it is.
  if (pager && first) pager->focusToObject(*first);
}

void HelpScreenController::OnFrame() {
  if (!legacy::BackKeyDown()) return;
  // The consent dialog is told to go before the scene changes.
  GDPRDialogController::StaticInitiateSelfDestruct();
  Scenes::Load(kTitleScene);
}

void HelpScreenController::HandleButtonClick(GenericButton& button) {
  if (button.Name() == "BackButton") {
    Scenes::Load(kTitleScene);
  } else if (button.Name() == "MoreGamesButton") {
    legacy::OpenConfiguredLink(legacy::kMoreGamesLink);
  } else if (button.Name() == "ThanksButton") {
    if (const auto thanks = legacy::ComponentOf<GenericDialogController>(thanksDialog))
      thanks->Show(true, true);
  }
}

void HelpDialog::OnCreate() {
  // An animator assigned beforehand wins over the one on the object.
  if (!dialogAnimator) dialogAnimator = GetComponent<Animator>();
}

void HelpDialog::SetTitleText(std::string text) { Write("TitleText", std::move(text)); }

void HelpDialog::SetText(std::string text) { Write("Text", std::move(text)); }

void HelpDialog::Write(std::string_view childName, std::string text) {
  // The label is looked up at each call, and a text for a missing child is dropped.
  const auto label = legacy::ComponentOf<Text>(Util::FindInChildren(Object(), childName));
  if (label) label->text = std::move(text);
}

void HelpDialog::Show() {
  if (dialogAnimator) dialogAnimator->SetTrigger(kRunning);
}

// Also runs at each activation, so it has to cope with a popup that was never shown and with a
// missing animator.
void HelpDialog::Hide() {
  StopAllRoutines();
  if (dialogAnimator) dialogAnimator->SetBool(kRunning, false);
}

}  // namespace zorva
