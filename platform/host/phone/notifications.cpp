#include "platform/host/phone/notifications.h"

#include "platform/base/time/date_text.h"
#include "platform/host/stand_in.h"

namespace Platform::Notifications {

void Initialize() {
    kHostService.Record("InitializeNotifications");
}

void RegisterChannel(const Channel& channel) {
    kHostService.Record("RegisterNotificationChannel", {{"id", channel.id},
                                                        {"name", channel.name},
                                                        {"description", channel.description},
                                                        {"importance", static_cast<int>(channel.importance)}});
}

void Send(const Notification& notification, std::string_view channelId) {
    ValueMap args{{"channel", channelId},
                  {"title", notification.title},
                  {"text", notification.text},
                  {"fireTime", FormatDate(notification.fireTime)}};
    if (notification.repeatInterval) args.Set("repeatSeconds", notification.repeatInterval->totalSeconds());
    if (!notification.smallIcon.empty()) args.Set("smallIcon", notification.smallIcon);
    kHostService.Record("SendNotification", args);
}

}  // namespace Platform::Notifications
