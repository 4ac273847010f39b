/*
 * Runs the desktop's in-app browser: it opens a view, loads pages into it and keeps their history.
 * DesktopBrowser holds at most one Visit, which sits on the same scene object as its BrowserView
 * and goes with it. An address passes from Go to Load, which answers from the cache or starts a
 * request; OnFrame polls that request and ends in Show or Fail. The page cache belongs to
 * DesktopBrowser, so it carries over from one visit to the next.
 */
#include <map>

#include "platform/browser.h"
#include "platform/browser/browser_view.h"
#include "platform/browser/web_address.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/url_opener.h"

namespace zorva {
namespace {

constexpr float kTimeoutSeconds = 5;
constexpr size_t kLargestPageBytes = 64 * 1024;
constexpr const char* kLoadingNotice = "Loading…";
constexpr const char* kFailureNotice = "This page can't be shown.";

using PageCache = std::map<std::string, std::string>;

/// One visit, from opening the browser to closing it: it fetches the pages and keeps their history.
class Visit : public Component {
 public:
  Visit(BrowserView& view, HttpFields headers, PageCache& cache)
      : view_(view), headers_(std::move(headers)), cache_(cache) {}

  void Go(const std::string& url) {
    // A new address drops the pages ahead: at A in A, B, C, going to D leaves A, D. An empty
    // history is skipped, because resizing it to 1 would add a blank entry.
    if (!history_.empty()) history_.resize(position_ + 1);
    history_.push_back(url);
    Load(history_.size() - 1);
  }

  void ShowStored(std::string_view fileName) {
    // A request still under way would otherwise replace the stored page when its answer came.
    call_.reset();
    // A name with a slash is refused, which keeps the lookup directly inside the folder of stored
    // pages.
    const bool isPlainName = fileName.find('/') == fileName.npos;
    const auto html = isPlainName
                          ? Resources::LoadText(fmt::format("{}/{}", Browser::kStoredPagesFolder, fileName))
                          : std::nullopt;
    address_.clear();
    if (html && view_->ShowPage(*html)) return Log("The browser shows its stored page {}", fileName);
    LogWarning("The browser has no stored page \"{}\"", fileName);
    view_->ShowNotice(kFailureNotice);
  }

  void Close() {
    // Destroys this component too, so nothing after it may touch a member; the event is static.
    DestroyNow(Object());
    Browser::onClosed();
  }

 private:
  void OnCreate() override {
    view_->backButton->onClick.Add(*this, &Visit::Close);
    view_->onLinkClicked.Add(*this, &Visit::Follow);
    if (!view_->previousButton) return;
    // At position 0 this wraps round to a huge number, which Load turns down.
    view_->previousButton->onClick.Add(*this, [this] { Load(position_ - 1); });
    view_->nextButton->onClick.Add(*this, [this] { Load(position_ + 1); });
  }

  // Routines stand still while the app is covered, so the request is watched from here.
  void OnFrame() override {
    if (view_->previousButton) {
      view_->previousButton->interactable = position_ > 0;
      view_->nextButton->interactable = position_ + 1 < history_.size();
    }
    if (Input::KeyDown(Key::Escape)) {
      Input::Consume();
      // Closing destroys this visit, so the request must not be looked at in the same frame.
      Browser::onBackKey.Count() > 0 ? Browser::onBackKey() : Close();
    } else if (call_ && call_->IsDone()) {
      // Emptied before the answer is handled, because a handler of the failure event may start a
      // new request, which has to survive.
      Receive(*std::exchange(call_, std::nullopt));
    }
  }

  void Load(size_t position) {
    if (position >= history_.size()) return;
    position_ = position;
    address_ = history_[position];
    // An answer is shown and cached under the current address, so the request for the previous one
    // has to go first.
    call_.reset();
    if (const auto cached = cache_.find(address_); cached != cache_.end()) return Show(cached->second);
    if (OriginOf(address_).empty()) return Fail("Not a web address");

    view_->ShowNotice(kLoadingNotice);
    call_.emplace(HttpRequest{.url = address_,
                              .headers = headers_,
                              .timeoutSeconds = kTimeoutSeconds,
                              .maxBodyBytes = kLargestPageBytes});
  }

  void Receive(const HttpCall& call) { call.Failed() ? Fail(call.Error()) : Show(call.Body()); }

  void Show(std::string html) {
    // Cached only after it could be laid out, so that a failed page is fetched afresh next time.
    if (!view_->ShowPage(html)) return Fail("The page can't be laid out");
    Log("The browser shows {}", address_);
    cache_[address_] = std::move(html);
  }

  void Fail(const std::string& reason) {
    Log("The browser can't load {}: {}", address_, reason);
    view_->ShowNotice(kFailureNotice);
    // Passes a copy, since a handler that opens another page changes the address while it is being
    // read.
    Browser::onLoadFailed(std::string(address_), reason);
  }

  void Follow(const std::string& link) {
    const std::string url = ResolveLink(address_, link);
    if (url.empty()) return;
    // Links within the page's own origin stay here. A stored page has no address, so its links go
    // to the system's opener.
    if (!address_.empty() && OriginOf(url) == OriginOf(address_)) {
      Go(url);
    } else {
      UrlOpener::Open(url);
    }
  }

  Ref<BrowserView> view_;
  HttpFields headers_;
  PageCache& cache_;
  std::vector<std::string> history_;
  size_t position_ = 0;
  /// Of the page that shows or loads; empty for a stored one.
  std::string address_;
  std::optional<HttpCall> call_;
};

class DesktopBrowser : public Browser {
 public:
  void Open(const std::string& url, const BrowserOptions& options) override { VisitWith(options).Go(url); }
  void OpenStoredPage(std::string_view fileName, const BrowserOptions& options) override {
    VisitWith(options).ShowStored(fileName);
  }
  void Close() override {
    if (visit_) visit_->Close();
  }
  void ClearCache() override { cache_.clear(); }

 private:
  Visit& VisitWith(const BrowserOptions& options) {
    // A visit under way is reused together with its first headers.
    if (!visit_) {
      BrowserView& view = BrowserView::Create(options);
      visit_ = view.Object().Add<Visit>(view, options.headers, cache_);
    }
    return *visit_;
  }

  Ref<Visit> visit_;
  PageCache cache_;
};

}  // namespace

std::unique_ptr<Browser> Browser::MakeDefault() { return std::make_unique<DesktopBrowser>(); }

}  // namespace zorva
