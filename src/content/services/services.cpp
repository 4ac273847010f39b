/*
 * Sets up the online side of the game: the objects behind policy links, the score server,
 * achievements, analytics and reviews, and the scenes that belong to them. OnlineServices hands
 * the consent dialog's template to its controller and then creates the objects in turn. Browser
 * events are wired to the policy link, except that closing is passed on to the current screen.
 */
#include "content/services/services.h"

#include "content/services/consent_dialog.h"
#include "content/services/service_scenes.h"
#include "content/sounds.h"
#include "platform/browser.h"
#include "screens/scene_names.h"
#include "screens/screen_controller.h"
#include "services/analytics_controller.h"
#include "services/consent/gdpr_dialog_controller.h"
#include "services/consent/policy_link.h"
#include "services/game_services/achievement_manager.h"
#include "services/review_handler.h"
#include "services/server_settings.h"

namespace zorva::content {
namespace {

// With no screen controller in the scene there is nobody to take the event, so the shared flag is
// cleared directly.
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
  // The screen is looked up when the browser closes, not here, since scenes may have changed by
  // then.
  Browser::onClosed.Add(link, TellScreenThatBrowserClosed);
}

void ServerClient() {
  auto& server = SceneObject::Create("ServerSettings").Add<ServerSettings>();
  server.saveScoreUrl = web_server::Address("saveScore");
  server.loadScoreUrl = web_server::Address("loadScore");
}

void Achievements() {
  auto& object = SceneObject::Create("AchievementManager");
  object.Add<AudioSource>().clip = sounds::Reward();
  object.Add<AchievementManager>();
}

}  // namespace

void RegisterServiceScenes() {
  Scenes::Register({std::string(kStatScene), StatScene});
  Scenes::Register({"ShareScene", ShareScene});
  Scenes::Register({"CaptureScene", CaptureScene});
  Scenes::Register({"GameServicesScene", GameServicesScene});
}

void OnlineServices() {
  GDPRDialogController::resource = ConsentDialog();
  BrowserBridge();
  ServerClient();
  Achievements();
  SceneObject::Create("AnalyticsController").Add<AnalyticsController>();
  SceneObject::Create("ReviewHandler").Add<ReviewHandler>();
}

}  // namespace zorva::content
