#include "platform/vendors/rangers/app_log.h"

#include "platform/host/stand_in.h"

namespace Platform::AppLog {
namespace {

constexpr StandIn kService("rangers");

}  // namespace

InitConfig::InitConfig(std::string_view /*appId*/, std::string_view channel) : m_Settings{{"channel", channel}} {}

InitConfig& InitConfig::Set(std::string_view name, Value value) {
    m_Settings.Set(name, std::move(value));
    return *this;
}

void init(const InitConfig& config) {
    kService.Record("init", config.settings());
}

void setUserUniqueID(std::string_view uuid) {
    kService.Record("setUserUniqueID", {{"uuid", uuid}});
}

void onEventV3(std::string_view event) {
    kService.Record("onEventV3", {{"event", event}});
}

void onEventV3(std::string_view event, const ValueMap& parameters) {
    kService.Record("onEventV3", {{"event", event}, {"parameters", parameters}});
}

Value getAbConfig(std::string_view key) {
    kService.Record("getAbConfig", {{"name", key}});
    // An "abConfig" that is missing or not an object counts as an empty one, so a lookup gives
    // null instead of failing. The overload with a default comes through here too.
    return kService.SettingValue("abConfig").TryAs<ValueMap>().value_or(ValueMap())[key];
}

std::string getAbSdkVersion() {
    kService.Record("getAbSdkVersion");
    return kService.Setting<std::string>("abVersion");
}

}  // namespace Platform::AppLog
