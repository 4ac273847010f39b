#pragma once

#include <string_view>

namespace zorva {

/// Where the store keeps the player's answer about personalised ads, and the values that it can have.
inline constexpr std::string_view kConsentKey = "GDPR_npa";
inline constexpr std::string_view kPersonalisedAds = "pa";
inline constexpr std::string_view kNonPersonalisedAds = "npa";
inline constexpr std::string_view kNoConsentChoice = "-1";

}  // namespace zorva
