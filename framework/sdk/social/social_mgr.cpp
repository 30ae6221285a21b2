/*
 * Forwards social calls to the adapter that Init creates, and adds the bookkeeping: text shares
 * are counted and announced, and shares are reported to analytics. It also keeps the total playing
 * time, as a stored sum plus the stretch now running, and decides from it when a rating prompt is
 * due. RATE_RECORD_KEY holds the playing time at the last prompt, or -1 once no more are wanted.
 * Adapter calls before Init log an error and do nothing.
 */
#include "framework/sdk/social/social_mgr.h"

#include "framework/core/event/event_system.h"
#include "framework/core/log/log.h"
#include "framework/core/time/timer.h"
#include "framework/core/util/helper.h"
#include "framework/core/util/random_helper.h"
#include "framework/i18n/i18_mgr.h"
#include "framework/sdk/analytics/data_analysis_define.h"
#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "framework/sdk/sdk_event_id.h"
#include "framework/table/td_social_adapter.h"
#include "platform/base/text/format.h"
#include "platform/host/prefs.h"

namespace Torvik {
namespace {

// Counted in playing time, so time away from the game does not bring a prompt nearer.
constexpr float kSecondsBetweenPrompts = 1200;
constexpr double kImageShareSeconds = 5;

void SaveSeconds(std::string_view key, float value) {
    Prefs::SetFloat(key, value);
    Prefs::Save();
}

}  // namespace

void SocialMgr::Init() {
    m_Adapter = std::make_unique<AndroidSocialAdapter>();
    m_Adapter->InitWithConfig(SDKConfig::S(), nullptr);
    // The running stretch starts here. GetGameTotalPlayingTime adds it only when there is an
    // adapter.
    m_StartRunningSecond = Helper::GetCurrentTimeSecond();
    EventSystem::S().Register(EngineEventID::OnApplicationFocusChange, {this, &SocialMgr::OnApplicationFocusChange});
    Log::i("Init[SocialMgr]");
}

bool SocialMgr::HasAdapter() const {
    if (!m_Adapter) Log::e("SocialMgr is used before Init.");
    return m_Adapter != nullptr;
}

void SocialMgr::ShowLeaderboardUI() {
    if (HasAdapter()) m_Adapter->ShowLeaderboardUI();
}

void SocialMgr::ReportScore(std::string_view leaderboard, std::int64_t score) {
    if (HasAdapter()) m_Adapter->ReportScore(leaderboard, score);
}

void SocialMgr::ShowAchievmentsUI() {
    if (HasAdapter()) m_Adapter->ShowAchievmentsUI();
}

void SocialMgr::ReportAchievementsUI(std::string_view achievementID, double progress) {
    if (HasAdapter()) m_Adapter->ReportAchievementsUI(achievementID, progress);
}

void SocialMgr::ShareTextWithURL(std::string_view title, std::string_view msg, std::string_view url) {
    if (!HasAdapter()) return;
    m_Adapter->ShareTextWithURL(title, msg, url);
    OnTextShared();
}

void SocialMgr::ShareTextWithURLByPackage(std::string_view title, std::string_view msg, std::string_view url,
                                          std::string_view package) {
    if (!HasAdapter()) return;
    m_Adapter->ShareTextWithURLByPackage(title, msg, url, package);
    OnTextShared();
}

// Runs as soon as the text is handed over. The adapter reports no outcome, so a share that the
// player then cancels is counted too.
void SocialMgr::OnTextShared() const {
    Prefs::SetInt(SHARE_TIME_RECORD_KEY, GetShareTime() + 1);
    EventSystem::S().Send(EngineEventID::OnShare2Social);
    DataAnalysisMgr::S().CustomEventWithAppsflyer(DataAnalysisDefine::SHARE_POSTCARD);
}

void SocialMgr::ShareImage(std::string_view title, std::string_view path) {
    if (!HasAdapter()) return;
    m_Adapter->ShareImage(title, path);
    // No outcome comes back, so the finish is announced after five seconds whatever the player
    // did. A picture does not raise the share count.
    Timer::S().Post2Really([](int) { EventSystem::S().Send(SDKEventID::OnShareImageFinish); }, kImageShareSeconds);
    DataAnalysisMgr::S().CustomEventWithAppsflyer(DataAnalysisDefine::SHARE_POSTCARD);
}

bool SocialMgr::supportShare2Social() const {
    return HasAdapter() && m_Adapter->supportShare2Social();
}

int SocialMgr::GetShareTime() const {
    return Prefs::GetInt(SHARE_TIME_RECORD_KEY);
}

std::optional<std::string> SocialMgr::GetRandomLanguageConfig(std::string_view prefix) const {
    // The current language comes first, then the bare prefix. With "Tip" and a language prefix
    // "_en", the row Tip_en_Count is looked up; if it holds 3, a variant is drawn from Range(0,
    // 3), and 1 gives the text of Tip_en_1. Without that row, Tip_Count is tried.
    for (const std::string& base : {std::string(prefix) + I18Mgr::S().langugePrefix(), std::string(prefix)}) {
        const TDSocialAdapter* count = TDSocialAdapterTable::GetData(base + "_Count");
        if (!count) continue;
        // A negative count becomes 0, so the range cannot run backwards.
        const int variant = RandomHelper::Range(0, std::max(Helper::String2Int(count->param1()), 0));
        if (const TDSocialAdapter* text = TDSocialAdapterTable::GetData(Format("{0}_{1}", base, variant)))
            return text->param1();
        Log::e("Invalid Count Config For RandomLanguageConfig:{0}", prefix);
        // A count without its text is an error in the table, so the search ends here and does not
        // fall back to the bare prefix.
        return std::nullopt;
    }
    Log::e("Not Find RandomLanguageConfig:{0}", prefix);
    return std::nullopt;
}

void SocialMgr::OpenMarketRatePage() {
    if (!HasAdapter()) return;
    m_Adapter->OpenMarketRatePage();
    // Ends the prompts as soon as the page is requested, whether or not a rating follows.
    RecordShowRatePanel();
}

void SocialMgr::OpenMarketDownloadPage(std::string_view identifyer) {
    if (!HasAdapter()) return;
    m_Adapter->OpenMarketDownloadPage(identifyer);
    DataAnalysisMgr::S().CustomEventWithAppsflyer(DataAnalysisDefine::CROSS_EXT, identifyer);
}

void SocialMgr::RecommandApp(std::string_view appId) {
    if (HasAdapter()) m_Adapter->RecommandApp(appId);
}

std::string SocialMgr::GetMarketDetailPageURL() const {
    return HasAdapter() ? m_Adapter->GetMarketDetailPageURL() : std::string();
}

void SocialMgr::NotificationMessage(std::string_view title, std::string_view message, DateTime newDate) {
    if (HasAdapter()) m_Adapter->NotificationMessage(title, message, newDate);
}

void SocialMgr::CleanNotification() {
    if (HasAdapter()) m_Adapter->CleanNotification();
}

float SocialMgr::GetGameTotalPlayingTime() const {
    // The start second is set in Init together with the adapter, so before that there is no
    // stretch to add.
    const std::int64_t stretch = m_Adapter ? Helper::GetCurrentTimeSecond() - m_StartRunningSecond : 0;
    return Prefs::GetFloat(APP_RUNTIME_RECORD_KEY) + static_cast<float>(stretch);
}

bool SocialMgr::NeedShowRatePanel() const {
    // The default of 1 stands for a player who was never asked, so the first prompt needs more
    // than 1201 seconds of play. After a prompt at 1500, the next is due past 2700.
    const float lastPrompt = Prefs::GetFloat(RATE_RECORD_KEY, 1);
    return lastPrompt >= 0 && GetGameTotalPlayingTime() - lastPrompt > kSecondsBetweenPrompts;
}

void SocialMgr::RecordOpenRatePanel() const {
    SaveSeconds(RATE_RECORD_KEY, GetGameTotalPlayingTime());
}

void SocialMgr::RecordShowRatePanel() const {
    // Readers test only the sign. RecordOpenRatePanel would overwrite this mark, so its caller
    // must check for it first.
    SaveSeconds(RATE_RECORD_KEY, -1);
    DataAnalysisMgr::S().CustomEvent(DataAnalysisDefine::OPEN_MARKET);
}

// Losing focus stores the total, and moving the start keeps that stretch from being added twice.
// With 300 stored and a start at 1000, losing focus at 1060 stores 360. Regaining it at 1500 only
// moves the start, so the 440 seconds away are left out.
void SocialMgr::OnApplicationFocusChange(int, const Args& args) {
    if (!args[0].As<bool>()) SaveSeconds(APP_RUNTIME_RECORD_KEY, GetGameTotalPlayingTime());
    m_StartRunningSecond = Helper::GetCurrentTimeSecond();
}

}  // namespace Torvik
