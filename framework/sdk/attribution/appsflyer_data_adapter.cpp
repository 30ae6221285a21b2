/*
 * Configures and starts AppsFlyer, then forwards the hub's events to it. Events pass a whitelist
 * that InitWithConfig fills, so before that call they are dropped; payments skip the list. Labels,
 * values and typed maps are all turned into one text map before sending. AppsFlyerInstance is
 * registered during the start to receive the conversion data.
 */
#include "framework/sdk/attribution/appsflyer_data_adapter.h"

#include "framework/sdk/analytics/data_analysis_define.h"
#include "framework/sdk/attribution/appsflyer_instance.h"
#include "platform/base/text/text.h"
#include "platform/host/host.h"
#include "platform/vendors/appsflyer/appsflyer.h"

namespace Torvik {
namespace {

using namespace DataAnalysisDefine;

constexpr std::string_view kDescription = "description";

// The starting whitelist. IDs are matched exactly, including case.
constexpr std::string_view kWhiteList[] = {
    AdLTV_OneDay_Top10Percent,
    AdLTV_OneDay_Top20Percent,
    AdLTV_OneDay_Top30Percent,
    AdLTV_OneDay_Top40Percent,
    AdLTV_OneDay_Top50Percent,
    FirstDay_LevelEvents_ThirtyPercent,
    FirstDay_LevelEvents_FortyPercent,
    FirstDay_LevelEvents_ThirtyFivePercent,
    FirstDay_RewardVideo_ThirtyPercent,
    FirstDay_RewardVideo_FortyPercent,
    FirstDay_RewardVideo_ThirtyFivePercent,
    FirstDay_withdraw_success,
    Daily_withdraw_success,
    W_AD_IMP,
    af_purchase,
    af_app_opened,
    Total_Ads_Revenue_001,
    DAY1_RETENTION,
};

/// Adds the value and the label, where the parameters have no such entries yet.
void AddValueAndLabel(TextMap& parameters, std::string_view eventID, float value, std::string_view label) {
    // The ad impression event carries its amount under AppsFlyer's own value key; other events use
    // "revenue".
    const std::string_view revenueKey = eventID == W_AD_IMP ? AF_SDK_VALUE : "revenue";
    if (!parameters.Contains(revenueKey)) parameters.Set(revenueKey, Text::FromNumber(value));
    if (!label.empty() && !parameters.Contains(kDescription)) parameters.Set(kDescription, label);
}

}  // namespace

// The order matters: the whitelist and the collection settings are in place before initSDK, and
// the receiver of the conversion data is named before startSDK.
bool AppsflyerDataAdapter::InitWithConfig(const SDKConfig&, const SDKAdapterConfig* adapterConfig) {
    const auto record = RecordAs<AppsflyerConfig>(adapterConfig);
    if (record.isDebugMode) AppsFlyer::setIsDebug(true);
    SetAfWhiteList();

    AppsFlyer::setCollectIMEI(true);
    AppsFlyer::setCollectOaid(true);
    AppsFlyer::setCollectAndroidID(true);
    // The unit is seconds.
    AppsFlyer::setMinTimeBetweenSessions(2);
    AppsFlyer::initSDK(record.appKey, Host::appIdentifier(), AppsFlyerInstance::S());
    // The receiver is given by name, so kSingletonName must match the object that takes the
    // callbacks.
    AppsFlyer::getConversionData(AppsFlyerInstance::kSingletonName);
    AppsFlyer::startSDK();
    return true;
}

void AppsflyerDataAdapter::CustomEvent(std::string_view eventID, const Value& label) {
    TextMap parameters;
    if (!label.isNull()) parameters.Set(kDescription, label.ToText());
    // A null label still passes an empty map, because a null map would drop the event.
    CustomEventDic(eventID, &parameters);
}

// Adds the missing entries to the caller's own map when there is one. An event off the whitelist
// returns first and leaves that map untouched.
void AppsflyerDataAdapter::CustomValueEvent(std::string_view eventID, float value, std::string_view label,
                                            TextMap* dic) {
    if (!IsWhiteEvt(eventID)) return;
    TextMap own;
    TextMap& parameters = dic ? *dic : own;
    AddValueAndLabel(parameters, eventID, value, label);
    AppsFlyer::sendEvent(eventID, parameters);
}

void AppsflyerDataAdapter::CustomValueEvent(std::string_view eventID, float value, std::string_view label,
                                            ValueMap* dic) {
    TextMap parameters;
    AddValueAndLabel(parameters, eventID, value, label);
    // Copied last so that the caller's entries replace the defaults: value 0.5 with a "revenue" of
    // 2 in `dic` sends 2. The caller's map is not changed.
    if (dic) parameters.SetAll(*dic);
    CustomEventDic(eventID, &parameters);
}

void AppsflyerDataAdapter::CustomEventDic(std::string_view eventId, const TextMap* dic) {
    if (dic && IsWhiteEvt(eventId)) AppsFlyer::sendEvent(eventId, *dic);
}

void AppsflyerDataAdapter::CustomEventDic(std::string_view eventId, const ValueMap* dic) {
    if (!dic) return;
    TextMap parameters;
    parameters.SetAll(*dic);
    // The pointer to a TextMap selects the other overload, which checks the whitelist.
    CustomEventDic(eventId, &parameters);
}

// Sent without a whitelist check. The currency is fixed, so `cash` must already be in US dollars;
// the coin amount travels as the content ID.
void AppsflyerDataAdapter::Pay(double cash, double coin) {
    AppsFlyer::sendEvent(
        af_purchase,
        {{AF_SDK_VALUE, Text::FromNumber(cash)}, {"af_content_id", Text::FromNumber(coin)}, {"af_currency", "USD"}});
}

void AppsflyerDataAdapter::AddIgnoreEvent(std::string_view, std::span<const std::string>) {
    throw NotImplementedError("AppsflyerDataAdapter::AddIgnoreEvent");
}

void AppsflyerDataAdapter::AddWhiteListEvent(std::string_view, std::span<const std::string>) {
    throw NotImplementedError("AppsflyerDataAdapter::AddWhiteListEvent");
}

// Starts from an empty set, so events added by AddAfWhiteListEvent are lost if this runs again.
// Add them after InitWithConfig.
void AppsflyerDataAdapter::SetAfWhiteList() {
    m_LstAFWhiteList.clear();
    for (const std::string_view eventID : kWhiteList) m_LstAFWhiteList.emplace(eventID);
}

void AppsflyerDataAdapter::AddAfWhiteListEvent(std::span<const std::string> eventIDs) {
    m_LstAFWhiteList.insert(eventIDs.begin(), eventIDs.end());
}

}  // namespace Torvik
