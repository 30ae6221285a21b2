#pragma once

#include <string_view>

#include "platform/base/values/value.h"

/// TalkingData, and its stand-in "talkingdata", which has no settings.
namespace Platform::TalkingData {

void SessionStarted(std::string_view appId, std::string_view channel);
void SetExceptionReportEnabled(bool enabled);

void TrackEvent(std::string_view eventId);
void TrackEventWithLabel(std::string_view eventId, std::string_view label);
/// `parameters` may be absent.
void TrackEventWithParameters(std::string_view eventId, std::string_view label, const ValueMap* parameters);

}  // namespace Platform::TalkingData
