/*
 * Answers the ad calls from the script instead of a network. A call is noted on kService, and
 * loading, showing and readiness are left to the AdUnits inside one shared Service. AdUnits hands
 * back a unit, a step and a failure to Service::Report, which adds the scripted offer, turns the
 * failure into an error code, and notifies the subscribers of that unit's format. The key has to
 * be set before the answer to InitializeSdk arrives, or its callback does not run.
 */
#include <atomic>

#include "platform/base/core/run_local.h"
#include "platform/vendors/max/max_sdk.h"

namespace Platform::MaxSdk {
namespace {

constexpr StandIn kService("max");

struct Offer {
    void Describe(Fields& fields) {
        fields("revenue", revenue)("networkName", networkName)("networkPlacement", networkPlacement);
    }

    double revenue = 0.01;
    std::string networkName = "AppLovin";
    std::string networkPlacement = "local-placement";
};

// A format that is neither Banner nor Rewarded counts as an interstitial.
const char* NameOf(AdFormat format) {
    if (format == AdFormat::Banner) return "BANNER";
    return format == AdFormat::Rewarded ? "REWARDED" : "INTER";
}

// Only Broken fills in the mediated network's part; NoFill, for one, gives code 204 and leaves the
// network's code at -1. None ends in a default ErrorInfo, with Unspecified and no message.
ErrorInfo ErrorOf(AdUnits::Failure failure) {
    switch (failure) {
        case AdUnits::Failure::NoFill:
            return {.code = ErrorCode::NoFill, .message = "No network has an ad for this unit"};
        case AdUnits::Failure::NotReady: return {.code = ErrorCode::FullscreenAdNotReady, .message = "No ad is loaded"};
        case AdUnits::Failure::AlreadyShowing:
            return {.code = ErrorCode::FullscreenAdAlreadyShowing, .message = "Another ad is on the screen"};
        case AdUnits::Failure::Broken:
            return {.code = ErrorCode::AdDisplayFailed,
                    .message = "The ad could not be shown",
                    .mediatedNetworkErrorCode = 1,
                    .mediatedNetworkErrorMessage = "The creative is broken"};
        case AdUnits::Failure::None: break;
    }
    return {};
}

struct Service {
    void Report(const AdUnits::Unit& unit, AdStep step, AdUnits::Failure failure) {
        const auto offer = units.SettingsOf<Offer>(unit);
        // The placement stays empty. A revenue of -1 makes the precision "undefined", while 0
        // still counts as a figure and is "exact".
        const AdInfo ad{.adUnitId = unit.id,
                        .adFormat = NameOf(unit.format),
                        .networkName = offer.networkName,
                        .networkPlacement = offer.networkPlacement,
                        .creativeId = "local-creative",
                        .revenue = offer.revenue,
                        .revenuePrecision = offer.revenue < 0 ? "undefined" : "exact"};
        // The error goes along with a successful step too, so a listener must look at the step and
        // not at the error.
        subscribers.Notify(unit.format, {step, unit.id, ad, ErrorOf(failure)});
    }

    // Atomic, as SetSdkKey writes it on the caller's thread and the answer to InitializeSdk reads
    // it on the service's.
    std::atomic<bool> hasKey = false;
    AdSubscribers<AdEvent> subscribers;
    // Holds a pointer to this Service, which therefore must stay where it was built. It is
    // declared after the subscribers, so that they are built before it and outlive it; Report
    // needs them.
    AdUnits units{kService, AnswerThread::Service, {this, &Service::Report}};
};

Service& S() {
    return RunLocal<Service>();
}

}  // namespace

EnumMembers MembersOf(ErrorCode) {
    using enum ErrorCode;
    // The codes have gaps and negative values, so a name is paired with its value and not found by
    // position.
    static constexpr EnumMember kMembers[] = {
        {Unspecified, "Unspecified"},
        {NoFill, "NoFill"},
        {AdLoadFailed, "AdLoadFailed"},
        {AdDisplayFailed, "AdDisplayFailed"},
        {NetworkError, "NetworkError"},
        {NetworkTimeout, "NetworkTimeout"},
        {NoNetwork, "NoNetwork"},
        {FullscreenAdAlreadyShowing, "FullscreenAdAlreadyShowing"},
        {FullscreenAdNotReady, "FullscreenAdNotReady"},
        {NoActivity, "NoActivity"},
        {DontKeepActivitiesEnabled, "DontKeepActivitiesEnabled"},
    };
    return kMembers;
}

void SetSdkKey(std::string_view key) {
    kService.Record("SetSdkKey");
    // The key itself is neither kept nor recorded. An empty one takes back a key that was set
    // earlier.
    S().hasKey = !key.empty();
}

void InitializeSdk(Action onInitialized) {
    kService.Record("InitializeSdk");
    kService.Answer("InitializeSdk", AnswerThread::Service, [done = std::move(onInitialized)](bool succeeded) {
        // The key is looked at when the answer comes, so one that is set after the call still
        // counts. A failed answer is as silent as a missing key.
        if (succeeded && S().hasKey) done();
    });
}

void SetUserId(std::string_view userId) {
    kService.Record("SetUserId", {{"userId", userId}});
}

std::string countryCode() {
    return kService.Setting<std::string>("countryCode", "US");
}

void Subscribe(AdFormat format, Delegate<void(const AdEvent&)> listener) {
    S().subscribers.Add(format, std::move(listener));
}

void LoadAd(AdFormat format, const std::string& unitId) {
    const std::string_view call = format == AdFormat::Rewarded ? "LoadRewardedAd" : "LoadInterstitial";
    kService.Record(call, {{"unit", unitId}});
    S().units.Load(call, {format, unitId}, AdUnits::Reload::ByCaller);
}

bool IsAdReady(AdFormat format, const std::string& unitId) {
    return S().units.IsReady({format, unitId});
}

void ShowAd(AdFormat format, const std::string& unitId) {
    // Readiness is not checked here. If AdUnits reports NotReady, the subscribers get code -24.
    S().units.Show(format == AdFormat::Rewarded ? "ShowRewardedAd" : "ShowInterstitial", {format, unitId});
}

void CreateBanner(const std::string& unitId, BannerPosition position) {
    // The position is only recorded, as its number: 7 for BottomCenter.
    kService.Record("CreateBanner", {{"unit", unitId}, {"position", static_cast<int>(position)}});
    S().units.Load("CreateBanner", {AdFormat::Banner, unitId}, AdUnits::Reload::Automatic);
}

void SetBannerBackgroundColor(const std::string& unitId, Color color) {
    kService.Record("SetBannerBackgroundColor",
                    {{"unit", unitId}, {"color", Args{color.r, color.g, color.b, color.a}}});
}

void ShowBanner(const std::string& unitId) {
    kService.Record("ShowBanner", {{"unit", unitId}});
    S().units.SetBannerShown(unitId, true);
}

void HideBanner(const std::string& unitId) {
    kService.Record("HideBanner", {{"unit", unitId}});
    S().units.SetBannerShown(unitId, false);
}

}  // namespace Platform::MaxSdk
