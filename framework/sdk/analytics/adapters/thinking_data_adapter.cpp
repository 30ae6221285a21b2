/*
 * Starts ThinkingData, leaves a behaviour in place that flushes it on pause and quit, and sends
 * events to it. Custom events meet in CustomEventDic, which lays their own properties over the
 * common data of DataAnalysisMgr. A timed event takes two calls with the same name:
 * CustomEventDurationStart starts the SDK's timer and CustomEventDuration tracks the event.
 */
#include "framework/sdk/analytics/adapters/thinking_data_adapter.h"

#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "platform/base/time/clock.h"
#include "platform/base/time/date_text.h"
#include "platform/vendors/appsflyer/appsflyer.h"
#include "platform/vendors/thinkingdata/thinkingdata.h"

namespace Torvik {
namespace {

/// Has the SDK send what it holds back, at the moments after which the program may not run again.
class ThinkingAnalyticsLifecycle final : public Behaviour {
public:
    void OnApplicationPause(bool paused) override {
        // The call also comes on resuming, with false, when there is no need to flush.
        if (paused) ThinkingAnalytics::Flush();
    }
    void OnApplicationQuit() override { ThinkingAnalytics::Flush(); }
};

}  // namespace

bool ThinkingDataAdapter::DoAdapterInit(const SDKConfig&, const SDKAdapterConfig* adapterConfig) {
    const auto record = RecordAs<ThinkingDataConfig>(adapterConfig);
    // Checked before the node is created, so without an app id neither the node nor a session
    // comes into being.
    if (record.appId.empty()) return false;

    Node& home = Node::Create("ThinkingAnalyticsAPI");
    home.Add<ThinkingAnalyticsLifecycle>();
    // Without this, opening a scene in place of the current one would destroy the node, and the
    // flushes would stop.
    home.KeepAcrossScenes();

    ThinkingAnalytics::Start(record.appId, record.serverUrl);
    ThinkingAnalytics::EnableAutoTrack(ThinkingAnalytics::kAllAutoTrackEvents);
    const std::string deviceId = ThinkingAnalytics::GetDeviceId();
    ThinkingAnalytics::Track("new_device", {{"#first_check_id", deviceId}});
    // Gives AppsFlyer the identifiers used here, so that the data of both services can be matched.
    // The entry ta_account_id carries the device id.
    AppsFlyer::setAdditionalData({{"ta_distinct_id", ThinkingAnalytics::GetDistinctId()}, {"ta_account_id", deviceId}});

    const std::string now = FormatDate(Clock::now());
    // UserSetOnce keeps the value of the first start, while UserSet overwrites its own at each
    // start. Both use one timestamp, so they agree on the first start.
    ThinkingAnalytics::UserSetOnce({{"first_game_start_time", now}});
    ThinkingAnalytics::UserSet({{"last_game_start_time", now}});
    return true;
}

void ThinkingDataAdapter::SetUserData(const ValueMap& dic) {
    ThinkingAnalytics::UserSet(dic);
}

void ThinkingDataAdapter::CustomEvent(std::string_view eventID, const Value& label) {
    // A null label is sent as the text "empty", so the property is present in each such event.
    const ValueMap properties = {{"label", label.isNull() ? Value("empty") : label}};
    CustomEventDic(eventID, &properties);
}

void ThinkingDataAdapter::CustomEventDic(std::string_view eventId, const ValueMap* dic) {
    // This is a copy, so the event's properties do not leak into the common data. Where a key is
    // in both, the event wins: a common level of 1 and an event level of 2 send 2.
    ValueMap properties = DataAnalysisMgr::S().dicCommonData();
    if (dic) {
        for (const auto& [key, value] : *dic) properties.Set(key, value);
    }
    ThinkingAnalytics::Track(eventId, properties);
}

void ThinkingDataAdapter::CustomEventDurationStart(std::string_view eventID) {
    ThinkingAnalytics::TimeEvent(eventID);
}

void ThinkingDataAdapter::CustomEventDuration(std::string_view eventID, std::int64_t /*duration*/) {
    // Goes to Track directly, so the common data is not added here.
    ThinkingAnalytics::Track(eventID);
}

}  // namespace Torvik
