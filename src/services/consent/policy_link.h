#pragma once

#include <string>

#include "screens/i_button_handler.h"

namespace zorva {

/// Opens the privacy page and the page about ads in the in-app browser, and the game's page in the store.
class PolicyLink : public IButtonHandler {
 public:
  PolicyLink();

  /// The address last opened.
  static inline auto& urlToLoad = PerRun<std::string>();

  /// The privacy page.
  static void OpenLink();
  /// The page about ads.
  static void OpenGDPRLink();
  static void OpenRateLink();
  static void OpenURL(std::string urlToOpen);
  static void CloseBrowser();

  void HandleButtonClick(GenericButton& button) override;

  // For buttons to be bound to.
  void NonStaticOpenPrivacyPolicyLink() { OpenLink(); }
  void NonStaticOpenGDPRLink() { OpenGDPRLink(); }
  void NonStaticOpenRateLink() { OpenRateLink(); }
  void LaunchGDPRPromptDialog();

  void OnGDPRLearnMoreClicked() { OpenGDPRLink(); }

  // For the browser's events to be bound to.
  void onBrowserFinishedLoadingWithError(const std::string& url, const std::string& error);
  void onAndroidBackButtonPressed();
};

}  // namespace zorva
