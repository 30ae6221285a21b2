/*
 * Carries the client interface over to the vendor's analytics object. The factory builds the one
 * client class defined here, which fetches that object once at construction and keeps it for its
 * lifetime. Each method tests it before the call, so where there is none, a call ends quietly with
 * no log and no error.
 */
#include "framework/sdk/embed/embed_sdk_client.h"

#include "platform/base/text/text.h"
#include "platform/vendors/embed/embed_analytics.h"

namespace EmbedSDK::Platforms {
namespace Android {
namespace {

using namespace Platform;

// Keeps a null dictionary apart from an empty one: null becomes nullopt, while an empty map is
// still passed on as a map without entries.
std::optional<ValueMap> DictToMap(const TextMap* dictionary) {
    return dictionary ? std::optional(dictionary->values()) : std::nullopt;
}

/// Does nothing on a host that lacks the SDK.
class EmbedSDKAndroidClient final : public IEmbedSDKClient {
public:
    // The chain ends with init(), so the debug mode and the service switches are set by the time
    // the SDK starts.
    void Init(const Torvik::EmbedSDKConfig& config) override {
        if (!m_Sdk) return;
        // The other services have adapters of their own.
        m_Sdk->enableDebugMode(config.isDebugMode)
            .enableAppsFlyer(false)
            .enableUmeng(false)
            .enableFacebook(false)
            .enableFireBase(false)
            .init();
    }

    void SetWhitelist(std::span<const std::string> evtNames) override {
        // The SDK takes the names as one text: "a" and "b" go over as "a,b". A name must therefore
        // hold no comma of its own.
        if (m_Sdk) m_Sdk->setWhitelist(Text::Join(evtNames, ","));
    }

    void SetBlacklist(std::span<const std::string> evtNames) override {
        if (m_Sdk) m_Sdk->setBlacklist(Text::Join(evtNames, ","));
    }

    void SetUserProperty(std::string_view key, std::string_view value) override {
        if (m_Sdk) m_Sdk->setUserProperty(key, value);
    }

    void SetUserAppId(std::string_view userAppId) override {
        if (m_Sdk) m_Sdk->setUserAppId(userAppId);
    }

    void ReportSignUpSuccess(std::string_view type) override {
        if (m_Sdk) m_Sdk->reportSignUpSuccess(type);
    }

    void ReportSignUpFailed(std::string_view type, std::string_view description) override {
        if (m_Sdk) m_Sdk->reportSignUpFailed(type, description);
    }

    void ReportLogInSuccess(std::string_view type) override {
        if (m_Sdk) m_Sdk->reportLogInSuccess(type);
    }

    void ReportLogInFailed(std::string_view type, std::string_view description) override {
        if (m_Sdk) m_Sdk->reportLogInFailed(type, description);
    }

    // The SDK's call has no parameter for the context, so it is dropped here.
    void ReportLogOutSuccess(std::string_view /*context*/) override {
        if (m_Sdk) m_Sdk->reportLogOutSuccess();
    }

    void ReportLogOutFailed(std::string_view description) override {
        if (m_Sdk) m_Sdk->reportLogOutFailed(description);
    }

    void ReportUserADReward(std::string_view itemId, std::string_view itemType, std::string_view description,
                            std::string_view value) override {
        if (m_Sdk) m_Sdk->reportUserADReward(itemId, itemType, description, value);
    }

    void ReportCustomEvent(std::string_view eventName, const TextMap* eventValues) override {
        if (m_Sdk) m_Sdk->reportCustomEvent(eventName, DictToMap(eventValues));
    }

    void SetEventProperty(std::string_view key, std::string_view value) override {
        if (m_Sdk) m_Sdk->setEventProperty(key, value);
    }

    void RemoveEventProperty(std::string_view key) override {
        if (m_Sdk) m_Sdk->removeEventProperty(key);
    }

private:
    // Must stay an optional that is tested before use: it is filled while the client is
    // constructed, before Init, and is not fetched again later.
    std::optional<EmbedAnalytics> m_Sdk = EmbedAnalytics::getInstance();
};

}  // namespace
}  // namespace Android

// The caller owns the client and gets a new one from each call. It is not started yet; Init does
// that.
std::unique_ptr<IEmbedSDKClient> ClientFactory::GetEmbedSDKClient() {
    return std::make_unique<Android::EmbedSDKAndroidClient>();
}

}  // namespace EmbedSDK::Platforms
