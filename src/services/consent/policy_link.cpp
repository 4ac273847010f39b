/*
 * Turns button clicks and the consent dialog's learn-more message into pages in the in-app
 * browser, or into the game's store entry. Pages go through OpenURL, which tells ScreenController
 * that the browser is open and keeps the address in urlToLoad. If loading fails, that address
 * decides which stored page is opened instead. The store link goes through UrlOpener and leaves
 * this state alone.
 */
#include "services/consent/policy_link.h"

#include "platform/browser.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "platform/url_opener.h"
#include "screens/buttons/generic_button.h"
#include "screens/screen_controller.h"
#include "services/consent/gdpr_dialog_controller.h"

namespace zorva {
namespace {

constexpr std::string_view kHasRatedKey = "rate_dialog_player_has_rated";

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::string AppIdentifier() { return Settings::GetString("app.identifier"); }

/// Offline this is the bare path, which fails to load and still tells which stored page stands in for it.
std::string PageAddress(std::string_view name) {
  const std::string address = web_server::Address(name);
  const std::string page = address.empty() ? web_server::Path(name) : address;
  return fmt::format("{}?app={}", page, UrlEncode(AppIdentifier()));
}

BrowserOptions DisplayOptions() {
  return {.pageTitle = "",
          .backButtonText = "< Back to App",
          .barBackgroundColor = Color::Hex(0x78d1e0),
          .textColor = kBlack,
          .browserBackgroundColor = kWhite,
          .hidesHistoryButtons = true,
          .headers = web_server::Headers()};
}

}  // namespace

PolicyLink::PolicyLink() { Listen(kOnGDPRLearnMoreClicked, &PolicyLink::OnGDPRLearnMoreClicked); }

void PolicyLink::HandleButtonClick(GenericButton& button) {
  // isVisible lasts until the dialog removes itself, so clicks are also ignored while it lingers
  // after an answer. The learn-more message does not pass through here and works while the dialog
  // is up.
  if (GDPRDialogController::isVisible) return;
  if (Contains(button.Name(), "Privacy")) {
    OpenLink();
  } else if (Contains(button.Name(), "Rate")) {
    OpenRateLink();
  }
}

void PolicyLink::OpenLink() { OpenURL(PageAddress("policyPage")); }

void PolicyLink::OpenGDPRLink() { OpenURL(PageAddress("adsPage")); }

void PolicyLink::OpenRateLink() {
  Log("PolicyLink::OpenRateLink {} {}", Settings::GetString("app.name"), AppIdentifier());
  // Set when the store is opened, whether or not the player then leaves a rating.
  Store::SetString(kHasRatedKey, "yes");
  UrlOpener::Open("market://details?id=" + AppIdentifier());
}

void PolicyLink::LaunchGDPRPromptDialog() { GDPRDialogController::CreateInstance(true); }

void PolicyLink::OpenURL(std::string urlToOpen) {
  ScreenController::SetInAppBrowserIsOpen(true);
  urlToLoad = std::move(urlToOpen);
  Browser::Current().Open(urlToLoad, DisplayOptions());
}

void PolicyLink::CloseBrowser() {
  ScreenController::SetInAppBrowserIsOpen(false);
  Browser::Current().Close();
}

void PolicyLink::onBrowserFinishedLoadingWithError(const std::string& /*url*/, const std::string& /*error*/) {
  // "policy" rules out the ads page first, because "ads" can turn up inside other words: an
  // address with "downloads" and "policyPage" still gets noConnection.html.
  const bool wasAboutAds = !Contains(urlToLoad, "policy") && Contains(urlToLoad, "ads");
  Browser::Current().ClearCache();
  Browser::Current().OpenStoredPage(wasAboutAds ? "ads.html" : "noConnection.html", DisplayOptions());
}

void PolicyLink::onAndroidBackButtonPressed() { Browser::Current().Close(); }

}  // namespace zorva
