#pragma once

#include <string>

#include "framework/core/prelude.h"
#include "platform/engine/assets/asset.h"

namespace Torvik {

/// The deployment's settings for uploads and for the remote configuration files.
struct CloudConfig final : Asset {
    /// Without the asset, every setting is empty.
    static CloudConfig& S();

    void Describe(Fields& fields) override;

    /// The bucket's web address, with a "/" at its end.
    std::string uploadEndpoint;
    std::string tokenPrefix;
    std::string publicKey;
    std::string privateKey;
    /// A host, which is reached over HTTPS, or an address that begins with "http://" or "https://".
    std::string remoteConfigServer;
};

}  // namespace Torvik
