#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/time/date_time.h"

/// The stand-in for the phone's local notifications, which go to the journal.
namespace Platform::Notifications {

enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

struct Channel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    /// Local time.
    DateTime fireTime;
    std::optional<TimeSpan> repeatInterval;
    /// Empty for the default icon.
    std::string smallIcon;
};

void Initialize();
void RegisterChannel(const Channel& channel);
void Send(const Notification& notification, std::string_view channelId);

}  // namespace Platform::Notifications
