#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/sdk/sdk_adapter.h"
#include "platform/base/time/date_time.h"

namespace Torvik {

/// The social functions of one system. An adapter overrides what its system has, and the rest does nothing.
class ISocialAdapter : public virtual ISDKAdapter {
public:
    virtual void ShowLeaderboardUI() {}
    /// `leaderboard` is a key of TDSocialAdapterTable.
    virtual void ReportScore(std::string_view /*leaderboard*/, std::int64_t /*score*/) {}
    virtual void ShowAchievmentsUI() {}
    virtual void ReportAchievementsUI(std::string_view /*achievementID*/, double /*progress*/) {}

    virtual void ShareTextWithURL(std::string_view /*title*/, std::string_view /*msg*/, std::string_view /*url*/) {}
    virtual void ShareTextWithURLByPackage(std::string_view /*title*/, std::string_view /*msg*/,
                                           std::string_view /*url*/, std::string_view /*package*/) {}
    virtual void OpenMarketRatePage() {}
    virtual void OpenMarketDownloadPage(std::string_view /*identifyer*/) {}
    virtual void ShareImage(std::string_view /*title*/, std::string_view /*path*/) {}
    virtual void RecommandApp(std::string_view /*appId*/) {}
    /// The store's page of this application.
    [[nodiscard]] virtual std::string GetMarketDetailPageURL() const { return {}; }
    [[nodiscard]] virtual bool supportShare2Social() const { return false; }

    virtual void NotificationMessage(std::string_view /*title*/, std::string_view /*message*/, DateTime /*newDate*/) {}
    virtual void CleanNotification() {}
};

/// For a system without social functions. Asking it for a store page ends the rating prompts.
class DefauleSocialAdapter final : public AbstractSDKAdapter, public ISocialAdapter {
public:
    using AbstractSDKAdapter::InitWithConfig;
    bool InitWithConfig(const SDKConfig&) const { return true; }

    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(std::string_view /*identifyer*/) override { OpenMarketRatePage(); }
};

class AndroidSocialAdapter final : public AbstractSDKAdapter, public ISocialAdapter {
public:
    void ShareTextWithURL(std::string_view title, std::string_view msg, std::string_view url) override;
    void ShareTextWithURLByPackage(std::string_view title, std::string_view msg, std::string_view url,
                                   std::string_view package) override;
    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(std::string_view identifyer) override;
    void ShareImage(std::string_view title, std::string_view path) override;
    void RecommandApp(std::string_view appId) override;
    [[nodiscard]] std::string GetMarketDetailPageURL() const override;
    [[nodiscard]] bool supportShare2Social() const override { return true; }
};

/// Leaderboards and achievements work once the player is signed in to Game Center.
class IOSSocialAdapter final : public Object, public AbstractSDKAdapter, public ISocialAdapter {
public:
    void ShowLeaderboardUI() override;
    void ReportScore(std::string_view leaderboard, std::int64_t score) override;
    void ShowAchievmentsUI() override;
    void ReportAchievementsUI(std::string_view achievementID, double progress) override;
    [[nodiscard]] std::string GetMarketDetailPageURL() const override;
    [[nodiscard]] bool supportShare2Social() const override { return true; }

private:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;
    void OnAuthenticatedEvent(bool result);

    bool m_GameCenterState = false;
};

}  // namespace Torvik
