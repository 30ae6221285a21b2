#pragma once

#include <string>
#include <string_view>

#include "platform/base/values/value.h"

/// The Rangers application log, and its stand-in under "rangers" in the script. The A/B values are the object
/// "abConfig" there, and their version is "abVersion".
namespace Platform::AppLog {

/// The settings with which the log starts.
class InitConfig {
public:
    InitConfig(std::string_view appId, std::string_view channel);

    InitConfig& setUriConfig(int uriConfig) { return Set("uriConfig", uriConfig); }
    /// Attaches the tool with which events are picked on the screen.
    InitConfig& setPicker() { return Set("picker", true); }
    InitConfig& setAbEnable(bool enable) { return Set("abEnable", enable); }
    InitConfig& setEnablePlay(bool enable) { return Set("enablePlay", enable); }
    InitConfig& setAutoStart(bool autoStart) { return Set("autoStart", autoStart); }

    /// In the order in which they were made, without the app id.
    [[nodiscard]] const ValueMap& settings() const { return m_Settings; }

private:
    InitConfig& Set(std::string_view name, Value value);

    ValueMap m_Settings;
};

void init(const InitConfig& config);
void setUserUniqueID(std::string_view uuid);

void onEventV3(std::string_view event);
/// Each parameter is an int, a double or a string.
void onEventV3(std::string_view event, const ValueMap& parameters);

/// Null for a key without a value.
Value getAbConfig(std::string_view key);
std::string getAbSdkVersion();

/// The default also stands in for a value of another kind.
template <class T>
T getAbConfig(std::string_view key, T defaultValue) {
    return getAbConfig(key).TryAs<T>().value_or(std::move(defaultValue));
}

}  // namespace Platform::AppLog
