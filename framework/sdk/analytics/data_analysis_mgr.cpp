/*
 * Distributes analytics calls to the adapters that the configuration enables. Init connects panel,
 * guide and focus reporting and posts the delayed start events; InitSupplement then creates the
 * adapters through SDKAdapterRegistry and keeps those that start. The event methods here wrap one
 * adapter call in a lambda and give it to FanOut, which walks m_Adapters. Nothing is queued, so an
 * event sent while that vector is empty reaches nobody.
 */
#include "framework/sdk/analytics/data_analysis_mgr.h"

#include "framework/core/event/event_system.h"
#include "framework/core/log/log.h"
#include "framework/core/time/timer.h"
#include "framework/guide/guide_analytics.h"
#include "framework/sdk/account/account_mgr.h"
#include "framework/sdk/analytics/data_analysis_define.h"
#include "framework/ui/manager/ui_mgr.h"

namespace Torvik {
namespace {

constexpr std::string_view kOpenUdid = "open_udid";
/// Long enough for the adapters to have been registered.
constexpr double kColdStartDelay = 15;
// Counted from InitSupplement, whereas kColdStartDelay is counted from Init.
constexpr double kRetentionDelay = 5;
constexpr double kAnalysisPeriod = 30;

}  // namespace

// ERunner::Run keeps an exception in one adapter from ending the loop. The loop holds iterators
// into m_Adapters, so a call must not register or clear adapters. Because the template is defined
// here, only code in this source file can instantiate it.
template <class Call>
void DataAnalysisMgr::FanOut(const Call& call, Audience audience) {
    for (const auto& adapter : m_Adapters) {
        if (audience == Audience::Everyone || adapter->Platform() != kAttributionPlatform) ERunner::Run(call, *adapter);
    }
}

void DataAnalysisMgr::Init() {
    UIMgr::S().setPanelEventLogger(this);
    // Guide events take the CustomEvent route and so pass the attribution adapter by.
    GuideAnalytics::S().customEvent = {this,
                                       [this](std::string_view id, std::string_view label) { CustomEvent(id, label); }};
    // The failure is known at once, but an event sent now would come before the adapters and be
    // lost, so its report waits like the cold start events.
    if (!ReadInstallDays()) {
        Timer::S().Post2Really({this, [this](int) { CustomEvent("s_parse_time_error"); }}, kColdStartDelay);
    }
    Timer::S().Post2Really({this, &DataAnalysisMgr::SendColdStartEvents}, kColdStartDelay);
    EventSystem::S().Register(EngineEventID::OnApplicationFocusChange, {this, &DataAnalysisMgr::OnFocusChanges});
    Log::i("Init[DataAnalysisMgr]");
}

void DataAnalysisMgr::InitSupplement() {
    InitSupportedAdapter(SDKConfig::S());
    // Set even if analytics is disabled or no adapter started: it marks that registration has run,
    // not that it succeeded.
    m_IsAdapterInited = true;
    m_AnalysisTimer = Timer::S().Post2Really({this, [](int) {}}, kAnalysisPeriod, Timer::kForever);
    Timer::S().Post2Really({this, [this](int) { CheckRetention(false); }}, kRetentionDelay);
}

void DataAnalysisMgr::InitSupportedAdapter(const SDKConfig& config) {
    // Cleared before the check, so that a disabled section leaves the hub empty and FanOut without
    // effect.
    m_Adapters.clear();
    const DataAnalysisConfig& section = config.dataAnalysisConfig;
    if (!section.isEnable) {
        Log::w("DataAnalysis System Is Not Enable.");
        return;
    }
    // Gives adapters an entry to find while they start, if SetCommonData has not yet supplied an
    // id. An id already present stays.
    if (!m_DicCommonData->Contains(kOpenUdid)) m_DicCommonData->Set(kOpenUdid, "not_set");

    // This order becomes that of m_Adapters and thus of each FanOut. A further record takes effect
    // only once it is listed here.
    const SDKAdapterConfig* const records[] = {
        &section.thinkingDataConfig, &section.appsflyerConfig, &section.facebookConfig, &section.talkingDataConfig,
        &section.rangersConfig,      &section.embedsdkConfig,  &section.firebaseConfig};
    for (const SDKAdapterConfig* record : records) {
        if (record->isEnable) RegisterAdapter(config, *record);
    }
}

void DataAnalysisMgr::RegisterAdapter(const SDKConfig& config, const SDKAdapterConfig& record) {
    const std::string_view className = record.adapterClassName();
    const std::shared_ptr<ISDKAdapter> created = SDKAdapterRegistry().Create(className);
    if (!created) {
        Log::w("Not Support DataAnalysis:{0}", className);
        return;
    }
    // ISDKAdapter is a virtual base, from which a static cast cannot go down. The dynamic cast
    // also yields null for a registered class that is no analytics adapter.
    auto adapter = std::dynamic_pointer_cast<IDataAnalysisAdapter>(created);
    if (!adapter) {
        Log::e("DataAnalysis Adapter Create Failed:{0}", className);
        return;
    }

    // Stays false if InitWithConfig throws, so an exception counts as a failed start and the
    // adapter is never added.
    bool started = false;
    ERunner::Run([&] { started = adapter->InitWithConfig(config, &record); });
    if (!started) {
        Log::w("Failed Register DataAnalysisAdapter:{0}", className);
        return;
    }
    m_Adapters.push_back(std::move(adapter));
    Log::i("Success Register DataAnalysisAdapter:{0}", className);
}

void DataAnalysisMgr::SetCommonData(std::shared_ptr<ValueMap> dic) {
    // A null argument becomes a fresh map, so m_DicCommonData can always be dereferenced.
    m_DicCommonData = dic ? std::move(dic) : std::make_shared<ValueMap>();
    if (!m_DicCommonData->Contains(kOpenUdid)) m_DicCommonData->Set(kOpenUdid, AccountMgr::S().GetOpenUdid());
    // Pushes the present contents only. After changing the shared map, a caller must call again
    // for adapters to be told.
    SetUserData(*m_DicCommonData);
}

void DataAnalysisMgr::CustomEvent(std::string_view eventID, const Value& label) {
    FanOut([&](auto& adapter) { adapter.CustomEvent(eventID, label); }, Audience::AllButAttribution);
}

void DataAnalysisMgr::CustomEventDicWithoutAppsflyer(std::string_view eventID, const TextMap& dic) {
    FanOut([&](auto& adapter) { adapter.CustomEventDic(eventID, &dic); }, Audience::AllButAttribution);
}

// Makes the same adapter call as CustomEvent; only the audience differs.
void DataAnalysisMgr::CustomEventWithAppsflyer(std::string_view eventID, const Value& label) {
    FanOut([&](auto& adapter) { adapter.CustomEvent(eventID, label); });
}

// An adapter that overrides just the ValueMap form still receives this event, through the
// interface's default, which turns a null map into an empty one.
void DataAnalysisMgr::CustomEventDic(std::string_view eventId, const TextMap* dic) {
    FanOut([&](auto& adapter) { adapter.CustomEventDic(eventId, dic); });
}

void DataAnalysisMgr::CustomEventDic(std::string_view eventId, const ValueMap* dic) {
    FanOut([&](auto& adapter) { adapter.CustomEventDic(eventId, dic); });
}

// The adapters share one map, so entries added by one are visible to those after it and to the
// caller.
void DataAnalysisMgr::CustomValueEvent(std::string_view eventID, float value, std::string_view label, TextMap* dic) {
    FanOut([&](auto& adapter) { adapter.CustomValueEvent(eventID, value, label, dic); });
}

void DataAnalysisMgr::CustomValueEvent(std::string_view eventID, float value, std::string_view label, ValueMap* dic) {
    FanOut([&](auto& adapter) { adapter.CustomValueEvent(eventID, value, label, dic); });
}

void DataAnalysisMgr::CustomEventDurationStart(std::string_view eventID) {
    FanOut([&](auto& adapter) { adapter.CustomEventDurationStart(eventID); });
}

void DataAnalysisMgr::CustomEventDuration(std::string_view eventID, std::int64_t duration) {
    FanOut([&](auto& adapter) { adapter.CustomEventDuration(eventID, duration); });
}

void DataAnalysisMgr::CustomEventMapValue(std::string_view key, std::string_view value) {
    FanOut([&](auto& adapter) { adapter.CustomEventMapValue(key, value); });
}

void DataAnalysisMgr::CustomEventMapSend(std::string_view eventID) {
    FanOut([&](auto& adapter) { adapter.CustomEventMapSend(eventID); });
}

void DataAnalysisMgr::LevelBegin(std::string_view levelID) {
    FanOut([&](auto& adapter) { adapter.LevelBegin(levelID); });
}

void DataAnalysisMgr::LevelComplate(std::string_view levelID) {
    FanOut([&](auto& adapter) { adapter.LevelComplate(levelID); });
}

void DataAnalysisMgr::LevelFailed(std::string_view levelID, std::string_view reason) {
    FanOut([&](auto& adapter) { adapter.LevelFailed(levelID, reason); });
}

void DataAnalysisMgr::Pay(double cash, double coin) {
    FanOut([&](auto& adapter) { adapter.Pay(cash, coin); });
}

void DataAnalysisMgr::SetUserData(const ValueMap& dic) {
    FanOut([&](auto& adapter) { adapter.SetUserData(dic); });
}

void DataAnalysisMgr::SetUserLevel(int level) {
    FanOut([&](auto& adapter) { adapter.SetUserLevel(level); });
}

void DataAnalysisMgr::CheckRemoteConfig() {
    FanOut([](auto& adapter) { adapter.CheckRemoteConfig(); });
}

// The hub does not select by class name; each adapter gets the name and has to compare it itself.
void DataAnalysisMgr::AddIgnoreEvent(std::string_view adapterClassName, std::span<const std::string> eventIDs) {
    FanOut([&](auto& adapter) { adapter.AddIgnoreEvent(adapterClassName, eventIDs); });
}

void DataAnalysisMgr::AddWhiteListEvent(std::string_view adapterClassName, std::span<const std::string> eventIDs) {
    FanOut([&](auto& adapter) { adapter.AddWhiteListEvent(adapterClassName, eventIDs); });
}

void DataAnalysisMgr::OnApplicationFocus() {
    FanOut([](auto& adapter) { adapter.OnApplicationFocus(); });
}

void DataAnalysisMgr::OnFocusChanges(int /*key*/, const Args& args) {
    // Losing focus reports nothing; only a return continues, first with the event and then with
    // the adapters' own focus handling.
    if (!args[0].As<bool>()) return;
    CustomEventWithAppsflyer("AppStart", "hotLa");
    OnApplicationFocus();
}

void DataAnalysisMgr::OnApplicationQuit() {
    if (isApplicationQuit()) return;
    CancelAnalysisTimer();
    FanOut([](auto& adapter) { adapter.OnApplicationQuit(); });
}

void DataAnalysisMgr::CancelAnalysisTimer() {
    // The id is reset before Cancel runs, so a second call does nothing. The initial -1 likewise
    // skips a timer that was never posted.
    if (m_AnalysisTimer > 0) Timer::S().Cancel(std::exchange(m_AnalysisTimer, -1));
}

void DataAnalysisMgr::OnDestroy() {
    const Ref<UIMgr> ui = UIMgr::Existing();
    // UIMgr holds the plain pointer given in Init, which would dangle after destruction. A logger
    // that has since replaced this one is left in place.
    if (ui && ui->panelEventLogger() == this) ui->setPanelEventLogger(nullptr);
}

void DataAnalysisMgr::LogPanelOpen(std::string_view name, PanelEventLogType eventType) {
    // The page view is sent whatever the eventType, and closing has no counterpart.
    VelmorEvt_PageView(name);
    LogPanel(std::string(name) + "_open", eventType);
}

void DataAnalysisMgr::LogPanelClose(std::string_view name, PanelEventLogType eventType) {
    LogPanel(std::string(name) + "_close", eventType);
}

void DataAnalysisMgr::LogPanel(const std::string& label, PanelEventLogType eventType) {
    using enum PanelEventLogType;
    // Here the label itself, such as "Shop_open", is the event's name; below it is the label of a
    // fixed event.
    if (eventType == LifeCircleSingle) CustomEventLifeCircleSingle(label);
    if (eventType == Single || eventType == Mix) CustomEventSingleton(DataAnalysisDefine::SINGLE_PANEL_EVENT, label);
    // Mix passes this test and the one above: the first "Shop_open" of a run sends both events,
    // later ones only this.
    if (eventType == Repeat || eventType == Mix) CustomEvent(DataAnalysisDefine::PANEL_EVENT, label);
}

int DataAnalysisMgr::GetPriorityScore() const {
    throw NotImplementedError("DataAnalysisMgr::GetPriorityScore");
}

bool DataAnalysisMgr::InitWithConfig(const SDKConfig&, const SDKAdapterConfig*) {
    throw NotImplementedError("DataAnalysisMgr::InitWithConfig");
}

}  // namespace Torvik
