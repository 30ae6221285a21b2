#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton/mono_singleton.h"
#include "framework/sdk/analytics/data_analysis_adapter.h"
#include "framework/sdk/analytics/velmor_evt_define.h"
#include "framework/ui/manager/panel_event_logger.h"

namespace Torvik {

/// The analytics hub: passes each call on to the adapters, in the order of their registration. An adapter that throws
/// is logged and the others still get the call. Until InitSupplement there are none and events are lost, also those
/// that are sent only once. For the main thread.
class DataAnalysisMgr final : public TMonoSingleton<DataAnalysisMgr>,
                              public IDataAnalysisAdapter,
                              public IPanelEventLogger {
public:
    static constexpr std::string_view kSingletonPath = "[SDK]/DataAnalysisMgr";

    /// Works out the install day, and from here on reports starts and panels.
    void Init();
    /// Registers the adapters.
    void InitSupplement();
    [[nodiscard]] bool isAdapterInited() const { return m_IsAdapterInited; }

    /// Shares the map, adds "open_udid" to it if that is missing, and hands it to the adapters as the user's data.
    /// A caller that refreshes the data often keeps one map for it.
    void SetCommonData(std::shared_ptr<ValueMap> dic);
    [[nodiscard]] const ValueMap& dicCommonData() const { return *m_DicCommonData; }

    // To every adapter but that of the attribution service.
    void CustomEvent(std::string_view eventID, const Value& label = {}) override;
    void CustomEventDicWithoutAppsflyer(std::string_view eventID, const TextMap& dic);
    /// Indexes run from 1 to 11, and 3 is taken by the back end.
    void CustomEvent_KeyBehavior(int keyIndex, const Value& label = {});

    // To every adapter.
    void CustomEventWithAppsflyer(std::string_view eventID, const Value& label = {});
    void CustomEventDic(std::string_view eventId, const TextMap& dic) { CustomEventDic(eventId, &dic); }
    void CustomEventDic(std::string_view eventId, const ValueMap& dic) { CustomEventDic(eventId, &dic); }
    void CustomEventDic(std::string_view eventId, const TextMap* dic) override;
    void CustomEventDic(std::string_view eventId, const ValueMap* dic) override;
    void CustomValueEvent(std::string_view eventID, float value, std::string_view label = {},
                          TextMap* dic = nullptr) override;
    void CustomValueEvent(std::string_view eventID, float value, std::string_view label, ValueMap* dic) override;
    void CustomEventDurationStart(std::string_view eventID) override;
    void CustomEventDuration(std::string_view eventID, std::int64_t duration) override;
    void CustomEventMapValue(std::string_view key, std::string_view value) override;
    void CustomEventMapSend(std::string_view eventID) override;
    void LevelBegin(std::string_view levelID) override;
    void LevelComplate(std::string_view levelID) override;
    void LevelFailed(std::string_view levelID, std::string_view reason) override;
    void Pay(double cash, double coin) override;
    /// For a row of the purchase table, which lies above this layer.
    template <class PurchaseRow>
    void Pay(const PurchaseRow& row) {
        Pay(row.price(), row.itemNum());
    }
    void SetUserData(const ValueMap& dic) override;
    void SetUserLevel(int level) override;
    void CheckRemoteConfig() override;
    void AddIgnoreEvent(std::string_view adapterClassName, std::span<const std::string> eventIDs) override;
    void AddWhiteListEvent(std::string_view adapterClassName, std::span<const std::string> eventIDs) override;
    void OnApplicationFocus() override;
    void OnApplicationQuit() override;

    // Counted events, to every adapter. An empty label is none.
    /// Once in a run for each label.
    void CustomEventSingleton(std::string_view eventID, std::string_view label = {});
    /// Once in an install, whatever the label.
    void CustomEventLifeCircleSingle(std::string_view eventID, std::string_view label = {});
    void CustomEventDicLifeCircleSingle(std::string_view eventID, const TextMap& dic);
    /// With the install day after the label; `max` stops the day at 30.
    void CustomEventWithDate(std::string_view eventID, std::string_view label = {}, bool max = false);
    /// As CustomEventWithDate, once in an install day for each label.
    void CustomEventDailySingle(std::string_view eventID, std::string_view label = {}, bool max = false);
    void CustomEventDailySingleDic(std::string_view eventID, const TextMap& dic);

    /// Reports a player who is back on the day after the first check, by universal time.
    void CheckRetention(bool isPauseCheck);
    /// Reports the minutes of play that are milestones, each once in an install.
    void OnAnalysisTimeTickForEvent(int minutes);

    void LogPanelOpen(std::string_view name, PanelEventLogType eventType) override;
    void LogPanelClose(std::string_view name, PanelEventLogType eventType) override;

    // Our own event scheme.
    void VelmorEvt_Guide(int guideId, std::string_view type);
    void VelmorEvt_CheckIn(int day, std::string_view scene);
    void VelmorEvt_SignUp(std::string_view type, CommonResultType result, std::string_view description);
    void VelmorEvt_CoinAquired(std::string_view type, double value, std::string_view source);
    void VelmorEvt_CoinUsed(std::string_view type, double value);
    void VelmorEvt_LevelUp(int value, std::string_view source);
    void VelmorEvt_ToolAcquire(std::string_view type, std::string_view value, std::string_view source);
    void VelmorEvt_ToolUpdate(std::string_view type, std::string_view value);
    void VelmorEvt_ToolUse(std::string_view type, std::string_view value);
    void VelmorEvt_ToolSold(std::string_view type, std::string_view value);
    void VelmorEvt_FinishGameMatch();
    void VelmorEvt_StartPlay(std::string_view stageId);
    void VelmorEvt_EndPlay(std::string_view stageId, VelmorEvtDefine::GameResultType result, int time);
    void VelmorEvt_Task(int taskId, VelmorEvtDefine::GameResultType result, std::string_view des);
    void VelmorEvt_ADRewardSceneShow(std::string_view scene);
    void VelmorEvt_ADRewardRequest(std::string_view clickDesc);
    void VelmorEvt_PageView(std::string_view pageId);
    void VelmorEvt_PageItemClick(std::string_view pageId, std::string_view description,
                                 VelmorEvtDefine::PageClickType clickType, std::string_view target,
                                 std::string_view source);
    void VelmorEvt_UserLogin(std::string_view userId, std::string_view type, CommonResultType resultType,
                             std::string_view des);
    void VelmorEvt_UserLogout(std::string_view userId);
    void VelmorEvt_OpenShare();
    void VelmorEvt_StartShare();
    void VelmorEvt_WithdrawSuccess(std::string_view withdrawId, double value);
    void VelmorEvt_WithdrawFail(std::string_view withdrawId, std::string_view type, std::string_view desc);
    void VelmorEvt_PurchaseRequest(std::string_view itemId, std::string_view orderId, std::string_view usdPrice);
    void VelmorEvt_PurchaseSuccess(std::string_view itemId, std::string_view orderId, std::string_view usdPrice);
    void VelmorEvt_PurchaseCancel(std::string_view itemId, std::string_view orderId, std::string_view usdPrice);
    void VelmorEvt_PurchaseFailed(std::string_view itemId, std::string_view orderId, std::string_view usdPrice,
                                  std::string_view desc);
    void VelmorEvt_FirstGetCoin();

    [[nodiscard]] std::string_view Platform() const override { return {}; }
    // The hub is no adapter of its own: these throw NotImplementedError.
    [[nodiscard]] int GetPriorityScore() const override;
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;

    void OnDestroy() override;

private:
    enum class Audience { Everyone, AllButAttribution };
    using EventParameters = std::initializer_list<std::pair<std::string_view, Value>>;

    template <class Call>
    void FanOut(const Call& call, Audience audience = Audience::Everyone);

    void InitSupportedAdapter(const SDKConfig& config);
    void RegisterAdapter(const SDKConfig& config, const SDKAdapterConfig& record);
    void CancelAnalysisTimer();
    void OnFocusChanges(int key, const Args& args);
    void LogPanel(const std::string& label, PanelEventLogType eventType);

    /// False if the stored moment of the install cannot be read.
    bool ReadInstallDays();
    void SendColdStartEvents(int tick);
    /// Marks the key for this install day; false if it was already.
    [[nodiscard]] bool ClaimToday(std::string_view key) const;
    /// Marks the key for this install day; true if it held another.
    [[nodiscard]] bool EnterToday(std::string_view key) const;
    void CustomEventExtension();
    void RecordLogIn5Days(int days);
    void RecordLogOut7Days(int days);
    void RecordLog5In1Day(int starts);
    void RecordLogOnLineTimeDaily(int minutes);

    const ValueMap& FillParameters(EventParameters parameters);
    void SendVelmorEvt(std::string_view eventID, EventParameters parameters);

    std::vector<std::shared_ptr<IDataAnalysisAdapter>> m_Adapters;
    bool m_IsAdapterInited = false;
    int m_AnalysisTimer = -1;

    std::shared_ptr<ValueMap> m_DicCommonData = std::make_shared<ValueMap>();
    ValueMap m_EvtParamDict;
    std::set<std::string> m_SingleEventMap;

    /// Whole days from the install to the start of the day on which Init ran. The texts are empty until it is known.
    int m_InstallDays = 0;
    std::string m_InstallDaysString;
    std::string m_InstallDaysStringMax;
};

}  // namespace Torvik
