#pragma once

#include <string>

#include "platform/base/text/enum_names.h"
#include "platform/vendors/ad_units/ad_units.h"

/// The MAX mediation service. It may be asked from any thread, and calls back on a thread of its own.
///
/// Besides what AdUnits reads, the script's section "max" has "countryCode", and for all units or for one "revenue",
/// "networkName" and "networkPlacement".
namespace Platform::MaxSdk {

enum class ErrorCode {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    AdDisplayFailed = -4205,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    NoActivity = -5601,
    DontKeepActivitiesEnabled = -5602,
};

EnumMembers MembersOf(ErrorCode);

enum class BannerPosition { BottomCenter = 7 };

struct AdInfo {
    std::string adUnitId;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    /// US dollars for one impression; negative when there is no figure.
    double revenue = 0;
    std::string revenuePrecision;
};

struct ErrorInfo {
    ErrorCode code = ErrorCode::Unspecified;
    std::string message;
    int mediatedNetworkErrorCode = -1;
    std::string mediatedNetworkErrorMessage;
    std::string adLoadFailureInfo;
};

struct AdEvent {
    AdStep step;
    std::string unitId;
    AdInfo ad;
    /// Of LoadFailed and DisplayFailed.
    ErrorInfo error;
};

void SetSdkKey(std::string_view key);
/// Without a key there is no answer.
void InitializeSdk(Action onInitialized);
void SetUserId(std::string_view userId);
std::string countryCode();

/// The listener hears of every unit of that format.
void Subscribe(AdFormat format, Delegate<void(const AdEvent&)> listener);

// Interstitials and rewarded ads. One load is good for one show.
void LoadAd(AdFormat format, const std::string& unitId);
bool IsAdReady(AdFormat format, const std::string& unitId);
void ShowAd(AdFormat format, const std::string& unitId);

/// The banner loads by itself, and starts hidden.
void CreateBanner(const std::string& unitId, BannerPosition position);
void SetBannerBackgroundColor(const std::string& unitId, Color color);
void ShowBanner(const std::string& unitId);
void HideBanner(const std::string& unitId);

}  // namespace Platform::MaxSdk
