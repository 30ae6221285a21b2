#include "platform/vendors/thinkingdata/thinkingdata.h"

#include "platform/base/core/run_local.h"
#include "platform/base/time/clock.h"
#include "platform/host/host.h"
#include "platform/host/stand_in.h"

namespace Platform::ThinkingAnalytics {
namespace {

constexpr StandIn kService("thinkingdata");

struct Pending {
    ValueMap userProperties;
    /// The real time at which each timed event began.
    ValueMap timers;
};

}  // namespace

void Start(std::string_view /*appId*/, std::string_view /*serverUrl*/) {
    kService.Record("Start");
}

void EnableAutoTrack(int events) {
    kService.Record("EnableAutoTrack", {{"events", events}});
}

std::string GetDeviceId() {
    return Host::deviceId();
}

std::string GetDistinctId() {
    return "visitor-" + Host::deviceId();
}

void Track(std::string_view eventName, const ValueMap& properties) {
    // Waiting user properties are recorded first, so the journal shows them ahead of the event
    // that follows them.
    Flush();
    ValueMap args = {{"event", eventName}, {"parameters", properties}};
    ValueMap& timers = RunLocal<Pending>().timers;
    // An event timed from 100.0 and tracked at 102.5 gets a duration of 2.5. Its timer is then
    // removed, so a second Track without a new TimeEvent has no "duration" at all.
    if (const Value* began = timers.Find(eventName)) {
        args.Set("duration", Clock::realTime() - began->As<double>());
        timers.Remove(eventName);
    }
    kService.Record("Track", args);
}

void TimeEvent(std::string_view eventName) {
    kService.Record("TimeEvent", {{"event", eventName}});
    RunLocal<Pending>().timers.Set(eventName, Clock::realTime());
}

void UserSetOnce(const ValueMap& properties) {
    kService.Record("UserSetOnce", properties);
}

void UserSet(const ValueMap& properties) {
    ValueMap& pending = RunLocal<Pending>().userProperties;
    // Merges key by key: a key set twice keeps its later value, and keys missing from this call
    // keep waiting.
    for (const auto& [key, value] : properties) pending[key] = value;
}

void Flush() {
    ValueMap& pending = RunLocal<Pending>().userProperties;
    if (pending.empty()) return;
    kService.Record("UserSet", pending);
    pending.Clear();
}

}  // namespace Platform::ThinkingAnalytics
