/*
 * Ties the class names that a config record may carry to the adapter types built for them, so a
 * further network needs an Add line here.
 */
#include "framework/ads/classes.h"

#include "framework/ads/max/applovin_max_ads_adapter.h"
#include "framework/ads/tradplus/tradplus_ads_adapter.h"

namespace Torvik {

Factory<IPlatformAdsAdapter> AdsAdapterClasses() {
    Factory<IPlatformAdsAdapter> adapters;
    adapters.Add<ApplovinMaxAdsAdapter>("Torvik.ApplovinMaxAdsAdapter");
    adapters.Add<TradPlusAdsAdapter>("Torvik.TradPlusAdsAdapter");
    return adapters;
}

Factory<IPlatformAdsAdapter> HandlerClasses(const IPlatformAdsAdapter* /*kind*/) {
    return AdsAdapterClasses();
}

}  // namespace Torvik
