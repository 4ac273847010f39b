/*
 * Opens the title scene: on creation it decides whether the statistics button is offered, and on
 * start it sets up the ads, asks for the top banner and has the consent dialog removed.
 */
#include "screens/startup/title_screen_controller.h"

#include "foundation/zorv_game_level_manager.h"
#include "platform/scene/callbacks.h"
#include "services/consent/gdpr_dialog_controller.h"
#include "services/server_settings.h"

namespace zorva {
namespace {

constexpr int kStartsBeforeTopScores = 3;

}  // namespace

void TitleScreenController::OnStart() {
  ScreenController::OnStart();
  SetupAds();
  ShowBannerAd(true);
  // An error in the consent dialog's teardown goes no further than this call.
  Guarded(this, [] { GDPRDialogController::StaticInitiateSelfDestruct(); });
}

void TitleScreenController::EnableOrDisableStatButton() {
  const int starts = ZorvGameLevelManager::GetNumberOfTimesAppOpened();
  Log("ZorvGameLevelManager:: EnableOrDisableStatButton() GetNumberOfTimesAppOpened()={}", starts);
  // Hidden first, so that both early returns below leave the button off.
  SetActive(infiniteModeStatButton, false);
  // Starts 1 and 2 end here; the third goes on to ask the server settings.
  if (starts < kStartsBeforeTopScores) return;

  const auto server = ServerSettings::Instance();
  if (!server) {
    return Log("ZorvGameLevelManager:: EnableOrDisableStatButton() ServerSettings.Instance is null");
  }
  SetActive(infiniteModeStatButton, server->fetchScores);
  Log("ZorvGameLevelManager:: EnableOrDisableStatButton() ServerSettings.Instance.fetchScores={}",
      server->fetchScores);
}

}  // namespace zorva
