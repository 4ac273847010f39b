#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/graphics/text_style.h"
#include "screens/screen_messages.h"
#include "screens/section_controller.h"

namespace zorva {

/// The base of every screen: it starts the screen's music, answers the consent and volume broadcasts, and
/// pauses the game. A scene keeps its screen on the object named "ScreenController".
class ScreenController : public SectionController {
 public:
  static constexpr std::string_view kObjectName = "ScreenController";

  ScreenController();

  /// Without one, whatever plays goes on playing.
  AudioClip musicAudioClip;
  /// Whether the screen manages the ads when the app leaves and returns.
  bool shouldHandlePause = false;
  /// The link of the promotion popup.
  std::string promoURL;

  /// When the run's first screen was created.
  static inline auto& startupTime = PerRun(Time::Date());

  void Pause(bool shouldPause);
  bool IsPaused() const { return isPaused; }

  virtual void OnGDPRChanged();
  virtual void OnGDPRChanged(const std::string& choice);
  virtual void OnGDPRButtonClicked();
  virtual void OnPrivacyPolicyButtonClicked() { OpenPrivacyPolicy(); }
  void OpenPrivacyPolicy();

  // Each from 0 to 100.
  void OnSoundVolumeChanged(float value);
  void OnMusicVolumeChanged(float value);
  void GetSoundVolumesFromPreference();

  // Deliberately inert hooks.
  void CheckForSpecialKeys() {}
  void LoadSplashScreen() {}

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnAppQuitting() override;

  /// Lets the aspect hook see the main camera.
  static void FitMainCamera();

  // The world points of the safe area's left corners, as they were when the screen was created.
  Vec3 bottomPosition{0};
  Vec3 topPosition{0};
  bool isPaused = false;
  float mOriginalTimeScale = 1;

  bool shouldShowSignupPopUp = false;
  bool isSignupPopUpOpen = false;

  // The measures of an immediate-mode overlay, which no screen draws at present.
  TextStyle guiSkin;
  float originalGUIWidth = 500;
  float originalGUIHeight = 300;
  Vec3 guiScaleVector{0};

 private:
  void StartOwnMusic();

  static inline auto& isFirstScene = PerRun(true);
};

}  // namespace zorva
