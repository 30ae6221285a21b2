#pragma once

#include <string>

#include "framework/sdk/config/sdk_adapter_config.h"
#include "platform/engine/assets/asset.h"

namespace Torvik {

struct DataAnalysisConfig {
    void Describe(Fields& fields);

    bool isEnable = true;
    AppsflyerConfig appsflyerConfig;
    FacebookDataConfig facebookConfig;
    FirebaseDataConfig firebaseConfig;
    TalkingDataConfig talkingDataConfig;
    RangersConfig rangersConfig;
    EmbedSDKConfig embedsdkConfig;
    ThinkingDataConfig thinkingDataConfig;
};

struct AdsConfig {
    void Describe(Fields& fields);

    bool isEnable = true;
    /// Whether the table of ads may come from the remote store.
    bool isRemote = false;
    ApplovinMaxConfig applovinMaxConfig;
    TradPlusConfig tradPlusConfig;
};

struct FBConfig {
    void Describe(Fields& fields);

    std::string appLinkAndroid;
    std::string appLinkiOS;
    std::string previewImageAndroid;
    std::string previewImageiOS;
    std::string shareLink;
};

struct SocialConfig {
    void Describe(Fields& fields) { fields("isEnable", isEnable)("fbConfig", fbConfig); }

    bool isEnable = true;
    FBConfig fbConfig;
};

struct PayAccountConfig {
    void Describe(Fields& fields) { fields("isEnable", isEnable)("app_id", app_id); }

    bool isEnable = true;
    std::string app_id;
};

struct AccountConfig {
    void Describe(Fields& fields) { fields("isEnable", isEnable)("payConfig", payConfig); }

    bool isEnable = true;
    PayAccountConfig payConfig;
};

struct FirebaseConfig {
    void Describe(Fields& fields);

    /// What the A/B test is called in the reports.
    std::string description = "Ecpm_bonus_events";
    /// The remote key that gives a player's side of the A/B test.
    std::string remoteName = "Ecpm_bonus";
    /// The cool-downs of interstitials, until remote ones arrive.
    std::string remoteInter = "-1|22|-1|-1";
};

/// The configuration asset of all outside SDKs.
struct SDKConfig final : Asset {
    /// Throws NullReference where TryS gives null.
    static SDKConfig& S() { return *TryS(); }
    /// The working copy of the asset, made whenever none is held. Null, with an error, if there is no asset.
    static Ref<SDKConfig> TryS();

    void InitSDKConfig() const;
    [[nodiscard]] const std::string& bundleID() const { return bundleIDAndroid; }

    void Describe(Fields& fields) override;

    std::string bundleIDIos;
    std::string bundleIDAndroid;
    std::string iosAppID;
    std::string channelID;
    DataAnalysisConfig dataAnalysisConfig;
    AdsConfig adsConfig;
    SocialConfig socialConfig;
    AccountConfig accountConfig;
    FirebaseConfig firebaseConfig;
};

}  // namespace Torvik
