/*
 * Shows and hides a dialog by one of two routes, a pop in front of the camera or a slide to and
 * from its starting place. OnCreate and OnStart record the position and scale that these return
 * to, and OnStart also hides the dialog, so both belong before the first Show. Whichever route
 * Show takes, SetDialogVisibleFlags updates the dialog's own flag and the pair shared by all
 * dialogs, from which OnFrame finds the one to dismiss. A button click ends in SendClickMessage,
 * which tells the receiver named in dialogClosedFunction.
 */
#include "screens/dialogs/generic_dialog_controller.h"

#include "foundation/child_component.h"
#include "foundation/sound/play_effect.h"
#include "platform/device.h"
#include "platform/error.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/tween.h"
#include "screens/buttons/generic_button.h"
#include "screens/menu_sounds.h"
#include "screens/navigation/button_controller.h"
#include "screens/scene_names.h"

namespace zorva {
namespace {

constexpr float kSlideInSeconds = 0.25f;
constexpr float kSlideOutSeconds = 1.5f;
constexpr float kPopSeconds = 0.5f;
constexpr float kPopDistanceFromCamera = 1;
constexpr Vec3 kPopTilt{1, 0, 0};

}  // namespace

void GenericDialogController::OnCreate() {
  isReady = true;
  transformOriginalPosition = Object().Position();
}

void GenericDialogController::OnStart() {
  if (!mContinueButton) mContinueButton = Object().FindChild("ContinueButton");
  // Must be read before the first Pop, which can set the scale to 0 and then grows the dialog back
  // to this value.
  originalScaling = Object().LocalScale();
  hasButtonController = bool(GetComponent<ButtonController>());
  if (hasButtonController) ActivateButtonController();
  if (useSlidingAnimation) {
    SlideToHide();
  } else {
    HideWithoutAnimation();
  }
}

void GenericDialogController::OnFrame() {
  // With a button controller the key is left to the focused button. The dialog dismissed is the
  // current one, which need not be this one.
  if (Input::SubmitDown() && !hasButtonController) DismissCurrentlyVisibleDialog();
}

void GenericDialogController::OnDestroyed() {
  // A dialog that goes with its scene must not keep the keys from the next one.
  if (isVisible) SetDialogVisibleFlags(false);
}

void GenericDialogController::Show(bool shouldShow, bool shouldAdjustPosition) {
  if (shouldShow) {
    // A hide from a recent Show(false) may still be waiting out its 0.5 s and would switch the
    // reopened dialog off again.
    Cancel(&GenericDialogController::HideWithoutAnimation);
    Object().SetActive(true);
    if (useSlidingAnimation) {
      SlideToShow();
    } else {
      Pop(shouldAdjustPosition);
    }
    if (const auto sound = GetComponent<AudioSource>()) {
      Log("GenericDialogController plays {}", sound->clip.Name());
      PlayEffect(sound);
    }
    ShowWithoutAnimation(true);
  } else if (useSlidingAnimation) {
    SlideToHide();
  } else {
    tween::Stop(Object());
    Schedule(&GenericDialogController::HideWithoutAnimation, kPopSeconds);
  }
  SetDialogVisibleFlags(shouldShow);
}

void GenericDialogController::Pop(bool shouldAdjustPosition) {
  if (shouldAdjustPosition) {
    // On a 1920 by 1080 display this is the point (960, 540), one unit away from the camera.
    Object().SetPosition(Camera::Main()->ScreenToWorldPoint(Display::Size() / 2, kPopDistanceFromCamera));
    Object().SetEulerAngles(kPopTilt);
    Object().SetLocalScale(Vec3(0));
  }
  // A dialog that has paused the game would otherwise stay at no size at all.
  const bool isGamePaused = Time::Scale() == 0;
  tween::Stop(Object());
  tween::RotateTo(Object(), Vec3(0), {.time = kPopSeconds, .ignoreTimeScale = isGamePaused});
  tween::ScaleTo(Object(), originalScaling,
                 {.time = kPopSeconds, .ignoreTimeScale = isGamePaused, .owner = this, .onComplete = [this] {
                    onShowingAnimationCompleted();
                  }});
}

void GenericDialogController::SlideToShow() {
  // Before OnCreate the starting position isn't recorded, and a slide would work from the default
  // of zero.
  if (!isReady) return;
  Object().SetActive(true);
  const Vec3 from = transformOriginalPosition;
  Log("GenericDialogController::SlideToShow {} from ({}, {}, {})", Name(), from.x, from.y, from.z);
  menu_sounds::Slide();
  Slide({0, 0, from.z}, kSlideInSeconds);
}

void GenericDialogController::SlideToHide() {
  if (!isReady) return;
  Log("GenericDialogController::SlideToHide {}", Name());
  Slide(transformOriginalPosition, kSlideOutSeconds);
}

void GenericDialogController::Slide(Vec3 position, float seconds) {
  tween::MoveTo(Object(), position, {.time = seconds, .ease = Ease::OutElastic, .ignoreTimeScale = true});
}

void GenericDialogController::ShowWithoutAnimation(bool shouldShow, const Ref<SceneObject>& tObject) {
  const SceneObject& root = tObject ? *tObject : Object();
  // `tObject` narrows the renderers alone; the switch and the flags below still apply to the whole
  // dialog. Renderers on children that are switched off are reached too.
  for (const auto& renderer : root.GetComponentsInChildren<Renderer>(Inactive::Include)) {
    renderer->SetEnabled(shouldShow);
  }
  Object().SetActive(shouldShow);
  SetDialogVisibleFlags(shouldShow);
}

void GenericDialogController::SetDialogVisibleFlags(bool shouldShow) {
  isVisible = shouldShow;
  isDialogVisible = shouldShow;
  currentlyVisibleDialog = shouldShow ? this : nullptr;
}

void GenericDialogController::DismissCurrentlyVisibleDialog() {
  if (currentlyVisibleDialog) currentlyVisibleDialog->HideWithoutAnimation();
}

void GenericDialogController::SetText(const std::string& text) {
  if (const auto message = ComponentOfChild<TextMesh>(Object(), "MessageText")) message->text = text;
}

void GenericDialogController::HandleButtonPreClick(GenericButton&) {
  Log("GenericDialogController::HandleButtonPreClick");
}

void GenericDialogController::HandleButtonClick(GenericButton& button) {
  Log("GenericDialogController::HandleButtonClick {}", button.Name());
  if (button.Name() == "ContinueButton") Scenes::Load(kLoadingScene);
  SendClickMessage();
}

void GenericDialogController::SendClickMessage() const {
  const auto& [functionName, targetTag, functionParameter] = dialogClosedFunction;
  // The function name has a default, so the tag usually decides: a dialog with no tag sends
  // nothing. Once both are set, a missing receiver or one that doesn't take the message is an
  // error.
  if (targetTag.empty() || functionName.empty()) return;
  const auto target = FindObjectWithTag(targetTag);
  if (!target || !target->Send(Message<float>{functionName}, functionParameter)) {
    throw EngineError(fmt::format("no object tagged {} receives {}", targetTag, functionName));
  }
}

}  // namespace zorva
