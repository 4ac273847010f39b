/*
 * Shares on a desktop by copying the intent's text to the clipboard and, when its stream is a file
 * address, opening that file through UrlOpener.
 */
#include "platform/share.h"

#include <SDL.h>

#include "platform/app.h"
#include "platform/log.h"
#include "platform/url_opener.h"

namespace zorva {
namespace {

class DesktopShare : public Share {
 public:
  void Send(const ShareIntent& intent) override {
    Log("Sharing \"{}\"", intent.text);
    // Under a virtual clock the && stops before SDL is called, so the clipboard keeps what it
    // holds.
    if (!App::Config().virtualClock && SDL_SetClipboardText(intent.text.c_str()) != 0) {
      LogWarning("Can't put the text on the clipboard: {}", SDL_GetError());
    }
    if (intent.stream.starts_with(ShareIntent::kFileScheme)) {
      UrlOpener::OpenFile(intent.stream.substr(ShareIntent::kFileScheme.size()));
    }
  }
};

}  // namespace

std::unique_ptr<Share> Share::MakeDefault() { return std::make_unique<DesktopShare>(); }

}  // namespace zorva
