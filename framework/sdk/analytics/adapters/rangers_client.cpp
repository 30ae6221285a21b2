/*
 * Bridges to AppLog behind the flag mInited, which InitConf sets. Event parameters are converted
 * to a narrow set of types on the way, and the A/B getters hand the caller's default on to AppLog
 * once it is running.
 */
#include "framework/sdk/analytics/adapters/rangers_client.h"

#include "platform/vendors/rangers/app_log.h"

namespace Torvik {
namespace {

// An int stays as it is, a float is widened to double, and anything else is sent as text: 3 stays
// 3, while 0.5f becomes the double 0.5.
Value ToParameter(const Value& value) {
    if (value.Is<int>()) return value;
    if (value.Is<float>()) return value.As<double>();
    return value.ToText();
}

}  // namespace

void RangersAndroidClient::InitConf(std::string_view appId, std::string_view channel) {
    AppLog::InitConfig config(appId, channel);
    config.setUriConfig(1).setPicker().setAbEnable(true).setEnablePlay(true).setAutoStart(true);
    AppLog::init(config);
    // Set last, so that the guarded methods cannot reach AppLog before init has returned.
    mInited = true;
}

void RangersAndroidClient::SetUserId(std::string_view uuid) {
    if (mInited) AppLog::setUserUniqueID(uuid);
}

void RangersAndroidClient::SendEvent(std::string_view label, const ValueMap* dictParams) {
    if (!mInited) return;
    // Only a missing map takes the overload without parameters; an empty map goes on and is sent
    // as an empty map.
    if (!dictParams) return AppLog::onEventV3(label);

    ValueMap parameters;
    for (const auto& [key, value] : *dictParams) parameters.Set(key, ToParameter(value));
    AppLog::onEventV3(label, parameters);
}

int RangersAndroidClient::GetABIntValue(std::string_view key, int defaultVal) {
    return mInited ? AppLog::getAbConfig(key, defaultVal) : defaultVal;
}

std::string RangersAndroidClient::GetABStringValue(std::string_view key, std::string defaultVal) {
    return mInited ? AppLog::getAbConfig(key, defaultVal) : defaultVal;
}

bool RangersAndroidClient::GetABBoolValue(std::string_view key, bool defaultVal) {
    return mInited ? AppLog::getAbConfig(key, defaultVal) : defaultVal;
}

std::optional<std::string> RangersAndroidClient::GetABVersion() {
    // No value means that the client has not been started, which differs from a version whose text
    // is empty.
    return mInited ? std::optional(AppLog::getAbSdkVersion()) : std::nullopt;
}

}  // namespace Torvik
