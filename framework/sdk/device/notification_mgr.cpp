#include "framework/sdk/device/notification_mgr.h"

#include "framework/core/log/log.h"
#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/base/time/clock.h"
#include "platform/host/phone/notifications.h"

namespace Torvik {
namespace {

constexpr const char* kChannelId = "001_";

}  // namespace

void NotificationMgr::OnSingletonInit() {
    Log::i("NotificationMgr OnSingletonInit");
}

void NotificationMgr::OnApplicationPause(bool paused) {
    if (!paused) LogSink::Write(LogType::Info, "NotificationMgr pause back");
}

void NotificationMgr::Init() {
    Log::i("NotificationMgr init");
    Notifications::Initialize();
    Notifications::RegisterChannel({kChannelId, "GP", "Generic notifications", Notifications::Importance::High});
}

void NotificationMgr::SendNotification(std::string_view title, std::string_view message, int hour, bool isRepeatDay,
                                       int repeatInteralMinute) {
    const DateTime now = Clock::now();
    SendNotification(title, message, DateTime(now.year(), now.month(), now.day(), hour), isRepeatDay,
                     repeatInteralMinute);
}

void NotificationMgr::SendNotification(std::string_view title, std::string_view message, DateTime dateTime,
                                       bool isRepeatDay, int repeatMinute) {
    const DateTime fireTime = dateTime < Clock::now() ? dateTime.AddDays(1) : dateTime;
    SendNotification(title, message, fireTime, isRepeatDay, TimeSpan::FromMinutes(repeatMinute), {});
}

void NotificationMgr::SendNotification(TimeSpan delay, std::string_view title, std::string_view message, Color, bool,
                                       bool, bool, std::string_view, std::string_view) {
    SendNotification(title, message, Clock::now() + delay, false, TimeSpan(), {});
}

void NotificationMgr::SendRepeatingNotification(TimeSpan delay, TimeSpan timeout, std::string_view title,
                                                std::string_view message, Color, bool, bool, bool, std::string_view,
                                                std::string_view, std::string_view) {
    SendNotification(title, message, Clock::now() + delay, true, timeout, {});
}

void NotificationMgr::SendNotification(std::string_view title, std::string_view text, DateTime date, bool isrepeat,
                                       TimeSpan span, std::string_view smallIcon) {
    const std::optional<TimeSpan> interval = isrepeat ? std::optional(span) : std::nullopt;
    Notifications::Send({std::string(title), std::string(text), date, interval, std::string(smallIcon)}, kChannelId);
}

void NotificationMgr::OnAction(std::string_view) {
    DataAnalysisMgr::S().CustomEvent("Notification_Action");
    LogSink::Write(LogType::Info, "Notification OnAction");
}

}  // namespace Torvik
