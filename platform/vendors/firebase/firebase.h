#pragma once

#include <string>
#include <string_view>

#include "platform/base/core/delegate.h"
#include "platform/base/text/text_map.h"

/// Firebase, and its stand-in under "firebase" in the script. For the main thread.
namespace Platform::Firebase {

enum class DependencyStatus { Available, UnavailableOther };
EnumMembers MembersOf(DependencyStatus);

/// Answers on another thread.
void CheckAndFixDependenciesAsync(Delegate<void(DependencyStatus)> continuation);

namespace Analytics {

inline constexpr std::string_view EventLogin = "login";
inline constexpr std::string_view ParameterValue = "value";
inline constexpr std::string_view ParameterCurrency = "currency";

void LogEvent(std::string_view name, const ValueMap& parameters = {});

}  // namespace Analytics

/// A fetch brings the values under "remote" in the script. They count once they are activated, and from then on also
/// in later runs.
namespace RemoteConfig {

enum class LastFetchStatus { Success, Failure, Pending };
EnumMembers MembersOf(LastFetchStatus);

void SetDefaultsAsync(const TextMap& defaults);
/// Answers on the main thread.
void FetchAsync(double cacheExpirationSeconds, Action continuation);
void FetchAndActivateAsync();
LastFetchStatus lastFetchStatus();
/// The active value, else the default, else empty.
std::string GetValue(std::string_view key);

}  // namespace RemoteConfig

namespace Messaging {

/// Both are called on another thread: the first once, and the second for each sender in the setting "messagesFrom".
void Subscribe(Delegate<void(const std::string& token)> onToken, Delegate<void(const std::string& from)> onMessage);

}  // namespace Messaging
}  // namespace Platform::Firebase
