/*
 * Simulates analytics, remote configuration and messaging from a script. Remote configuration is
 * the part with state: RemoteState holds the defaults, the active values and the last fetch
 * status, and the active values are also written to the preferences. FetchAndActivateAsync
 * replaces the active values, and GetValue reads them ahead of the defaults. Dependency checks and
 * messaging answer on the service thread, remote configuration on the main thread.
 */
#include "platform/vendors/firebase/firebase.h"

#include "platform/base/core/run_local.h"
#include "platform/base/crypto.h"
#include "platform/base/values/value_json.h"
#include "platform/host/prefs.h"
#include "platform/host/stand_in.h"

namespace Platform::Firebase {
namespace {

constexpr StandIn kService("firebase");
/// The preference in which the active remote values outlast a run.
constexpr std::string_view kActiveValuesKey = "firebase_active_values";

// The active values are loaded when the state is created, so values from an earlier run apply
// before any fetch. A preference that holds no JSON object gives an empty map.
struct RemoteState {
    TextMap defaults;
    ValueMap active = ParseJsonObject(Prefs::GetString(kActiveValuesKey)).value_or(ValueMap());
    RemoteConfig::LastFetchStatus status = RemoteConfig::LastFetchStatus::Pending;
};

// Replaces the whole map instead of merging: a key gone from the script falls back to its default,
// and a script without "remote" clears all active values, in the preferences too.
void ActivateScriptedValues() {
    ValueMap& active = RunLocal<RemoteState>().active;
    active = kService.SettingValue("remote").TryAs<ValueMap>().value_or(ValueMap());
    Prefs::SetString(kActiveValuesKey, DumpValue(active));
}

}  // namespace

EnumMembers MembersOf(DependencyStatus) {
    using enum DependencyStatus;
    static constexpr EnumMember kMembers[] = {{Available, "Available"}, {UnavailableOther, "UnavailableOther"}};
    return kMembers;
}

void CheckAndFixDependenciesAsync(Delegate<void(DependencyStatus)> continuation) {
    kService.Record("CheckAndFixDependenciesAsync");
    kService.Answer("CheckAndFixDependenciesAsync", AnswerThread::Service, [continuation](bool succeeded) {
        continuation(succeeded ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
    });
}

void Analytics::LogEvent(std::string_view name, const ValueMap& parameters) {
    kService.Record("LogEvent", {{"event", name}, {"parameters", parameters}});
}

EnumMembers RemoteConfig::MembersOf(LastFetchStatus) {
    using enum LastFetchStatus;
    static constexpr EnumMember kMembers[] = {{Success, "Success"}, {Failure, "Failure"}, {Pending, "Pending"}};
    return kMembers;
}

void RemoteConfig::SetDefaultsAsync(const TextMap& defaults) {
    kService.Record("SetDefaultsAsync", {{"defaults", defaults.values()}});
    // A second call replaces the earlier defaults as a whole.
    RunLocal<RemoteState>().defaults = defaults;
}

// Changes the status alone; the active values stay as they were. The expiry time is journalled but
// does not hold the fetch back.
void RemoteConfig::FetchAsync(double cacheExpirationSeconds, Action continuation) {
    kService.Record("FetchAsync", {{"cacheExpiration", cacheExpirationSeconds}});
    kService.Answer("FetchAsync", AnswerThread::Main, [continuation](bool succeeded) {
        RunLocal<RemoteState>().status = succeeded ? LastFetchStatus::Success : LastFetchStatus::Failure;
        continuation();
    });
}

// Leaves lastFetchStatus as it was. A failure keeps the previous active values.
void RemoteConfig::FetchAndActivateAsync() {
    kService.Record("FetchAndActivateAsync");
    kService.Answer("FetchAndActivateAsync", AnswerThread::Main, [](bool succeeded) {
        if (succeeded) ActivateScriptedValues();
    });
}

RemoteConfig::LastFetchStatus RemoteConfig::lastFetchStatus() {
    return RunLocal<RemoteState>().status;
}

// With "speed" as 2 in the defaults and 3 among the active values, the result is "3"; without the
// active one it is "2". A key unknown to both gives an empty text, the same as a value that is
// itself empty.
std::string RemoteConfig::GetValue(std::string_view key) {
    const RemoteState& state = RunLocal<RemoteState>();
    const Value* value = state.active.Find(key);
    if (!value) value = state.defaults.values().Find(key);
    return value ? value->ToText() : "";
}

// Both callbacks run on the service thread, so they must not touch main-thread state directly. The
// token comes first, then one call per scripted sender, in order; a failure calls neither.
void Messaging::Subscribe(Delegate<void(const std::string&)> onToken, Delegate<void(const std::string&)> onMessage) {
    kService.Record("SubscribeToMessaging");
    kService.Answer("SubscribeToMessaging", AnswerThread::Service, [onToken, onMessage](bool succeeded) {
        if (!succeeded) return;
        // Sixteen random bytes make 32 hex digits, drawn anew for each subscription.
        onToken(Crypto::ToHex(Crypto::RandomBytes(16)));
        for (const std::string& from : kService.Setting<std::vector<std::string>>("messagesFrom")) onMessage(from);
    });
}

}  // namespace Platform::Firebase
