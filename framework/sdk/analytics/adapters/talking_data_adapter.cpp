/*
 * Reports events to TalkingData through the call that fits what comes with them: nothing, a label
 * turned into text, or a map. The TextMap overload unwraps its values and continues in the
 * ValueMap overload.
 */
#include "framework/sdk/analytics/adapters/talking_data_adapter.h"

#include "platform/vendors/talkingdata/talkingdata.h"

namespace Torvik {

bool TalkingDataAdapter::DoAdapterInit(const SDKConfig&, const SDKAdapterConfig* adapterConfig) {
    TalkingData::SessionStarted(RecordAs<TalkingDataConfig>(adapterConfig).appId, "GP");
    TalkingData::SetExceptionReportEnabled(true);
    return true;
}

void TalkingDataAdapter::CustomEvent(std::string_view eventID, const Value& label) {
    if (label.isNull()) {
        TalkingData::TrackEvent(eventID);
    } else {
        TalkingData::TrackEventWithLabel(eventID, label.ToText());
    }
}

void TalkingDataAdapter::CustomEventDic(std::string_view eventId, const TextMap* dic) {
    // Checked here because the next statement dereferences the pointer; the ValueMap overload
    // hands a null pointer on to the SDK.
    if (!dic) throw std::invalid_argument("TalkingData needs the parameters of " + std::string(eventId));
    CustomEventDic(eventId, &dic->values());
}

void TalkingDataAdapter::CustomEventDic(std::string_view eventId, const ValueMap* dic) {
    // Events with parameters all carry the same fixed label, so they differ only by event id and
    // map.
    TalkingData::TrackEventWithParameters(eventId, "label", dic);
}

}  // namespace Torvik
