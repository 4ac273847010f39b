#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/mobile_ads.h"
#include "platform/mobile_ads/callback_thread.h"
#include "platform/mobile_ads/house_ad_view.h"

namespace zorva {

/// The desktop's provider: it shows the game's own ads and sends nothing anywhere. Its timing follows the
/// app's clock, and on a virtual one each frame waits for the callbacks, so that runs repeat exactly.
class HouseAds : public MobileAds {
 public:
  static constexpr double kLoadSeconds = 0.5;

  /// The ways in which a real provider lets the game down.
  enum class Fault { None, FailsToLoad, FailsToShow, Throws, NeverAnswers };

  struct Order {
    AdUnit unit;
    AdRequest request;
  };

  static HouseAds& Current() { return RunState<HouseAds>(); }

  /// Gives a view its looks, and a full-screen one its close button. Without it no ad loads.
  std::function<void(HouseAdView&)> paint;
  /// Holds for the operations that begin while it is set.
  Fault fault = Fault::None;

  // What the game has asked for. House ads are silent and the same on every device, and always pause the app.
  std::vector<Order> orders;
  std::vector<std::string> testDevices;
  float applicationVolume = 1;
  bool pausesApp = false;

  void Initialize(std::function<void()> onComplete) override;
  void SetPausesAppDuringFullScreenAds(bool pauses) override { pausesApp = pauses; }
  void SetTestDevices(std::vector<std::string> ids) override { testDevices = std::move(ids); }
  void SetApplicationVolume(float volume) override;
  AdPtr Create(const AdUnit& unit, Callback callback) override;
  void Poll() override;

 private:
  class HouseAd;

  struct PendingLoad {
    std::shared_ptr<HouseAd> ad;
    double dueAt;
    bool succeeds;
  };

  void ThrowIfFaulty() const;
  void BeginLoad(std::shared_ptr<HouseAd> ad, Order order);

  /// In the order in which they fall due.
  std::deque<PendingLoad> loads_;
  /// The callbacks that the next frame hands to the thread.
  std::vector<std::function<void()>> outbox_;
  int viewCount_ = 0;
  /// Begins with the first load, so that a game without ads stays single-threaded.
  std::optional<CallbackThread> thread_;
};

}  // namespace zorva
