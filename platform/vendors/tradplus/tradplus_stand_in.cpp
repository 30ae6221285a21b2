#include "platform/base/core/run_local.h"
#include "platform/vendors/tradplus/tradplus_sdk.h"

namespace Platform::TradPlusSdk {
namespace {

constexpr StandIn kService("tradplus");

/// Read from the script and written as the ad info.
struct Offer {
    // One list of fields serves both directions, so a name added here is read from the settings
    // and also appears in the ad info.
    void Describe(Fields& fields) {
        fields("tpAdUnitId", tpAdUnitId)("adSourceName", adSourceName)("adNetworkId", adNetworkId);
        fields("adSourceId", adSourceId)("ecpm", ecpm)("ecpmPrecision", ecpmPrecision)("ecpmExact", ecpmExact);
        fields("isoCode", isoCode)("networkType", networkType);
    }

    std::string tpAdUnitId;
    std::string adSourceName = "Pangle";
    std::string adNetworkId = "local-network";
    std::string adSourceId = "local-source";
    double ecpm = 8;
    std::string ecpmPrecision = "estimated";
    double ecpmExact = 0;
    std::string isoCode = "US";
    std::string networkType;
};

const char* NameOf(AdFormat format) {
    if (format == AdFormat::Banner) return "banner";
    // Whatever is neither a banner nor rewarded counts as an interstitial.
    return format == AdFormat::Rewarded ? "rewarded-video" : "interstitial";
}

struct Service {
    void Report(const AdUnits::Unit& unit, AdStep step, AdUnits::Failure failure) {
        if (step == AdStep::RevenuePaid) return;
        // A failed load carries the unit id and a message but no ad info, so it leaves before an
        // offer is read.
        if (step == AdStep::LoadFailed) {
            return subscribers.Notify(unit.format, {.step = step, .unitId = unit.id, .message = "No fill"});
        }
        auto offer = units.SettingsOf<Offer>(unit);
        // Set after the settings are read, so that the id and the format come from the unit itself
        // and no setting can replace them.
        offer.tpAdUnitId = unit.id;
        offer.networkType = NameOf(unit.format);
        // Every kind of failure gets the same text; a step without one has an empty message.
        const char* message = failure == AdUnits::Failure::None ? "" : "The video could not be played";
        subscribers.Notify(unit.format, {.step = step, .adInfo = ToJsonText(offer), .message = message});
    }

    AdSubscribers<AdEvent> subscribers;
    // The callback holds this object's address, so a Service must stay where it was built.
    // Declared after the subscribers, the units are destroyed before them.
    AdUnits units{kService, AnswerThread::Main, {this, &Service::Report}};
};

Service& S() {
    return RunLocal<Service>();
}

}  // namespace

void InitializeSdk(std::string_view appId, Action onReady) {
    kService.Record("InitializeSdk");
    // The call has been recorded by now, even when an empty id ends it here.
    if (appId.empty()) return;
    kService.Answer("InitializeSdk", AnswerThread::Main, [done = std::move(onReady)](bool succeeded) {
        // A failed start is silent: onReady is simply not called.
        if (succeeded) done();
    });
}

void Subscribe(AdFormat format, Delegate<void(const AdEvent&)> listener) {
    S().subscribers.Add(format, std::move(listener));
}

void LoadPlugins(AdFormat format, const std::string& unitId) {
    kService.Record("LoadPlugins", {{"unit", unitId}, {"format", NameOf(format)}});
}

void RequestAd(AdFormat format, const std::string& unitId, bool autoReload) {
    const std::string_view call = format == AdFormat::Rewarded ? "RequestRewardedVideo" : "RequestInterstitial";
    kService.Record(call, {{"unit", unitId}, {"autoReload", autoReload}});
    // The name passed to Load is the one just recorded, and autoReload decides whether the unit
    // loads again by itself or waits for the caller.
    S().units.Load(call, {format, unitId}, autoReload ? AdUnits::Reload::Automatic : AdUnits::Reload::ByCaller);
}

bool IsAdReady(AdFormat format, const std::string& unitId) {
    return S().units.IsReady({format, unitId});
}

void ShowAd(AdFormat format, const std::string& unitId) {
    S().units.Show(format == AdFormat::Rewarded ? "ShowRewardedVideo" : "ShowInterstitial", {format, unitId});
}

void CreateBanner(const std::string& unitId, BannerPosition position) {
    kService.Record("CreateBanner", {{"unit", unitId}, {"position", static_cast<int>(position)}});
    // Banners do not go through RequestAd: creating one also starts its load, always with
    // automatic reload.
    S().units.Load("CreateBanner", {AdFormat::Banner, unitId}, AdUnits::Reload::Automatic);
}

void ShowBanner(const std::string& unitId, bool show) {
    kService.Record("ShowBanner", {{"unit", unitId}, {"show", show}});
    S().units.SetBannerShown(unitId, show);
}

}  // namespace Platform::TradPlusSdk
