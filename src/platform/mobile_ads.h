#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorva {

enum class AdKind { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

/// Which ad is wanted, and for a banner, where.
struct AdUnit {
  enum class Size { Smart, AnchoredAdaptive };
  enum class Position { Bottom, Top };

  AdKind kind = AdKind::Banner;
  std::string id;
  Size size = Size::Smart;
  Position position = Position::Bottom;
};

struct AdRequest {
  std::map<std::string, std::string> extras;
};

/// One ad of a provider's. It is loaded once, and a full-screen one is shown once. Main thread only, and
/// every operation may throw.
class Ad {
 public:
  virtual ~Ad() = default;

  virtual void Load(const AdRequest& request) = 0;
  /// False again once a full-screen ad has been shown.
  virtual bool IsLoaded() const = 0;
  /// A full-screen ad pauses the app until it is closed. A banner shows as soon as it has loaded.
  virtual void Show() = 0;
  /// For banners.
  virtual void Hide() = 0;
  /// Takes it off the screen for good. Events that are already on their way still arrive.
  virtual void Destroy() = 0;
};
using AdPtr = std::shared_ptr<Ad>;

/// What has happened to an ad.
struct AdEvent {
  enum class Type { Loaded, FailedToLoad, Opened, FailedToShow, Impression, Paid, EarnedReward, Closed };

  Type type;
  AdPtr ad;
  /// The error's message, the reward's type or the payment's currency.
  std::string text;
  /// Of the reward or the payment.
  double amount = 0;
};

/// A provider of ads. It calls back on a thread of its own, and every operation may throw.
class MobileAds {
 public:
  using Callback = std::function<void(const AdEvent&)>;

  /// This platform's provider.
  static MobileAds& Sdk();

  virtual ~MobileAds() = default;

  virtual void Initialize(std::function<void()> onComplete) = 0;
  /// For the platforms that would keep the app running behind an ad.
  virtual void SetPausesAppDuringFullScreenAds(bool pauses) = 0;
  virtual void SetTestDevices(std::vector<std::string> ids) = 0;
  /// From 0 to 1.
  virtual void SetApplicationVolume(float volume) = 0;
  virtual AdPtr Create(const AdUnit& unit, Callback callback) = 0;

  /// The app calls this at the start of every frame.
  virtual void Poll() = 0;
};

}  // namespace zorva
