/*
 * Shows and hides the overlay by switching its object and its panel together, and writes texts to
 * whichever fields are set.
 */
#include "ads/interstitial_wait_canvas.h"

#include "ads/ad_mob_controller.h"

namespace zorva {

void InterstitialWaitCanvas::OnCreate() {
  Log("InterstitialWaitCanvas::OnCreate()");
  // Read before SurviveAsSingleton, which detaches the object; afterwards the old parent could not
  // be compared with the anchor.
  const Ref<SceneObject> parent = Object().Parent();
  if (!SurviveAsSingleton(_instance, *this)) return;
  // Surviving has taken it from its parent, which it need not leave when that is the surviving anchor.
  const auto anchor = AdMobController::Instance();
  if (anchor && parent == Ref(anchor->Object())) Object().SetParent(parent);
  // Only the panel is hidden at the start, while the object itself stays active.
  HidePanel();
}

void InterstitialWaitCanvas::Show() {
  Log("InterstitialWaitCanvas::Show()");
  Object().SetActive(true);
  ShowPanel();
}

void InterstitialWaitCanvas::Hide() {
  Log("InterstitialWaitCanvas::Hide()");
  Object().SetActive(false);
  HidePanel();
}

void InterstitialWaitCanvas::SetMessage(const std::string& text) {
  if (messageTextField) messageTextField->text = text;
  if (messageRichTextField) messageRichTextField->text = text;
}

void InterstitialWaitCanvas::SetWaitMessage(const std::string& text) {
  if (waitMessageTextField) waitMessageTextField->text = text;
  if (waitMessageRichTextField) waitMessageRichTextField->text = text;
}

}  // namespace zorva
