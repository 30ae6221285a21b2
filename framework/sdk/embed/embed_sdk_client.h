/*
 * Declares one set of analytics operations and the layers that carry a call to the platform. A
 * ForwardingClient asks its target() where to go for each call and passes the arguments on
 * unchanged; EmbedSDKClient answers with the client that the factory made for it. Because all
 * layers share the same interface, a caller needs no knowledge of the platform, and a further
 * layer can be added by deriving from ForwardingClient and supplying a target. Init should come
 * first, since the forwarding itself does not check for it.
 */
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/sdk/config/sdk_adapter_config.h"
#include "platform/base/text/text_map.h"

namespace EmbedSDK {
namespace Platforms {

/// One platform's way to the embedded analytics SDK. What a client does not override does nothing.
class IEmbedSDKClient {
public:
    // Virtual because clients are owned and destroyed through a unique_ptr to this interface.
    virtual ~IEmbedSDKClient() = default;

    // The bodies are empty rather than pure, so a client overrides just what its platform offers
    // and a new operation here does not break the existing clients.
    virtual void Init(const Torvik::EmbedSDKConfig& /*config*/) {}
    virtual void SetWhitelist(std::span<const std::string> /*evtNames*/) {}
    virtual void SetBlacklist(std::span<const std::string> /*evtNames*/) {}
    virtual void SetUserProperty(std::string_view /*key*/, std::string_view /*value*/) {}
    virtual void SetUserAppId(std::string_view /*userAppId*/) {}
    virtual void ReportSignUpSuccess(std::string_view /*type*/) {}
    virtual void ReportSignUpFailed(std::string_view /*type*/, std::string_view /*description*/) {}
    virtual void ReportLogInSuccess(std::string_view /*type*/) {}
    virtual void ReportLogInFailed(std::string_view /*type*/, std::string_view /*description*/) {}
    virtual void ReportLogOutSuccess(std::string_view /*context*/) {}
    virtual void ReportLogOutFailed(std::string_view /*description*/) {}
    virtual void ReportUserADReward(std::string_view /*itemId*/, std::string_view /*itemType*/,
                                    std::string_view /*description*/, std::string_view /*value*/) {}
    /// `eventValues` may be absent.
    virtual void ReportCustomEvent(std::string_view /*eventName*/, const Platform::TextMap* /*eventValues*/) {}
    virtual void SetEventProperty(std::string_view /*key*/, std::string_view /*value*/) {}
    virtual void RemoveEventProperty(std::string_view /*key*/) {}
};

// Overrides nothing, so it serves as a target that accepts a call and drops it.
class EmbedSDKDummyClient final : public IEmbedSDKClient {};

namespace ClientFactory {

/// The client of this platform.
std::unique_ptr<IEmbedSDKClient> GetEmbedSDKClient();

}  // namespace ClientFactory
}  // namespace Platforms

namespace Api {

/// Passes every operation on to another client.
class ForwardingClient : public Platforms::IEmbedSDKClient {
public:
    // Left open to overriding, unlike the operations below, so that a derived class can create its
    // target before it passes the config on.
    void Init(const Torvik::EmbedSDKConfig& config) override { target().Init(config); }
    void SetWhitelist(std::span<const std::string> evtNames) final { target().SetWhitelist(evtNames); }
    void SetBlacklist(std::span<const std::string> evtNames) final { target().SetBlacklist(evtNames); }
    void SetUserProperty(std::string_view key, std::string_view value) final { target().SetUserProperty(key, value); }
    void SetUserAppId(std::string_view userAppId) final { target().SetUserAppId(userAppId); }
    void ReportSignUpSuccess(std::string_view type) final { target().ReportSignUpSuccess(type); }
    void ReportSignUpFailed(std::string_view type, std::string_view description) final {
        target().ReportSignUpFailed(type, description);
    }
    void ReportLogInSuccess(std::string_view type) final { target().ReportLogInSuccess(type); }
    void ReportLogInFailed(std::string_view type, std::string_view description) final {
        target().ReportLogInFailed(type, description);
    }
    void ReportLogOutSuccess(std::string_view context) final { target().ReportLogOutSuccess(context); }
    void ReportLogOutFailed(std::string_view description) final { target().ReportLogOutFailed(description); }
    void ReportUserADReward(std::string_view itemId, std::string_view itemType, std::string_view description,
                            std::string_view value) final {
        target().ReportUserADReward(itemId, itemType, description, value);
    }
    // The pointer goes on as it came, so an absent map reaches the target as null.
    void ReportCustomEvent(std::string_view eventName, const Platform::TextMap* eventValues) final {
        target().ReportCustomEvent(eventName, eventValues);
    }
    void SetEventProperty(std::string_view key, std::string_view value) final { target().SetEventProperty(key, value); }
    void RemoveEventProperty(std::string_view key) final { target().RemoveEventProperty(key); }

private:
    // Asked anew for each call, so the target may change between calls. It returns a reference, so
    // an implementation must have some client to give even when it is not ready.
    virtual IEmbedSDKClient& target() = 0;
};

/// The embedded SDK, on whatever platform.
class EmbedSDKClient final : public ForwardingClient {
    // Dereferenced without a test, so the factory must not return null.
    IEmbedSDKClient& target() override { return *mClient; }

    // Created together with this object, before Init is called on it.
    std::unique_ptr<IEmbedSDKClient> mClient = Platforms::ClientFactory::GetEmbedSDKClient();
};

}  // namespace Api
}  // namespace EmbedSDK
