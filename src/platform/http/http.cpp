/*
 * Runs HTTP requests over libcurl's multi interface without blocking the frame. Constructing a
 * call builds a `Transfer`, which sets up an easy handle and adds it to the multi handle that the
 * open calls share. `Poll` drives them, `Receive` gathers the body, and `Finish` records the
 * outcome and detaches. A transfer's hold on the shared handle doubles as its "open" flag:
 * `IsDone` turns true when it is dropped, and the last one dropped destroys the handle.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>

#include "platform/geometry.h"

namespace zorva {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kFirstErrorStatus = 400;

/// Drives all transfers. It exists only while there is a call, so an offline run never starts the library and
/// no idle connection is left holding one of the server's threads.
class Multi {
 public:
  static std::shared_ptr<Multi> Current() { return current_.lock(); }
  static std::shared_ptr<Multi> Acquire() {
    // A function-local static, so libcurl's global set-up runs once, before the first multi handle
    // is made.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    std::shared_ptr<Multi> multi = Current();
    // Only a weak reference stays here; the transfers that receive the shared one decide how long
    // the handle lives.
    if (!multi) current_ = multi = std::make_shared<Multi>();
    return multi;
  }

  CURLM* Handle() const { return handle_.get(); }

 private:
  static inline std::weak_ptr<Multi> current_;

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> handle_{curl_multi_init(), curl_multi_cleanup};
};

std::function<void(const HttpRequest&)>& Observer() {
  static std::function<void(const HttpRequest&)> observer;
  return observer;
}

// The fields a = "1 2" and b = "x&y" give "a=1%202&b=x%26y". Encoding both halves keeps a "&" or
// "=" inside them from splitting a field.
std::string EncodeForm(const HttpFields& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", UrlEncode(name), UrlEncode(value));
  }
  return body;
}

}  // namespace

struct HttpCall::Transfer {
  explicit Transfer(const HttpRequest& request);
  ~Transfer() { Detach(); }

  // `curl_easy_setopt` is variadic and converts nothing, so numeric options must be passed as
  // `long`; hence the `1L` and the `long{...}` below.
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(easy.get(), option, value);
  }
  void AddHeader(std::string_view name, std::string_view value);
  static size_t Receive(char* bytes, size_t size, size_t count, void* self);
  void Finish(CURLcode result);
  void Detach();

  std::shared_ptr<Multi> multi;  ///< Empty once the transfer is over.
  // Declared before `easy` and so destroyed after it: libcurl keeps a pointer to this list, not a
  // copy.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
  size_t maxBodyBytes;
  int status = 0;
  std::string body;
  std::string error;
};

HttpCall::Transfer::Transfer(const HttpRequest& request) : maxBodyBytes(request.maxBodyBytes) {
  if (request.url.empty()) {
    // With `multi` still empty, the call counts as done and failed from the start, and libcurl is
    // not touched.
    error = "There is no server to ask";
    return;
  }
  multi = Multi::Acquire();
  easy.reset(curl_easy_init());
  Set(CURLOPT_URL, request.url.c_str());
  Set(CURLOPT_PROTOCOLS_STR, kProtocols);
  Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  Set(CURLOPT_FOLLOWLOCATION, 1L);
  Set(CURLOPT_MAXREDIRS, kMaxRedirects);
  // 10 seconds become 10000 ms. The floor of 1 matters because libcurl takes 0 to mean no time
  // limit at all.
  Set(CURLOPT_TIMEOUT_MS, long{std::max(RoundToInt(request.timeoutSeconds * 1000.0), 1)});
  Set(CURLOPT_NOSIGNAL, 1L);
  // Giving up on a name that is slow to resolve must not make the frame wait for the resolver.
  Set(CURLOPT_QUICK_EXIT, 1L);
  // Lets `Poll` find its way from an easy handle back to the transfer. The address holds when the
  // `HttpCall` is moved, since the transfer lives on the heap.
  Set(CURLOPT_PRIVATE, this);
  Set(CURLOPT_WRITEDATA, this);
  Set(CURLOPT_WRITEFUNCTION, &Receive);
  // The game's own server is out of a proxy's reach.
  if (request.url.starts_with("http://127.0.0.1:")) Set(CURLOPT_PROXY, "");

  for (const auto& [name, value] : request.headers) AddHeader(name, value);
  // Set after the loop, because the list has no head until its first header is appended.
  Set(CURLOPT_HTTPHEADER, headers.get());
  // This option makes the request a POST and copies the data, so the temporary string may go at
  // once.
  if (!request.form.empty()) Set(CURLOPT_COPYPOSTFIELDS, EncodeForm(request.form).c_str());

  // A transfer that never joined would get no message in `Poll`, so it is finished here or it
  // would stay open for ever.
  if (curl_multi_add_handle(multi->Handle(), easy.get()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

void HttpCall::Transfer::AddHeader(std::string_view name, std::string_view value) {
  std::string line = fmt::format("{}: {}", name, value);
  // A line break would begin another header: the value "a\r\nX: b" is sent as "aX: b".
  std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
  headers.reset(curl_slist_append(headers.release(), line.c_str()));
}

// Returning fewer bytes than were offered makes libcurl abort with `CURLE_WRITE_ERROR`. With a
// limit of 10 and 8 bytes held, a piece of 2 is taken and one of 3 refused.
size_t HttpCall::Transfer::Receive(char* bytes, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  if (transfer.body.size() + size * count > transfer.maxBodyBytes) return 0;
  transfer.body.append(bytes, size * count);
  return size * count;
}

// The status is kept even when the transfer fails later, and stays 0 if no server answered. A
// reply with status 404 is an error but keeps its body, as the transfer itself succeeded.
void HttpCall::Transfer::Finish(CURLcode result) {
  long code = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &code);
  status = int(code);

  if (result == CURLE_WRITE_ERROR) {
    error = fmt::format("The reply is longer than {} bytes", maxBodyBytes);
  } else if (result != CURLE_OK) {
    error = curl_easy_strerror(result);
  } else if (status >= kFirstErrorStatus) {
    error = fmt::format("The server answered with status {}", status);
  }
  // Half a reply could be mistaken for a whole one.
  if (result != CURLE_OK) body.clear();
  Detach();
}

// Runs from both `Finish` and the destructor; the second time `multi` is empty and nothing
// happens. The easy handle must leave the multi handle before either is cleaned up.
void HttpCall::Transfer::Detach() {
  if (multi) curl_multi_remove_handle(multi->Handle(), easy.get());
  multi.reset();
}

HttpCall::HttpCall(const HttpRequest& request) : transfer_(std::make_unique<Transfer>(request)) {
  if (Observer()) Observer()(request);
}
// A moved-from call has no transfer, and the accessors don't check for that, so it may only be
// assigned to or destroyed.
HttpCall::HttpCall(HttpCall&&) noexcept = default;
HttpCall& HttpCall::operator=(HttpCall&&) noexcept = default;
HttpCall::~HttpCall() = default;

bool HttpCall::IsDone() const { return !transfer_->multi; }
bool HttpCall::Failed() const { return !transfer_->error.empty(); }
const std::string& HttpCall::Error() const { return transfer_->error; }
int HttpCall::Status() const { return transfer_->status; }
const std::string& HttpCall::Body() const { return transfer_->body; }

void HttpCall::Poll() {
  // Held for the whole function, because finishing the last transfer would otherwise destroy the
  // handle that the loop still reads from.
  const std::shared_ptr<Multi> multi = Multi::Current();
  if (!multi) return;

  int count = 0;
  curl_multi_perform(multi->Handle(), &count);
  while (const CURLMsg* message = curl_multi_info_read(multi->Handle(), &count)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The result is passed by value: `Finish` removes the easy handle, after which `message` is no
    // longer valid.
    if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
  }
}

bool HttpCall::AnyOpen() { return Multi::Current() != nullptr; }

void HttpCall::Observe(std::function<void(const HttpRequest&)> observer) { Observer() = std::move(observer); }

}  // namespace zorva
