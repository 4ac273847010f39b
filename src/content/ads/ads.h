#pragma once

#include "platform/mobile_ads/house_ad_view.h"

namespace zorva::content {

/// The ad service with its listeners, its switches and the please-wait overlay.
void AdServices();

/// Gives a house ad its looks: a playing tip, as a strip or on a full-screen card.
void PaintHouseAd(HouseAdView& view);

void PromoScene();

}  // namespace zorva::content
