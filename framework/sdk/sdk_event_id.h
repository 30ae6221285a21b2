#pragma once

#include "framework/core/prelude.h"
#include "platform/base/text/enum_names.h"

namespace Torvik {

/// The services' events on the global bus, with their arguments. The gaps are reserved.
enum class SDKEventID {
    SDKEventIDMin = 2000000,
    OnNoAdModeChange = 2000001,
    OnFBRefreshPlayerInfoEvent = 2000002,  ///< string user id, bool ok
    OnFBLoginEvent = 2000003,              ///< bool ok
    OnFBLogoutEvent = 2000004,
    OnFBRefreshSelfScoreEvent = 2000005,  ///< bool ok
    OnFBRefreshRankScoreEvent = 2000006,  ///< bool ok
    OnFBRefreshFriendEvent = 2000007,     ///< bool ok
    OnFBPostScoreEvent = 2000008,         ///< bool ok
    OnFBRetrievePhoto = 2000009,          ///< bool ok, and the picture if so
    OnShareImageFinish = 2000010,
    OnPurchaseInitSuccess = 2000011,
    OnPurchaseInitFailed = 2000012,
    OnPurchaseSuccess = 2000013,  ///< the purchase row, and from some senders the product
    OnPurchaseProgressing = 2000016,
    OnSubscriptionLoaded = 2000017,
    OnPurchaseFailed = 2000018,
    OnFBRequestFinsh = 2000019,
    OnAppWallClosed = 2000020,
    OnInstanceIDGet = 2000021,
    OnCountryCodeGet = 2000022,
    OnSDKConfSuccFetched = 2000023,  ///< the attribution status has arrived
    OnSDKConfFetched = 2000024,      ///< bool success
    OnLibraABAllFetch = 2000025,
    OnMixViewViewClicked = 2000026,
    OnMixViewViewShowed = 2000027,
    OnPemissionCallBack = 2000028,  ///< once, at the first answer to the permission request
    OnWithDrawTaskSuccess = 2000029,
    OnWithDrawTaskfail = 2000030,
    OnAdECPM = 2000032,       ///< double revenue
    OnInterAdECPM = 2000033,  ///< double revenue
    OnAdECPM_R = 2000034,
    OnAFStatusFetched = 2000035,
    OnFirebaseRemoteFinish = 2000036,
};

EnumMembers MembersOf(SDKEventID);

}  // namespace Torvik
