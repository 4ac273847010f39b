#pragma once

#include "screens/buttons/generic_button.h"

namespace zorva {

/// A button that flips with every release. Its receiver already reads the new state.
class ToggleButton : public GenericButton {
 public:
  bool isOn = false;
  /// When left empty, the children "On" and "Off".
  Ref<SceneObject> onState, offState;

  virtual void SetIsOn(bool on);
  bool IsOn() const { return isOn; }
  void Toggle() { SetIsOn(!isOn); }
  /// Sends the state under that message name to every toggle of the scene.
  void Broadcast(std::string_view message) const;

  void HandleKeyDownFromNonTouch() override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnReleased() override;

 private:
  void FlipAndReport();
};

/// Switches the sound effects. Its layers are not looked up, so the scene sets them.
class SoundToggleButton : public ToggleButton {
 public:
  SoundToggleButton();

  void SetIsOn(bool on) override;
  static void TurnOnSound(bool on);
  void OnSoundOff() { SetIsOn(isOn); }
  void OnSoundOnBroadcast(bool) {}  ///< Deliberately inert.

 private:
  void OnCreate() override { FollowManager(); }
  void OnActivated() override { FollowManager(); }
  void OnStart() override;
  void FollowManager();
};

/// Switches the music, and saves the choice. Its layers are not looked up, so the scene sets them.
class MusicToggleButton : public ToggleButton {
 public:
  MusicToggleButton();

  void SetIsOn(bool on) override;
  static void TurnOnMusic(bool on);
  void OnMusicOnBroadcast(bool) {}  ///< Deliberately inert.

 private:
  void OnCreate() override { FollowManager(); }
  void OnActivated() override { FollowManager(); }
  void OnStart() override;
  void FollowManager();
};

/// Shows and hides the on-screen keypad, and remembers the choice.
class KeypadToggleButton : public ToggleButton {
 public:
  static constexpr std::string_view kKeypadObjectName = "TouchControlsCanvas";

  void SetIsOn(bool on) override;
  void TurnOnKeypad(bool on);

 private:
  void OnCreate() override;
  void OnStart() override;

  Ref<SceneObject> keypadButtons;
};

}  // namespace zorva
