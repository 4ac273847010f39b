#include "platform/url_opener.h"

#include <SDL.h>

#include <algorithm>

#include "platform/app.h"
#include "platform/http.h"
#include "platform/log.h"

namespace zorva {
namespace {

constexpr std::string_view kSchemes[] = {"http://", "https://", "mailto:", "market://"};

bool IsFitToOpen(std::string_view url) {
  // Taking the byte as unsigned keeps UTF-8 bytes above 0x7f from turning negative and counting as
  // blank.
  const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
  return std::ranges::any_of(kSchemes, [url](std::string_view scheme) { return url.starts_with(scheme); }) &&
         std::ranges::none_of(url, isBlankOrControl);
}

/// SDL passes the address to the desktop's opener as a single argument.
class DesktopUrlOpener : public UrlOpener {
  bool Launch(const std::string& url) override {
    Log("Opening {}", url);
    if (App::Config().virtualClock || SDL_OpenURL(url.c_str()) == 0) return true;
    LogWarning("Can't open {}: {}", url, SDL_GetError());
    return false;
  }
};

}  // namespace

std::unique_ptr<UrlOpener> UrlOpener::MakeDefault() { return std::make_unique<DesktopUrlOpener>(); }

bool UrlOpener::Open(std::string_view url) {
  if (IsFitToOpen(url)) return Current().Launch(std::string(url));
  LogWarning("\"{}\" is no address that the game opens", url);
  return false;
}

bool UrlOpener::OpenFile(const std::filesystem::path& file) {
  std::string url = "file://";
  for (const auto& part : std::filesystem::absolute(file).relative_path())
    url += "/" + UrlEncode(part.string());
  return Current().Launch(url);
}

}  // namespace zorva
