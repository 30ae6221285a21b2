#include "framework/sdk/config/sdk_config.h"

#include "framework/core/log/log.h"
#include "framework/res/res_loader.h"
#include "platform/base/core/run_local.h"
#include "platform/base/values/json_fields.h"

namespace Torvik {
namespace {

struct WorkingCopy {
    std::unique_ptr<SDKConfig> instance;
};

}  // namespace

void DataAnalysisConfig::Describe(Fields& fields) {
    fields("isEnable", isEnable);
    fields("appsflyerConfig", appsflyerConfig);
    fields("facebookConfig", facebookConfig);
    fields("firebaseConfig", firebaseConfig);
    fields("talkingDataConfig", talkingDataConfig);
    fields("rangersConfig", rangersConfig);
    fields("embedsdkConfig", embedsdkConfig);
    fields("thinkingDataConfig", thinkingDataConfig);
}

void AdsConfig::Describe(Fields& fields) {
    fields("isEnable", isEnable)("isRemote", isRemote);
    fields("applovinMaxConfig", applovinMaxConfig)("tradPlusConfig", tradPlusConfig);
}

void FBConfig::Describe(Fields& fields) {
    fields("appLinkAndroid", appLinkAndroid)("appLinkiOS", appLinkiOS);
    fields("previewImageAndroid", previewImageAndroid)("previewImageiOS", previewImageiOS);
    fields("shareLink", shareLink);
}

void FirebaseConfig::Describe(Fields& fields) {
    fields("description", description)("remoteName", remoteName)("remoteInter", remoteInter);
}

Ref<SDKConfig> SDKConfig::TryS() {
    std::unique_ptr<SDKConfig>& instance = RunLocal<WorkingCopy>().instance;
    if (instance) return *instance;

    const Pooled<ResLoader> loader = ResLoader::Allocate("AppConfig");
    const AssetPtr<SDKConfig> asset = loader->LoadSync<SDKConfig>("Resources/Config/SDKConfig");
    if (!asset) {
        Log::e("Not Find SDK Config, Will Use Default App Config.");
        return nullptr;
    }
    instance = std::make_unique<SDKConfig>();
    FromJsonText(ToJsonText(*asset), *instance);
    return *instance;
}

void SDKConfig::InitSDKConfig() const {
    Log::i("Init[SDKConfig]");
}

void SDKConfig::Describe(Fields& fields) {
    fields("bundleIDIos", bundleIDIos);
    fields("bundleIDAndroid", bundleIDAndroid);
    fields("iosAppID", iosAppID);
    fields("channelID", channelID);
    fields("dataAnalysisConfig", dataAnalysisConfig);
    fields("adsConfig", adsConfig);
    fields("socialConfig", socialConfig);
    fields("accountConfig", accountConfig);
    fields("firebaseConfig", firebaseConfig);
}

}  // namespace Torvik
