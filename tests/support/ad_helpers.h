#pragma once

#include <algorithm>
#include <vector>

#include "platform/mobile_ads/house_ads.h"

// Looking at the ads from the provider's side.

namespace zorva {

using AdFault = HouseAds::Fault;

inline HouseAds& Provider() { return HouseAds::Current(); }

/// The requests that the provider has had for that kind of ad.
inline std::vector<HouseAds::Order> Orders(AdKind kind) {
  std::vector<HouseAds::Order> orders = Provider().orders;
  std::erase_if(orders, [kind](const HouseAds::Order& order) { return order.unit.kind != kind; });
  return orders;
}

inline bool BannerShows() { return bool(FindObject("BannerAd")); }
inline bool FullScreenAdShows() { return bool(FindObject("FullScreenAd")); }

}  // namespace zorva
