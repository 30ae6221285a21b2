#pragma once

#include <memory>
#include <optional>

#include "framework/core/singleton/singleton.h"
#include "framework/sdk/social/social_adapter.h"
#include "platform/base/values/value.h"

namespace Torvik {

/// Sharing, store pages, leaderboards, and the bookkeeping behind the rating prompt. A run without a network never
/// reaches Init: what needs the adapter then logs an error, counts and reports nothing, and gives an empty result.
class SocialMgr final : public TSingleton<SocialMgr>, public ISocialAdapter {
public:
    /// The play time at the last rating prompt; -1 once the player has gone to the store's page.
    static constexpr std::string_view RATE_RECORD_KEY = "record_rate_1202";
    /// The play time at the last loss of focus.
    static constexpr std::string_view APP_RUNTIME_RECORD_KEY = "record_runtime_12143";
    static constexpr std::string_view SHARE_TIME_RECORD_KEY = "share_key100";

    static constexpr std::string_view ANDROID_FACEBOOK_PACKAGE = "com.facebook.katana";
    static constexpr std::string_view ANDROID_INSTAGRAM_PACKAGE = "com.instagram.android";
    static constexpr std::string_view ANDROID_TWITTER_PACKAGE = "com.twitter.android";

    void Init();

    void ShowLeaderboardUI() override;
    void ReportScore(std::string_view leaderboard, std::int64_t score) override;
    void ShowAchievmentsUI() override;
    void ReportAchievementsUI(std::string_view achievementID, double progress) override;

    /// Both text shares are counted, and send OnShare2Social.
    void ShareTextWithURL(std::string_view title, std::string_view msg, std::string_view url) override;
    void ShareTextWithURLByPackage(std::string_view title, std::string_view msg, std::string_view url,
                                   std::string_view package) override;
    /// OnShareImageFinish follows after 5 seconds of real time.
    void ShareImage(std::string_view title, std::string_view path) override;
    [[nodiscard]] bool supportShare2Social() const override;
    [[nodiscard]] int GetShareTime() const;
    /// One of the texts "<prefix><language>_<n>" of TDSocialAdapterTable, or of "<prefix>_<n>" if the language has
    /// none.
    [[nodiscard]] std::optional<std::string> GetRandomLanguageConfig(std::string_view prefix) const;

    /// Also ends the rating prompts.
    void OpenMarketRatePage() override;
    void OpenMarketDownloadPage(std::string_view identifyer) override;
    void RecommandApp(std::string_view appId) override;
    [[nodiscard]] std::string GetMarketDetailPageURL() const override;

    void NotificationMessage(std::string_view title, std::string_view message, DateTime newDate) override;
    void CleanNotification() override;

    /// Seconds with the focus, over all runs. This run's count from Init.
    [[nodiscard]] float GetGameTotalPlayingTime() const;
    /// Whether the player has played for more than 20 minutes since the last prompt, and has not rated yet.
    [[nodiscard]] bool NeedShowRatePanel() const;
    /// Starts that wait again.
    void RecordOpenRatePanel() const;
    /// Ends the prompts.
    void RecordShowRatePanel() const;

    // The manager is no adapter of its own.
    [[nodiscard]] int GetPriorityScore() const override { throw NotImplementedError("GetPriorityScore"); }
    bool InitWithConfig(const SDKConfig&, const SDKAdapterConfig*) override {
        throw NotImplementedError("InitWithConfig");
    }

private:
    /// Logs the error if not.
    [[nodiscard]] bool HasAdapter() const;
    void OnTextShared() const;
    void OnApplicationFocusChange(int key, const Args& args);

    std::unique_ptr<ISocialAdapter> m_Adapter;
    std::int64_t m_StartRunningSecond = 0;
};

}  // namespace Torvik
