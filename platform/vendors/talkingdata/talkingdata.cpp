#include "platform/vendors/talkingdata/talkingdata.h"

#include "platform/host/stand_in.h"

namespace Platform::TalkingData {
namespace {

constexpr StandIn kService("talkingdata");

}  // namespace

// The app id is dropped, so the record shows the channel alone.
void SessionStarted(std::string_view /*appId*/, std::string_view channel) {
    kService.Record("SessionStarted", {{"channel", channel}});
}

void SetExceptionReportEnabled(bool enabled) {
    kService.Record("SetExceptionReportEnabled", {{"enabled", enabled}});
}

void TrackEvent(std::string_view eventId) {
    kService.Record("TrackEvent", {{"event", eventId}});
}

void TrackEventWithLabel(std::string_view eventId, std::string_view label) {
    kService.Record("TrackEventWithLabel", {{"event", eventId}, {"label", label}});
}

void TrackEventWithParameters(std::string_view eventId, std::string_view label, const ValueMap* parameters) {
    // Null parameters are recorded as an empty Value, so the "parameters" key is there either way.
    kService.Record("TrackEventWithParameters",
                    {{"event", eventId}, {"label", label}, {"parameters", parameters ? Value(*parameters) : Value()}});
}

}  // namespace Platform::TalkingData
