#pragma once

#include <chrono>
#include <exception>

#include "platform/clock.h"
#include "platform/mobile_ads.h"

// Small things that all kinds of ad share.

namespace zorva::ads {

/// No ad is worth disturbing the game for. True when the call got through.
template <class Call>
bool IgnoringErrors(Call&& call) {
  try {
    call();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

/// Destroys the ad, if there is one, and lets go of it even when the provider objects.
inline void Discard(AdPtr& ad) {
  if (ad) IgnoringErrors([&] { ad->Destroy(); });
  ad = nullptr;
}

inline bool HasLoaded(const AdPtr& ad) {
  bool loaded = false;
  if (ad) IgnoringErrors([&] { loaded = ad->IsLoaded(); });
  return loaded;
}

inline float GameSecondsSince(float timestamp) { return Time::Now() - timestamp; }
inline auto TimeSince(Time::Date date) { return Time::Today() - date; }

/// A timestamp of 0 stands for "never".
inline bool IsWithin(float seconds, float timestamp) {
  return timestamp != 0 && GameSecondsSince(timestamp) < seconds;
}

}  // namespace zorva::ads
