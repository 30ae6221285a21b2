#include "framework/sdk/cloud/cloud_config.h"

#include "platform/base/core/run_local.h"
#include "platform/engine/assets/resources.h"

namespace Torvik {

CloudConfig& CloudConfig::S() {
    AssetPtr<CloudConfig>& held = RunLocal<AssetPtr<CloudConfig>>();
    if (!held) held = Resources::Load<CloudConfig>("Config/CloudConfig");
    if (!held) held = std::make_shared<CloudConfig>();
    return *held;
}

void CloudConfig::Describe(Fields& fields) {
    fields("uploadEndpoint", uploadEndpoint)("tokenPrefix", tokenPrefix);
    fields("publicKey", publicKey)("privateKey", privateKey)("remoteConfigServer", remoteConfigServer);
}

}  // namespace Torvik
