/*
 * Plays the part of an ad provider inside the app. `Load` queues an ad with a due time, `Poll`
 * finishes the loads that have fallen due, and `Show` puts a full-screen ad's view up. What
 * happens to an ad is not called back directly: `Report` puts it in the outbox, and `Poll` passes
 * that on to the callback thread in order.
 */
#include "platform/mobile_ads/house_ads.h"

#include <stdexcept>

#include "platform/app.h"
#include "platform/device.h"
#include "platform/scene/callbacks.h"

namespace zorva {
namespace {

constexpr char kRewardType[] = "reward";

// Covers the children that exist at the time of the call, so it has to run after the view has been
// painted.
void PutOnOverlayLayer(SceneObject& object) {
  object.layer = kOverlayLayer;
  for (SceneObject* child : object.ChildList()) PutOnOverlayLayer(*child);
}

}  // namespace

class HouseAds::HouseAd : public Ad, public std::enable_shared_from_this<HouseAd> {
 public:
  HouseAd(HouseAds& provider, AdUnit unit, Callback callback)
      : provider_(provider), unit_(std::move(unit)), callback_(std::move(callback)) {}

  void Load(const AdRequest& request) override {
    provider_.ThrowIfFaulty();
    if (state_ != State::New) return;
    state_ = State::Loading;
    // The queued load shares ownership, so the ad lives until it is due even if the game drops it.
    provider_.BeginLoad(shared_from_this(), {unit_, request});
  }

  void FinishLoad(bool succeeds) {
    // An ad destroyed while loading is already `Spent`, and its result is dropped without an
    // event.
    if (state_ != State::Loading) return;
    state_ = succeeds ? State::Loaded : State::Spent;
    if (!succeeds) return Report(AdEvent::Type::FailedToLoad, "No ad to show.");
    // A banner's view goes up as soon as it has loaded, but stays inactive if `Hide` was called in
    // the meantime.
    if (IsBanner()) SetActive(PutUp(), !isHidden_);
    Report(AdEvent::Type::Loaded);
  }

  bool IsLoaded() const override { return state_ == State::Loaded; }

  void Show() override {
    provider_.ThrowIfFaulty();
    if (IsBanner()) return SetHidden(false);
    if (!IsLoaded()) return Report(AdEvent::Type::FailedToShow, "The ad is not loaded.");
    // Set before the faults are looked at, so a failed showing uses the ad up as well.
    state_ = State::Spent;
    if (provider_.fault == Fault::NeverAnswers) return;
    if (provider_.fault == Fault::FailsToShow) return Report(AdEvent::Type::FailedToShow, "Internal error.");
    Open();
  }

  void Hide() override {
    provider_.ThrowIfFaulty();
    if (IsBanner()) SetHidden(true);
  }

  void Destroy() override {
    provider_.ThrowIfFaulty();
    // `Close` also takes the view down and reports `Closed`; the `TakeDown` below then finds
    // nothing and serves the banners.
    if (state_ == State::Open) Close();
    state_ = State::Spent;
    TakeDown();
  }

 private:
  // A banner stays `Loaded` while it is on the screen and never becomes `Open`. Nothing leads out
  // of `Spent`.
  enum class State { New, Loading, Loaded, Open, Spent };

  bool IsBanner() const { return unit_.kind == AdKind::Banner; }

  void SetHidden(bool hidden) {
    // Remembered apart from the view, which does not exist before the load finishes.
    isHidden_ = hidden;
    SetActive(view_, !hidden);
  }

  HouseAdView& PutUp() {
    const auto build = [this](SceneObject& object) {
      view_ = object.Add<HouseAdView>();
      view_->unit = unit_;
      // Unit and serial are set before `paint` runs, so that it can choose the looks by them. The
      // first view gets serial 0.
      view_->serial = provider_.viewCount_++;
      provider_.paint(*view_);
    };
    KeepAcrossScenes(Instantiate({IsBanner() ? "BannerAd" : "FullScreenAd", build}));
    return *view_;
  }

