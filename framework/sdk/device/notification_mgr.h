#pragma once

#include <string_view>

#include "framework/core/singleton/mono_singleton.h"
#include "platform/base/maths/maths.h"
#include "platform/base/time/date_time.h"

namespace Torvik {

/// Schedules local notifications. Times are local.
class NotificationMgr final : public TMonoSingleton<NotificationMgr> {
public:
    static constexpr std::string_view kSingletonName = "NotificationMgr";

    void OnSingletonInit() override;
    void OnApplicationPause(bool paused) override;

    /// Registers the one channel.
    void Init();

    /// At the next full `hour`, 0 to 23.
    void SendNotification(std::string_view title, std::string_view message, int hour, bool isRepeatDay,
                          int repeatInteralMinute);
    /// A time that has passed is moved on by one day.
    void SendNotification(std::string_view title, std::string_view message, DateTime dateTime, bool isRepeatDay,
                          int repeatMinute);

    // The channel decides how a notification looks and sounds, so these two ignore all that follows the message.
    void SendNotification(TimeSpan delay, std::string_view title, std::string_view message, Color bgColor = {},
                          bool sound = true, bool vibrate = true, bool lights = true, std::string_view bigIcon = {},
                          std::string_view soundName = {});
    void SendRepeatingNotification(TimeSpan delay, TimeSpan timeout, std::string_view title, std::string_view message,
                                   Color bgColor = {}, bool sound = true, bool vibrate = true, bool lights = true,
                                   std::string_view bigIcon = {}, std::string_view soundName = {},
                                   std::string_view channel = {});

    /// An empty `smallIcon` leaves the default one.
    void SendNotification(std::string_view title, std::string_view text, DateTime date, bool isrepeat, TimeSpan span,
                          std::string_view smallIcon);

    void CleanNotification() const {}
    void OnAction(std::string_view identifier);
};

}  // namespace Torvik
