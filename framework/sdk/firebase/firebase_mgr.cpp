/*
 * Starts Firebase, fetches its remote configuration, forwards analytics events and reports the
 * player's A/B test group. Init checks the dependencies, OnDependenciesChecked sets up the
 * services and starts the fetch, and FetchComplete hands the values on. Separately,
 * OnSDKConfSuccFetched notes that attribution is ready. The two can finish in either order, so
 * both try CustomABTestEvent, which holds back until its conditions are met.
 */
#include "framework/sdk/firebase/firebase_mgr.h"

#include "framework/core/event/event_system.h"
#include "framework/core/log/log.h"
#include "framework/sdk/analytics/data_analysis_define.h"
#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "framework/sdk/attribution/attribution_status.h"
#include "framework/sdk/firebase/remote_values.h"
#include "framework/sdk/sdk_event_id.h"
#include "platform/base/core/main_thread.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/base/text/format.h"
#include "platform/host/prefs.h"

namespace Torvik {
namespace {

using Firebase::DependencyStatus;
using Firebase::RemoteConfig::LastFetchStatus;

ValueMap InDollars(double amount) {
    return {{std::string(Firebase::Analytics::ParameterValue), amount},
            {std::string(Firebase::Analytics::ParameterCurrency), "USD"}};
}

void InitCloudMsg() {
    // The log records that a token came, but not the token itself.
    Firebase::Messaging::Subscribe(
        [](const std::string& /*token*/) { Log::i("Received a registration token."); },
        [](const std::string& from) { Log::i("tolv Received a new message from: {0}", from); });
}

}  // namespace

void FirebaseMgr::Init() {
    m_Init = false;
    m_Adapter = std::make_unique<AndroidFirebaseAdapter>();
    EventSystem::S().Register(SDKEventID::OnSDKConfSuccFetched, {this, &FirebaseMgr::OnSDKConfSuccFetched});

    const Delegate<void(DependencyStatus)> continuation(this, &FirebaseMgr::OnDependenciesChecked);
    Firebase::CheckAndFixDependenciesAsync([continuation](DependencyStatus status) {
        // Moves the rest of the start-up to the main thread, whichever thread the check answers
        // on.
        MainThread::Post([continuation, status] { continuation(status); });
    });
}

void FirebaseMgr::OnDependenciesChecked(DependencyStatus status) {
    // Ending here leaves m_Init false, so LogEvent drops its events and no test group is reported.
    if (status != DependencyStatus::Available) {
        LogSink::Write(LogType::Error, Format("Could not resolve all Firebase dependencies: {0}", status));
        return;
    }
    Log::i("Firebase init");
    Firebase::Analytics::LogEvent(Firebase::Analytics::EventLogin);
    Firebase::RemoteConfig::SetDefaultsAsync(RemoteValues::Defaults(SDKConfig::S().firebaseConfig));
    FetchDataAsync();
    // The ads get their values here without waiting for the fetch, and once more in FetchComplete.
    RemoteValues::HandToAds();
    InitCloudMsg();
    // From here on LogEvent and CustomABTestEvent let events through.
    m_Init = true;
}

void FirebaseMgr::FetchDataAsync() {
    Log::i("[tolv] firebase Fetching data...");
    Firebase::RemoteConfig::FetchAsync(0, {this, &FirebaseMgr::FetchComplete});
}

void FirebaseMgr::FetchComplete() {
    // Set whatever the outcome, and enough for GetABTest to read the value. Reporting the group
    // needs m_RemoteSuccess, which a failed fetch does not set.
    m_RemoteFinish = true;
    const LastFetchStatus status = Firebase::RemoteConfig::lastFetchStatus();
    Log::i("remoteconfig {0}", status);
    if (status == LastFetchStatus::Failure) {
        Log::e("Firebase.RemoteConfig.LastFetchStatus.Failure");
    } else if (status == LastFetchStatus::Success) {
        Firebase::RemoteConfig::FetchAndActivateAsync();
        m_RemoteSuccess = true;
    }

    RemoteValues::HandToMilestones();
    RemoteValues::HandToAds();
    // Catches up on the report if attribution was ready before the fetch ended. In the other order
    // OnSDKConfSuccFetched makes it.
    if (m_AfSuccess) CustomABTestEvent();
    // Sent after a failed fetch too, so listeners are not left waiting.
    EventSystem::S().Send(SDKEventID::OnFirebaseRemoteFinish);
}

void FirebaseMgr::OnSDKConfSuccFetched() {
    m_AfSuccess = true;
    // Tells the host at once, however far the remote fetch has got.
    AfInitSuccessEvent();
    CustomABTestEvent();
}

void FirebaseMgr::CustomABTestEvent() {
    if (!m_Init || !m_RemoteSuccess || AttributionStatus::IsOrganic()) return;
    const FirebaseConfig& config = SDKConfig::S().firebaseConfig;
    // The mark in Prefs carries the test's name: "exp1" is stored as "ABTestexp1". Each test is
    // reported once, and a new remoteName is reported afresh.
    const std::string sentKey = "ABTest" + config.remoteName;
    if (Prefs::GetInt(sentKey) != 0) return;

    const TextMap segment = {{"description", config.description},
                             {"type", Firebase::RemoteConfig::GetValue(config.remoteName)}};
    DataAnalysisMgr::S().CustomEventDic("w_user_segment", segment);
    CustomEventWithStruct("w_user_segment", segment);
    // Marked only after both sends, so an exception in either leaves the report to be tried again.
    Prefs::SetInt(sentKey, 1);
}

bool FirebaseMgr::GetABTest() const {
    // False until a fetch has ended, and for every value other than exactly "b".
    return m_RemoteFinish && Firebase::RemoteConfig::GetValue(SDKConfig::S().firebaseConfig.remoteName) == "b";
}

void FirebaseMgr::LogEvent(std::string_view event, const ValueMap& parameters) const {
    // Events that come before the start-up is done are dropped, not queued.
    if (m_Init) Firebase::Analytics::LogEvent(event, parameters);
}

void FirebaseMgr::CustomEvent(std::string_view event, std::string_view key, const Value& value) {
    LogEvent(event, {{std::string(key), value}});
}

void FirebaseMgr::CustomEventWithTaichi25(std::string_view event, double ecpm) {
    LogEvent(event, InDollars(ecpm));
}

void FirebaseMgr::CustomEventWithTaichi30(float ecpm) {
    LogEvent(DataAnalysisDefine::Total_Ads_Revenue_001, InDollars(ecpm));
}

void FirebaseMgr::CustomEventWithTaichi30Revenue(float rev, std::string_view adnetwork, std::string_view adformat) {
    ValueMap parameters = InDollars(rev);
    parameters.Set("adNetwork", adnetwork);
    parameters.Set("adFormat", adformat);
    Firebase::Analytics::LogEvent("Ad_Impression_Revenue", parameters);
}

void FirebaseMgr::AfInitSuccessEvent() {
    // The adapter exists only from Init on; before that the call does nothing.
    if (m_Adapter) m_Adapter->AfInitSuccessEvent();
}

bool FirebaseMgr::InitWithConfig(const SDKConfig&, const SDKAdapterConfig*) {
    throw NotImplementedError("FirebaseMgr::InitWithConfig");
}

}  // namespace Torvik