  void TakeDown() {
    if (!view_) return;
    SetActive(view_, false);
    // Qualified, since the member `Destroy` hides the free function.
    zorva::Destroy(view_->Object());
    view_ = nullptr;
  }

  void Open() {
    HouseAdView& view = PutUp();
    PutOnOverlayLayer(view.Object());
    // The view keeps its ad alive, so it can be closed even when the game has let go.
    view.onClose = [self = shared_from_this()] { self->Close(); };
    // A plain `this` is enough: the view gives the reward only while `onClose` is set, and that
    // owns the ad.
    view.onRewardEarned = [this] { Report(AdEvent::Type::EarnedReward, kRewardType, 1); };
    state_ = State::Open;
    Device::BeginCover();
    Report(AdEvent::Type::Opened);
    Report(AdEvent::Type::Impression);
  }

  // Reached from the view's `onClose` or from `Destroy`. `EndCover` pairs with the `BeginCover` in
  // `Open`, so it must run once for each opening.
  void Close() {
    state_ = State::Spent;
    Device::EndCover();
    Report(AdEvent::Type::Closed);
    TakeDown();
  }

  void Report(AdEvent::Type type, std::string text = {}, double amount = 0) {
    // The event holds the ad, which keeps `this` and `callback_` alive until the callback thread
    // has made the call.
    AdEvent event{type, shared_from_this(), std::move(text), amount};
    provider_.outbox_.push_back([this, event = std::move(event)] { callback_(event); });
  }

  HouseAds& provider_;
  const AdUnit unit_;
  const Callback callback_;
  State state_ = State::New;
  bool isHidden_ = false;
  Ref<HouseAdView> view_;
};

MobileAds& MobileAds::Sdk() { return HouseAds::Current(); }

void HouseAds::Initialize(std::function<void()> onComplete) {
  ThrowIfFaulty();
  outbox_.push_back(std::move(onComplete));
}

void HouseAds::SetApplicationVolume(float volume) {
  ThrowIfFaulty();
  applicationVolume = volume;
}

AdPtr HouseAds::Create(const AdUnit& unit, Callback callback) {
  ThrowIfFaulty();
  return std::make_shared<HouseAd>(*this, unit, std::move(callback));
}

void HouseAds::ThrowIfFaulty() const {
  if (fault == Fault::Throws) throw std::runtime_error("the ad provider is out of order");
}

void HouseAds::BeginLoad(std::shared_ptr<HouseAd> ad, Order order) {
  orders.push_back(std::move(order));
  if (!thread_) thread_.emplace();
  // The order is on record by now, but no load is queued, so the ad stays `Loading`.
  if (fault == Fault::NeverAnswers) return;
  // Settled when the load begins; changing `fault` or `paint` afterwards does not alter the
  // outcome.
  const bool succeeds = paint && fault != Fault::FailsToLoad;
  // The delay is the same for each load, so appending keeps the queue sorted by due time. Loads
  // begun at 2.0 and 2.2 fall due at 2.5 and 2.7, and a poll at 2.6 finishes just the first.
  loads_.push_back({std::move(ad), FrameClock::RealSeconds() + kLoadSeconds, succeeds});
}

void HouseAds::Poll() {
  while (!loads_.empty() && loads_.front().dueAt <= FrameClock::RealSeconds()) {
    const PendingLoad load = std::move(loads_.front());
    loads_.pop_front();
    Guarded(nullptr, [&] { load.ad->FinishLoad(load.succeeds); });
  }
  if (!thread_ || outbox_.empty()) return;
  for (auto& callback : std::exchange(outbox_, {})) thread_->Post(std::move(callback));
  // On a real clock the frame goes on at once, and the callbacks may run alongside it.
  if (App::Config().virtualClock) thread_->WaitUntilIdle();
}

}  // namespace zorva
