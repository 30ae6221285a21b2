/*
 * Turns AppsFlyer's callbacks into a stored attribution status, analytics events and messages on
 * the event system. A successful answer is parsed, its status normalized and stored, and then
 * listeners are told; a failed or unusable answer only announces false. The awake time taken at
 * singleton start is later used to measure how long the first good answer took.
 */
#include "framework/sdk/attribution/appsflyer_instance.h"

#include "framework/core/event/event_system.h"
#include "framework/core/log/log.h"
#include "framework/core/time/time_stamps.h"
#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "framework/sdk/sdk_event_id.h"
#include "platform/base/text/format.h"
#include "platform/host/prefs.h"
#include "platform/host/url_opener.h"

namespace Torvik {
namespace {

void AnnounceFetched(bool success) {
    EventSystem::S().Send(SDKEventID::OnSDKConfFetched, success);
}

// With "organic" stored, a later "non-organic" is logged and reported, but the stored value stays.
// `status` must be normalized already, or a mere difference in case would count as a conflict.
void KeepFirstStatus(const std::string& status) {
    const std::string stored = Prefs::GetString(AttributionStatus::kPreferenceKey);
    if (stored.empty()) {
        Prefs::SetString(AttributionStatus::kPreferenceKey, status);
        DataAnalysisMgr::S().CustomEvent("AppsFlyerAttribute", status);
    } else if (stored != status) {
        Log::e("AppsFlyerTrackerCallbacks SaveAttr:{0}   CurrentAttr:{1}", stored, status);
        DataAnalysisMgr::S().CustomEvent("AppsFlyerTrackerExpection", status);
    }
}

}  // namespace

void AppsFlyerInstance::OnSingletonInit() {
    node().KeepAcrossScenes();
    // Taken at start, because CheckAfCallbackTime measures from this moment.
    SetAfAwakeTime();
}

void AppsFlyerInstance::SetAfAwakeTime() {
    m_AfAwakeTimeString = CustomExtensions::GetTimeStamp();
}

void AppsFlyerInstance::onConversionDataSuccess(std::string_view conversionData) {
    AppsFlyer::AFLog("didReceiveConversionData", conversionData);
    // Unreadable data becomes an empty map, so it ends in the same failure as data without
    // "af_status".
    const Value status = AppsFlyer::CallbackStringToDictionary(conversionData).value_or(ValueMap())["af_status"];
    if (status.isNull()) return AnnounceFetched(false);

    try {
        // Must come before the messages and the time check, since both may lead to reads of the
        // stored status.
        KeepFirstStatus(AttributionStatus::Normalize(status.ToText()));
        EventSystem::S().Send(SDKEventID::OnSDKConfSuccFetched);
        AnnounceFetched(true);
        CheckAfCallbackTime();
    } catch (const std::exception& error) {
        Log::e("AppsFlyerTrackerCallbacks:{0}", error.what());
        AnnounceFetched(false);
    }
}

void AppsFlyerInstance::CheckAfCallbackTime() {
    // The exchange lets only the first call in this object's life pass; the event below is also
    // limited to once per install.
    if (std::exchange(m_CheckedAfCallbackTime, true)) return;
    const std::int64_t seconds = CustomExtensions::GetSecFromTimestamps(m_AfAwakeTimeString);
    // After 4 seconds the label is "organic_4" or "nonOrganic_4". Any status other than "organic"
    // gets the second form.
    const std::string label = Format(AttributionStatus::IsOrganic() ? "organic_{0}" : "nonOrganic_{0}", seconds);
    DataAnalysisMgr::S().CustomEventLifeCircleSingle("c_appflyer_return_time", label);
}

void AppsFlyerInstance::onConversionDataFail(std::string_view error) {
    AppsFlyer::AFLog("didReceiveConversionDataWithError", error);
    // The stored status is left as it is, so an earlier answer still counts.
    AnnounceFetched(false);
}

void AppsFlyerInstance::onAppOpenAttribution(std::string_view attributionData) {
    AppsFlyer::AFLog("onAppOpenAttribution", attributionData);
    // Nothing acts on the data, but one that is no object tells of a fault at the sender.
    if (!AppsFlyer::CallbackStringToDictionary(attributionData)) {
        Log::w("onAppOpenAttribution Unreadable Data:{0}", attributionData);
    }
}

void AppsFlyerInstance::onAppOpenAttributionFailure(std::string_view error) {
    AppsFlyer::AFLog("onAppOpenAttributionFailure", error);
}

void AppsFlyerInstance::onOpenStoreLinkGenerated(std::string_view link) {
    UrlOpener::Open(link);
}

}  // namespace Torvik
