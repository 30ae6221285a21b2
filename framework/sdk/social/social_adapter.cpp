/*
 * Carries social calls to the platform. The Android adapter builds market links and hands texts
 * and pictures to the system's sharing, while the iOS adapter works with Game Center and drops
 * scores and achievements until the player is authenticated. SocialMgr makes the calls and does
 * the counting and reporting, so the adapters hold no record of shares.
 */
#include "framework/sdk/social/social_adapter.h"

#include "framework/core/log/log.h"
#include "framework/sdk/social/social_mgr.h"
#include "framework/table/td_social_adapter.h"
#include "platform/base/text/format.h"
#include "platform/host/host.h"
#include "platform/host/phone/game_center.h"
#include "platform/host/phone/sharing.h"
#include "platform/host/url_opener.h"

namespace Torvik {
namespace {

// The id goes into the link unescaped, so it must be a plain package name.
std::string MarketPage(std::string_view appId) {
    return Format("market://details?id={0}", appId);
}

// The link gets a line of its own. An empty message leaves the first line blank.
std::string WithLink(std::string_view msg, std::string_view url) {
    return Format("{0}\n{1}", msg, url);
}

}  // namespace

// There is no page to open, so the player is only marked as done with rating, which
// NeedShowRatePanel then respects.
void DefauleSocialAdapter::OpenMarketRatePage() {
    SocialMgr::S().RecordShowRatePanel();
}

void AndroidSocialAdapter::ShareTextWithURL(std::string_view title, std::string_view msg, std::string_view url) {
    Sharing::OpenShareSheet(title, title, WithLink(msg, url));
}

void AndroidSocialAdapter::ShareTextWithURLByPackage(std::string_view title, std::string_view msg, std::string_view url,
                                                     std::string_view package) {
    Sharing::ShareText(title, WithLink(msg, url), package);
}

void AndroidSocialAdapter::OpenMarketRatePage() {
    UrlOpener::Open(GetMarketDetailPageURL());
}

void AndroidSocialAdapter::OpenMarketDownloadPage(std::string_view identifyer) {
    UrlOpener::Open(MarketPage(identifyer));
}

void AndroidSocialAdapter::ShareImage(std::string_view title, std::string_view path) {
    Sharing::SharePicture(title, path);
}

void AndroidSocialAdapter::RecommandApp(std::string_view appId) {
    Sharing::OpenMarket(appId);
}

std::string AndroidSocialAdapter::GetMarketDetailPageURL() const {
    return MarketPage(Host::appIdentifier());
}

bool IOSSocialAdapter::DoAdapterInit(const SDKConfig&, const SDKAdapterConfig*) {
    if (!GameCenter::hasLocalPlayer()) return false;
    GameCenter::Authenticate({this, &IOSSocialAdapter::OnAuthenticatedEvent});
    // Covers a player who is signed in already; a later sign-in arrives through the event.
    m_GameCenterState = GameCenter::isAuthenticated();
    return true;
}

void IOSSocialAdapter::OnAuthenticatedEvent(bool result) {
    // Game Center is asked again instead of trusting `result`, so the flag follows the player's
    // present state.
    m_GameCenterState = GameCenter::isAuthenticated();
    Log::i("[GameCenter]OnAuthenticatedEvent:{0} Auth:{1}", result, m_GameCenterState);
}

void IOSSocialAdapter::ShowLeaderboardUI() {
    m_GameCenterState ? GameCenter::ShowLeaderboardUI() : Log::i("GameCenter Not Auth Now.");
}

// The key is the game's own, and the row's param1 is the id that Game Center knows. A missing row
// or an empty id is logged and the score is dropped; without a sign-in it is dropped silently.
void IOSSocialAdapter::ReportScore(std::string_view leaderboard, std::int64_t score) {
    if (!m_GameCenterState) return;
    if (leaderboard.empty()) return Log::e("Invalid Leaderboard.");
    const TDSocialAdapter* row = TDSocialAdapterTable::GetData(leaderboard);
    if (!row) return Log::w("Not Find Leaderboard Data:{0}", leaderboard);
    if (row->param1().empty()) return Log::w("Invalid GameCenter leaderboard Config");
    GameCenter::ReportScore(score, row->param1(),
                            [](bool result) { Log::i("[GameCenter]OnReportScoreEvent:{0}", result); });
}

void IOSSocialAdapter::ShowAchievmentsUI() {
    if (m_GameCenterState) GameCenter::ShowAchievementsUI();
}

// Unlike a leaderboard key, the id goes to Game Center as given, with no table in between.
void IOSSocialAdapter::ReportAchievementsUI(std::string_view achievementID, double progress) {
    if (!m_GameCenterState) return;
    GameCenter::ReportProgress(achievementID, progress,
                               [](bool result) { Log::i("[GameCenter]OnReportAchievementsEvent:{0}", result); });
}

std::string IOSSocialAdapter::GetMarketDetailPageURL() const {
    // The store page is found by the configured iosAppID, not by the application identifier as on
    // Android.
    return "itms-apps://apps.apple.com/app/id" + SDKConfig::S().iosAppID;
}

}  // namespace Torvik
