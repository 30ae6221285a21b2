#pragma once

#include "framework/ads/platform_ads_adapter.h"
#include "platform/base/core/factory.h"

namespace Torvik {

/// The adapters that the records of the ads section may name, by full class name.
Factory<IPlatformAdsAdapter> AdsAdapterClasses();

}  // namespace Torvik
