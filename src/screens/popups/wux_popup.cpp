/*
 * Plays popups that report their own end: a particle popup watches its system each frame, a timed
 * one waits for a scheduled call, and both finish in DispatchCompleteEvent. The animator popup
 * only plays states and reports nothing.
 */
#include "screens/popups/wux_popup.h"

#include "foundation/sound/play_effect.h"
#include "platform/animator.h"

namespace zorva {
namespace {

struct TextForm {
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

void WuxPopup::PlaySound() { PlayEffect(sound); }

void WuxPopup::DispatchCompleteEvent() {
  isCompleted = true;
  onPopupCompletedCallback(*this);
}

void WuxParticlePopup::OnCreate() {
  myParticleSystem = GetComponent<ParticleSystem>();
  myParticleSystem->Stop();
  hasStarted = false;
}

void WuxParticlePopup::Play() {
  Show();
  hasStarted = true;
  myParticleSystem->Clear();
  // Stop turns emission off, so a replay has to turn it on again.
  myParticleSystem->emissionEnabled = true;
  myParticleSystem->SetTime(0);
  myParticleSystem->Play();
  PlaySound();
}

void WuxParticlePopup::Stop() {
  myParticleSystem->Stop();
  myParticleSystem->emissionEnabled = false;
}

void WuxParticlePopup::OnFrame() {
  if (!hasStarted || myParticleSystem->IsBusy()) return;
  // Cleared before the event, since a listener may play this popup again at once and set it anew.
  hasStarted = false;
  DispatchCompleteEvent();
}

void WuxTimedPopup::Play() {
  PlaySound();
  Reschedule(&WuxTimedPopup::OnDurationCompleted, durationIsSeconds);
}

void WuxTimedPopup::OnDurationCompleted() {
  Hide();
  DispatchCompleteEvent();
}

void WuxTimedTextPopup::Play() {
  textField->text = std::visit(TextForm(), parameter);
  WuxTimedPopup::Play();
}

void WuxPopupAnimator::Open() {
  // The exchange empties customSound, so the next opening falls back to openSound.
  PlayEffect(customSound ? std::exchange(customSound, {}) : openSound);
  GetComponent<Animator>()->Play("Open");
}

void WuxPopupAnimator::Close() { GetComponent<Animator>()->Play("Close"); }

void WuxPopupAnimator::SetText(std::string message) {
  Object().GetComponentInChildren<Text>(Inactive::Include)->text = std::move(message);
}

}  // namespace zorva
