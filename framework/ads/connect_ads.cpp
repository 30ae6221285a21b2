/*
 * Fills the AdsLink table with entry points into the ad singletons, so that the services can drive
 * the ads through it. AdsMgr is fetched here at once, whereas the lambdas look up their managers
 * only when called.
 */
#include "framework/ads/connect_ads.h"

#include "framework/ads/ads_mgr.h"
#include "framework/ads/milestones/gg_mgr.h"
#include "framework/ads/milestones/taichi_mgr.h"
#include "framework/sdk/ads_link.h"

namespace Torvik {

void ConnectAdsToServices() {
    AdsMgr* const ads = &AdsMgr::S();
    AdsLink::S() = {
        .init = {ads, &AdsMgr::Init},
        .initRemoteInterCd = {ads, &AdsMgr::InitRemoteInterCd},
        .setGroupWaitTick = {ads, &AdsMgr::SetGroupTick},
        .initTaichi25 = [](const Args& thresholds) { TaichiMgr::S().Init25(thresholds); },
        .initGg = [](const Args& thresholds) { GgMgr::S().Init(thresholds); },
        .adTable = &TDAdConfigTable::metaData,
        .reInitAllAdData = {ads, &AdsMgr::ReInitAllAdData},
    };
}

}  // namespace Torvik
