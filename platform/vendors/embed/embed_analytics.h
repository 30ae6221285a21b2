/*
 * Declares a stateless handle to an analytics SDK that may be absent. Callers obtain it from
 * getInstance, must check the optional, may chain the enable switches and finish the chain with
 * init, and then set properties and report events. The class itself enforces no such order.
 */
#pragma once

#include <optional>
#include <string_view>

#include "platform/base/values/value.h"

namespace Platform {

/// The analytics SDK that the host carries, and its stand-in under "embed" in the script.
class EmbedAnalytics {
public:
    /// Nothing on a host that lacks the SDK: "present" is false.
    static std::optional<EmbedAnalytics> getInstance();

    // The switches return the object itself, so they chain:
    // sdk->enableDebugMode(true).enableUmeng(false).init(). The reference is good for as long as
    // that object lives, so don't keep one taken from a temporary.
    EmbedAnalytics& enableDebugMode(bool enable) { return Enable("enableDebugMode", enable); }
    EmbedAnalytics& enableAppsFlyer(bool enable) { return Enable("enableAppsFlyer", enable); }
    EmbedAnalytics& enableUmeng(bool enable) { return Enable("enableUmeng", enable); }
    EmbedAnalytics& enableFacebook(bool enable) { return Enable("enableFacebook", enable); }
    EmbedAnalytics& enableFireBase(bool enable) { return Enable("enableFireBase", enable); }
    void init();

    /// The names have commas between them.
    void setWhitelist(std::string_view names);
    void setBlacklist(std::string_view names);
    void setUserProperty(std::string_view key, std::string_view value);
    void setUserAppId(std::string_view userAppId);
    void setEventProperty(std::string_view key, std::string_view value);
    void removeEventProperty(std::string_view key);

    void reportSignUpSuccess(std::string_view type);
    void reportSignUpFailed(std::string_view type, std::string_view description);
    void reportLogInSuccess(std::string_view type);
    void reportLogInFailed(std::string_view type, std::string_view description);
    void reportLogOutSuccess();
    void reportLogOutFailed(std::string_view description);
    void reportUserADReward(std::string_view itemId, std::string_view itemType, std::string_view description,
                            std::string_view value);
    void reportCustomEvent(std::string_view eventName, const std::optional<ValueMap>& eventValues);

private:
    // Private, so that outside code has to go through getInstance and its check for presence;
    // copying an existing object stays possible.
    EmbedAnalytics() = default;

    // Journals the switch under the name in `call` and returns *this. A new switch needs just a
    // one-line wrapper that passes its own name.
    EmbedAnalytics& Enable(std::string_view call, bool enable);
};

}  // namespace Platform
