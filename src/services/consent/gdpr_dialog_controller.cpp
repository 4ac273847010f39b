/*
 * Asks the consent question over two pages and stores the answer. On start GetText fetches the
 * wording, and a failed fetch still leads to CheckIfShouldAutoShowDialog, which schedules the
 * first page or removes the controller. Yes goes straight to BroadcastChoice, while No only sets
 * gdprChoice and opens the second page, where agreeing broadcasts it and going back returns to the
 * question. After an answer InitiateSelfDestruct lowers the backdrop, and SelfDestruct removes the
 * object a second later. The choice and its flags are static, so they can be read without a
 * dialog.
 */
#include "services/consent/gdpr_dialog_controller.h"

#include "ads/ad_mob_controller.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/store.h"
#include "screens/screen_messages.h"

namespace zorva {
namespace {

constexpr float kFetchTimeoutSeconds = 1;
constexpr float kShowDelaySeconds = 0.5f;
constexpr float kLingerSeconds = 1;
constexpr std::string_view kBackdropShows = "Running";

Ref<Text> TextAt(const GDPRDialog& page, std::string_view path) {
  const Ref<SceneObject> child = page.Object().FindChild(path);
  return child ? child->GetComponent<Text>() : nullptr;
}

}  // namespace

void GDPRDialogController::CreateInstance(bool alwaysShow) {
  if (instance) return;
  instance = Instantiate(resource).GetComponent<GDPRDialogController>();
  // This is set only after the template is instantiated, so OnCreate must not depend on it. It is
  // read in CheckIfShouldAutoShowDialog, once the fetch is over.
  instance->alwaysShow = alwaysShow;
}

bool GDPRDialogController::CheckIfPlayerHasMadeChoice() {
  // Overwrites gdprChoice with the stored value, so a No that was picked but not yet agreed to is
  // dropped here.
  gdprChoice = Store::GetString(kConsentKey, kNoConsentChoice);
  return playerHasMadeChoice = gdprChoice != kNoConsentChoice;
}

bool GDPRDialogController::IsAsking() {
  // Turns false as soon as both pages are hidden, while isVisible stays true until SelfDestruct.
  return instance && (instance->gdprDialog1->IsShown() || instance->gdprDialog2->IsShown());
}

void GDPRDialogController::OnCreate() {
  CheckIfPlayerHasMadeChoice();
  // A template that leaves these references empty must contain objects with exactly these names.
  if (!gdprDialog1) gdprDialog1 = Object().FindChild("GDPR/GDPRDialog1")->GetComponent<GDPRDialog>();
  if (!gdprDialog2) gdprDialog2 = Object().FindChild("GDPR/GDPRDialog2")->GetComponent<GDPRDialog>();
  if (!blackAreaAnimator) blackAreaAnimator = FindObject("BlackArea")->GetComponent<Animator>();
  if (!canvasScaler) canvasScaler = GetComponent<CanvasScaler>();
  gdprDialog1->Hide();
  gdprDialog2->Hide();
}

void GDPRDialogController::OnFrame() {
  // A changed safe area restarts the countdown, so the layout is applied in this frame and the
  // next two. AdjustPositions records the new size, which keeps the countdown from restarting
  // every frame. It also starts at kAdjustments, which covers the first frames.
  if (Display::SafeArea().size != Vec2(lastScreenWidth, lastScreenHeight)) adjustCountdown = kAdjustments;
  if (adjustCountdown > 0) {
    --adjustCountdown;
    AdjustPositions();
  }
  if (Input::KeyDown(Key::Escape)) HandleBackKey();
}

void GDPRDialogController::OnDestroyed() {
  // If instance already refers to another controller, isVisible belongs to that one and is left
  // alone.
  if (!instance || instance.Get() == this) isVisible = false;
}

Routine GDPRDialogController::GetText() {
  const auto call = web_server::Send(url, kFetchTimeoutSeconds);
  co_await web_server::Reply(call);
  if (call->Failed()) {
    Log("GDPRDialogController::GetText error {}", call->Error());
  } else if (TakeWording(call->Body()) && !wording.enableCheck) {
    Broadcast(kOnGDPRNotAsked);
    co_return;
  }
  CheckIfShouldAutoShowDialog();
}

bool GDPRDialogController::TakeWording(std::string_view xml) {
  std::string error;
  const auto fetched = ParseConsentWording(xml, error);
  if (!fetched) {
    Log("GDPRDialogController::GetText error {}", error);
    return false;
  }
  wording = *fetched;
  Log("GDPRDialogController::GetText titleText={} text1={} text2={}", wording.titleText, wording.text1,
      wording.text2);

  const std::pair<Ref<Text>, const std::string&> places[] = {
      {TextAt(*gdprDialog1, "TitleText"), wording.titleText},
      {TextAt(*gdprDialog1, "Text"), wording.text1},
      {TextAt(*gdprDialog1, "YesButton/Text"), wording.yesText},
      {TextAt(*gdprDialog1, "NoButton/Text"), wording.noText},
      {TextAt(*gdprDialog2, "Text"), wording.text2},
  };
  // Every label is checked before the first one is written, so a page never mixes the server's
  // words with its own.
  if (!std::ranges::all_of(places, [](const auto& place) { return bool(place.first); })) {
    LogError("GDPRDialogController::GetText error The dialog lacks one of its texts");
    return false;
  }
  for (const auto& [label, words] : places) label->text = words;
  return true;
}

void GDPRDialogController::CheckIfShouldAutoShowDialog() {
  if (!playerHasMadeChoice || alwaysShow) {
    Schedule(&GDPRDialogController::ShowDialog, kShowDelaySeconds);
  } else {
    SelfDestruct();
  }
}

void GDPRDialogController::ShowDialog() {
  blackAreaAnimator->SetTrigger(kBackdropShows);
  gdprDialog1->Show();
  isVisible = true;
}

void GDPRDialogController::OnGDPRYes() {
  gdprChoice = kPersonalisedAds;
  gdprDialog1->Hide();
  BroadcastChoice();
  InitiateSelfDestruct();
}

void GDPRDialogController::OnGDPRNo() {
  // Nothing is stored yet. The choice becomes final in OnGDPR2Agree, which broadcasts the value
  // set here.
  gdprChoice = kNonPersonalisedAds;
  gdprDialog1->Hide();
  gdprDialog2->Show();
}

void GDPRDialogController::OnGDPR2Agree() {
  gdprDialog2->Hide();
  BroadcastChoice();
  InitiateSelfDestruct();
}

void GDPRDialogController::OnGDPR2Back() {
  gdprDialog1->Show();
  gdprDialog2->Hide();
}

void GDPRDialogController::HandleBackKey() {
  // On the second page, back returns to the question. On the first, it closes the dialog only if a
  // choice is stored, and the check also restores that choice to gdprChoice. A player who has
  // never answered stays on the question.
  if (gdprDialog2->IsShown()) {
    OnGDPR2Back();
  } else if (gdprDialog1->IsShown() && CheckIfPlayerHasMadeChoice()) {
    // Whoever has answered before may leave that answer as it is.
    gdprDialog1->Hide();
    InitiateSelfDestruct();
  }
}

void GDPRDialogController::StaticBroadcastChoice(bool yesForPersonalization) {
  gdprChoice = yesForPersonalization ? kPersonalisedAds : kNonPersonalisedAds;
  BroadcastChoice();
}

void GDPRDialogController::BroadcastChoice() {
  // The choice is stored and handed to the ads before the existing ads are disposed of. The
  // message goes out last, so its listeners already find the new choice and playerHasMadeChoice in
  // place.
  Store::SetString(kConsentKey, gdprChoice);
  AdMobController::SetConsent(gdprChoice);
  playerHasMadeChoice = true;
  AdMobController::DisposeAllAds();
  Broadcast(kOnGDPRChanged, gdprChoice);
}

void GDPRDialogController::StaticInitiateSelfDestruct() {
  if (instance) instance->InitiateSelfDestruct();
}

void GDPRDialogController::InitiateSelfDestruct() {
  blackAreaAnimator->SetBool(kBackdropShows, false);
  Reschedule(&GDPRDialogController::SelfDestruct, kLingerSeconds);
}

void GDPRDialogController::SelfDestruct() {
  isVisible = false;
  // Clearing instance before the object is destroyed lets CreateInstance make a new dialog at
  // once.
  instance = nullptr;
  Destroy(Object());
}

void GDPRDialogController::AdjustPositions() {
  const Vec2 safeSize = Display::SafeArea().size;
  lastScreenWidth = safeSize.x;
  lastScreenHeight = safeSize.y;
  if (!canvasScaler) return;

  // A height below 1 counts as 1, which avoids dividing by zero when the safe area is empty.
  currentAspectRatio = safeSize.x / std::max(safeSize.y, 1.0f);
  const Shape shape = ShapeFor(currentAspectRatio);
  currentAspectRatioStr = shape.name;
  canvasScaler->referenceResolution = Vec2(referenceWidth, referenceHeight);
  canvasScaler->matchWidthOrHeight = shape.matchScale;
}

GDPRDialogController::Shape GDPRDialogController::ShapeFor(float aspectRatio) const {
  // The tests run from widest to tallest and the first match wins, so the thresholds must not
  // increase down the list. With the defaults, 1920 by 1080 gives about 1.78 and WideScaling with
  // 0.839, while 1080 by 1920 gives 0.5625 and TallScaling with 0.234.
  if (aspectRatio > veryWideAspectRatio) return {"VeryWideScaling", veryWideMatchScale};
  if (aspectRatio > wideAspectRatio) return {"WideScaling", wideMatchScale};
  if (aspectRatio >= tallAspectRatio) return {"SquareishScaling", squareishMatchScale};
  if (aspectRatio >= veryTallAspectRatio) return {"TallScaling", tallMatchScale};
  if (aspectRatio >= veryVeryTallAspectRatio) return {"VeryTallScaling", veryTallMatchScale};
  return {"VeryVeryTallScaling", veryVeryTallMatchScale};
}

}  // namespace zorva
