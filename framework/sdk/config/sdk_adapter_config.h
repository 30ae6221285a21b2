#pragma once

#include <string>
#include <string_view>

#include "framework/core/prelude.h"
#include "platform/base/values/fields.h"

namespace Torvik {

/// The settings of one outside SDK.
struct SDKAdapterConfig {
    virtual ~SDKAdapterConfig() = default;

    /// The full name of the class that serves the SDK.
    [[nodiscard]] virtual std::string_view adapterClassName() const { return {}; }
    virtual void Describe(Fields& fields) {
        fields("isEnable", isEnable)("isDebugMode", isDebugMode)("priority", priority);
    }

    bool isEnable = true;
    bool isDebugMode = false;
    int priority = 1;
};

struct ThinkingDataConfig final : SDKAdapterConfig {
    [[nodiscard]] std::string_view adapterClassName() const override { return "Torvik.ThinkingDataAdapter"; }
    void Describe(Fields& fields) override {
        SDKAdapterConfig::Describe(fields("appId", appId)("serverUrl", serverUrl));
    }

    std::string appId;
    std::string serverUrl = "https://localhost";
};

struct AppsflyerConfig final : SDKAdapterConfig {
    [[nodiscard]] std::string_view adapterClassName() const override { return "Torvik.AppsflyerDataAdapter"; }
    void Describe(Fields& fields) override { SDKAdapterConfig::Describe(fields("appKey", appKey)); }

    std::string appKey;
};

struct FacebookDataConfig final : SDKAdapterConfig {
    [[nodiscard]] std::string_view adapterClassName() const override { return "Torvik.FacebookDataAdapter"; }
};

struct TalkingDataConfig final : SDKAdapterConfig {
    [[nodiscard]] std::string_view adapterClassName() const override { return "Torvik.TalkingDataAdapter"; }
    void Describe(Fields& fields) override { SDKAdapterConfig::Describe(fields("appId", appId)); }

    std::string appId;
};

struct RangersConfig final : SDKAdapterConfig {
    [[nodiscard]] std::string_view adapterClassName() const override { return "Torvik.RangersAdapter"; }
    void Describe(Fields& fields) override { SDKAdapterConfig::Describe(fields("appId", appId)("channel", channel)); }

    std::string appId;
    std::string channel;
};

struct EmbedSDKConfig final : SDKAdapterConfig {
    [[nodiscard]] std::string_view adapterClassName() const override { return "Torvik.EmbedSDKAdapter"; }
    void Describe(Fields& fields) override {
        SDKAdapterConfig::Describe(fields("enableAF", enableAF)("afAppKey", afAppKey));
    }

    /// Whether the embedded SDK tells the attribution service who has logged in. If not, the analytics hub does.
    bool enableAF = true;
    std::string afAppKey;
};

/// No class has this name: Firebase gets only what FirebaseMgr sends it.
struct FirebaseDataConfig final : SDKAdapterConfig {
    [[nodiscard]] std::string_view adapterClassName() const override { return "Torvik.FirebaseDataAdapter"; }
};

struct TTEvtConfig final : SDKAdapterConfig {
    [[nodiscard]] std::string_view adapterClassName() const override { return "Torvik.TTEvtAdapter"; }
};

/// The settings of an ad network, which stays off without a key.
struct AdNetworkConfig : SDKAdapterConfig {
    void Describe(Fields& fields) override { SDKAdapterConfig::Describe(fields("sdk_key", sdk_key)); }

    std::string sdk_key;
};

struct ApplovinMaxConfig final : AdNetworkConfig {
    [[nodiscard]] std::string_view adapterClassName() const override { return "Torvik.ApplovinMaxAdsAdapter"; }
};

struct TradPlusConfig final : AdNetworkConfig {
    [[nodiscard]] std::string_view adapterClassName() const override { return "Torvik.TradPlusAdsAdapter"; }
};

}  // namespace Torvik
