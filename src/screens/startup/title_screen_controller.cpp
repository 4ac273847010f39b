#include "screens/startup/title_screen_controller.h"

#include "foundation/zorv_game_level_manager.h"
#include "services/consent/gdpr_dialog_controller.h"

namespace zorva {
namespace {

constexpr int kStartsBeforeTopScores = 3;

}  // namespace

void TitleScreenController::OnStart() {
  ScreenController::OnStart();
  SetupAds();
  ShowBannerAd(true);
  GDPRDialogController::StaticInitiateSelfDestruct();
}

void TitleScreenController::EnableOrDisableStatButton() {
  const int starts = ZorvGameLevelManager::GetNumberOfTimesAppOpened();
  Log("ZorvGameLevelManager:: EnableOrDisableStatButton() GetNumberOfTimesAppOpened()={}", starts);
  SetActive(infiniteModeStatButton, false);
  if (starts < kStartsBeforeTopScores) return;
  Log("ZorvGameLevelManager:: EnableOrDisableStatButton() ServerSettings.Instance is null");
}

}  // namespace zorva
