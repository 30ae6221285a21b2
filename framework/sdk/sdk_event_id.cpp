/*
 * Pairs every SDKEventID value with its spelling, so that code working with EnumMembers can go
 * from one to the other. The table is kept by hand, in the order of the enumeration.
 */
#include "framework/sdk/sdk_event_id.h"

namespace Torvik {

// The argument only picks this overload by its type. Its value is not read, so any SDKEventID
// gives the same table.
EnumMembers MembersOf(SDKEventID) {
    using enum SDKEventID;
    // A new enumerator needs a row here as well, and the compiler does not ask for it. The text
    // repeats the enumerator letter for letter, odd spellings included.
    static constexpr EnumMember kMembers[] = {
        {SDKEventIDMin, "SDKEventIDMin"},
        {OnNoAdModeChange, "OnNoAdModeChange"},
        {OnFBRefreshPlayerInfoEvent, "OnFBRefreshPlayerInfoEvent"},
        {OnFBLoginEvent, "OnFBLoginEvent"},
        {OnFBLogoutEvent, "OnFBLogoutEvent"},
        {OnFBRefreshSelfScoreEvent, "OnFBRefreshSelfScoreEvent"},
        {OnFBRefreshRankScoreEvent, "OnFBRefreshRankScoreEvent"},
        {OnFBRefreshFriendEvent, "OnFBRefreshFriendEvent"},
        {OnFBPostScoreEvent, "OnFBPostScoreEvent"},
        {OnFBRetrievePhoto, "OnFBRetrievePhoto"},
        {OnShareImageFinish, "OnShareImageFinish"},
        {OnPurchaseInitSuccess, "OnPurchaseInitSuccess"},
        {OnPurchaseInitFailed, "OnPurchaseInitFailed"},
        {OnPurchaseSuccess, "OnPurchaseSuccess"},
        {OnPurchaseProgressing, "OnPurchaseProgressing"},
        {OnSubscriptionLoaded, "OnSubscriptionLoaded"},
        {OnPurchaseFailed, "OnPurchaseFailed"},
        {OnFBRequestFinsh, "OnFBRequestFinsh"},
        {OnAppWallClosed, "OnAppWallClosed"},
        {OnInstanceIDGet, "OnInstanceIDGet"},
        {OnCountryCodeGet, "OnCountryCodeGet"},
        {OnSDKConfSuccFetched, "OnSDKConfSuccFetched"},
        {OnSDKConfFetched, "OnSDKConfFetched"},
        {OnLibraABAllFetch, "OnLibraABAllFetch"},
        {OnMixViewViewClicked, "OnMixViewViewClicked"},
        {OnMixViewViewShowed, "OnMixViewViewShowed"},
        {OnPemissionCallBack, "OnPemissionCallBack"},
        {OnWithDrawTaskSuccess, "OnWithDrawTaskSuccess"},
        {OnWithDrawTaskfail, "OnWithDrawTaskfail"},
        {OnAdECPM, "OnAdECPM"},
        {OnInterAdECPM, "OnInterAdECPM"},
        {OnAdECPM_R, "OnAdECPM_R"},
        {OnAFStatusFetched, "OnAFStatusFetched"},
        {OnFirebaseRemoteFinish, "OnFirebaseRemoteFinish"},
    };
    // The table is static, so its rows outlive this call whatever the result keeps of them.
    return kMembers;
}

}  // namespace Torvik
