#include "content/services/services.h"

#include "content/services/consent_dialog.h"
#include "platform/browser.h"
#include "screens/screen_controller.h"
#include "services/consent/gdpr_dialog_controller.h"
#include "services/consent/policy_link.h"

namespace zorva::content {
namespace {

void TellScreenThatBrowserClosed() {
  if (const auto screen = FindComponent<ScreenController>()) {
    screen->onBrowserClosed();
  } else {
    ScreenController::SetInAppBrowserIsOpen(false);
  }
}

void BrowserBridge() {
  auto& link = SceneObject::Create("PolicyLink").Add<PolicyLink>();
  KeepAcrossScenes(link.Object());
  Browser::onLoadFailed.Add(link, &PolicyLink::onBrowserFinishedLoadingWithError);
  Browser::onBackKey.Add(link, &PolicyLink::onAndroidBackButtonPressed);
  Browser::onClosed.Add(link, TellScreenThatBrowserClosed);
}

}  // namespace

void OnlineServices() {
  GDPRDialogController::resource = ConsentDialog();
  BrowserBridge();
}

}  // namespace zorva::content
