#pragma once

#include <optional>

#include "framework/core/singleton/singleton.h"
#include "framework/sdk/embed/embed_sdk_client.h"

namespace Torvik {

/// The run's client of the embedded SDK. Before Init, which an offline run never reaches, a call is an error in the
/// log.
class EmbedSDKMgr final : public TSingleton<EmbedSDKMgr>, public EmbedSDK::Api::ForwardingClient {
public:
    void Init(const EmbedSDKConfig& config) override { m_Client.emplace().Init(config); }

private:
    IEmbedSDKClient& target() override;

    std::optional<EmbedSDK::Api::EmbedSDKClient> m_Client;
    EmbedSDK::Platforms::EmbedSDKDummyClient m_NoClient;
};

}  // namespace Torvik
