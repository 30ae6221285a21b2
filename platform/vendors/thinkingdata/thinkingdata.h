#pragma once

#include <string>
#include <string_view>

#include "platform/base/values/value.h"

/// ThinkingData, and its stand-in under "thinkingdata" in the script. For the main thread.
namespace Platform::ThinkingAnalytics {

/// The mask of every event that the SDK can send by itself.
inline constexpr int kAllAutoTrackEvents = 51;

void Start(std::string_view appId, std::string_view serverUrl);
void EnableAutoTrack(int events);
std::string GetDeviceId();
std::string GetDistinctId();

void Track(std::string_view eventName, const ValueMap& properties = {});
/// The next Track of that event reports the seconds since this call.
void TimeEvent(std::string_view eventName);

void UserSetOnce(const ValueMap& properties);
/// Cheap enough for every frame: the latest values wait in memory for the next Track or Flush.
void UserSet(const ValueMap& properties);
void Flush();

}  // namespace Platform::ThinkingAnalytics
