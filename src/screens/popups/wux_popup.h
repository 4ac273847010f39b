#pragma once

#include <string>
#include <variant>

#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/graphics.h"

namespace zorva {

/// A value that the popup manager hands to a popup; at first none.
using PopupParameter = std::variant<std::monostate, int, float, std::string>;

/// A one-shot popup, which reports when it has played. Subclasses say what playing means.
class WuxPopup : public Component {
 public:
  AudioClip sound;
  Event<WuxPopup&> onPopupCompletedCallback;
  bool isCompleted = false;
  PopupParameter parameter, parameter2;

  virtual void PlaySound();
  virtual void Hide() { Object().SetActive(false); }
  virtual void Show() { Object().SetActive(true); }
  virtual void Play() {}
  virtual void DispatchCompleteEvent();
  virtual void Stop() {}
  virtual void Destroy() {}
};

/// Plays the particle system on its object, and is complete when no particle is left.
class WuxParticlePopup : public WuxPopup {
 public:
  Ref<ParticleSystem> myParticleSystem;

  void Play() override;
  void Stop() override;

 private:
  void OnCreate() override;
  void OnFrame() override;

  bool hasStarted = false;
};

/// Shows for a set time.
class WuxTimedPopup : public WuxPopup {
 public:
  float durationIsSeconds = 1;

  void Play() override;

 private:
  void OnCreate() override { Stop(); }
  void OnDurationCompleted();
};

/// Shows its first parameter as text for a set time.
class WuxTimedTextPopup : public WuxTimedPopup {
 public:
  Ref<Text> textField;

  void Play() override;
};

/// A popup outside the manager's stack, opened and closed by its animator's states "Open" and "Close".
class WuxPopupAnimator : public Component {
 public:
  AudioClip openSound;
  AudioClip customSound;  ///< Replaces `openSound` once.

  void Open();
  void Close();
  void SetText(std::string message);
};

}  // namespace zorva
