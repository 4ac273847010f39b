#pragma once

#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/http.h"
#include "platform/replaceable.h"
#include "platform/scene/event.h"

namespace zorva {

/// How the in-app browser looks, and what it tells servers.
struct BrowserOptions {
  std::string pageTitle;
  std::string backButtonText = "Back";
  Color barBackgroundColor = Color::Hex(0xeeeeee);
  Color textColor = kBlack;
  Color browserBackgroundColor = kWhite;
  bool hidesHistoryButtons = false;
  HttpFields headers;
};

/// The in-app browser: a page under a bar, which covers the app and pauses it. The desktop's shows text and
/// colours only. It runs no scripts, fetches nothing but the page itself, and leaves links to other sites to
/// the system's opener.
class Browser : public Replaceable<Browser> {
 public:
  /// Below the assets folder; the only local files that the browser shows.
  static constexpr std::string_view kStoredPagesFolder = "pages";

  static std::unique_ptr<Browser> MakeDefault();

  /// With the address and the reason.
  static inline auto& onLoadFailed = PerRun<Event<const std::string&, const std::string&>>();
  /// Without a handler, the back key closes the browser.
  static inline auto& onBackKey = PerRun<Event<>>();
  static inline auto& onClosed = PerRun<Event<>>();

  // A browser that is open already keeps its options.
  virtual void Open(const std::string& url, const BrowserOptions& options) = 0;
  virtual void OpenStoredPage(std::string_view fileName, const BrowserOptions& options) = 0;

  virtual void Close() = 0;
  virtual void ClearCache() = 0;
};

}  // namespace zorva
