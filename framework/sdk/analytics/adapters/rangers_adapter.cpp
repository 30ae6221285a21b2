/*
 * Passes events to the client held by RangersClientMgr; CustomEvent wraps its label in a map and
 * continues in CustomEventDic. DoAdapterInit has to start that same client first, as it drops
 * events until then.
 */
#include "framework/sdk/analytics/adapters/rangers_adapter.h"

#include "framework/sdk/analytics/adapters/rangers_client.h"

namespace Torvik {

bool RangersAdapter::DoAdapterInit(const SDKConfig&, const SDKAdapterConfig* adapterConfig) {
    const auto record = RecordAs<RangersConfig>(adapterConfig);
    // Leaving here keeps the client unstarted, so later events go nowhere.
    if (record.appId.empty()) return false;
    RangersClientMgr::S().GetInstance().InitConf(record.appId, record.channel);
    return true;
}

void RangersAdapter::CustomEvent(std::string_view eventID, const Value& label) {
    // A null label becomes the pair "null"/"null", so the map is never empty.
    const ValueMap parameters = label.isNull() ? ValueMap{{"null", "null"}} : ValueMap{{"label", label}};
    CustomEventDic(eventID, &parameters);
}

void RangersAdapter::CustomEventDic(std::string_view eventId, const ValueMap* dic) {
    RangersClientMgr::S().GetInstance().SendEvent(eventId, dic);
}

}  // namespace Torvik
