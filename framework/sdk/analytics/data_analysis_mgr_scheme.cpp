// The hub's events of our own scheme.

#include "framework/core/log/log.h"
#include "framework/sdk/analytics/data_analysis_define.h"
#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "framework/sdk/embed/embed_sdk_mgr.h"
#include "platform/base/text/text.h"
#include "platform/vendors/appsflyer/appsflyer.h"

namespace Torvik {
namespace {

using namespace DataAnalysisDefine;
using VelmorEvtDefine::GameResultType;
using VelmorEvtDefine::PageClickType;

// Sends the enumerator's position as text, "0" for Fail and "1" for Success, so reordering
// CommonResultType would change what is reported.
std::string NumberOf(CommonResultType result) {
    return std::to_string(static_cast<int>(result));
}

}  // namespace

// Returns a reference to the one shared map, so the result holds only until the next call. Finish
// with it, or copy it, before filling parameters for another event.
const ValueMap& DataAnalysisMgr::FillParameters(EventParameters parameters) {
    // Without this an entry of the previous event would stay: the "type" of a guide event would go
    // out with the next check-in.
    m_EvtParamDict.Clear();
    for (const auto& [key, value] : parameters) m_EvtParamDict.Set(key, value);
    return m_EvtParamDict;
}

// The common path of the events with parameters. It fills the shared map and passes it on at once,
// so callers never hold it.
void DataAnalysisMgr::SendVelmorEvt(std::string_view eventID, EventParameters parameters) {
    CustomEventDic(eventID, FillParameters(parameters));
}

// `keyIndex` counts from 1: index 4 sends kEvents[3]. Index 3 is reserved and is refused with an
// error, as are 0 and 12, and nothing is sent for them.
void DataAnalysisMgr::CustomEvent_KeyBehavior(int keyIndex, const Value& label) {
    // The third entry is never sent from here, but it must stay: removing it would shift each
    // later event by one.
    static constexpr std::string_view kEvents[] = {
        W_KEY_BEHAVIOR_1, W_KEY_BEHAVIOR_2, W_KEY_BEHAVIOR_3, W_KEY_BEHAVIOR_4,  W_KEY_BEHAVIOR_5, W_KEY_BEHAVIOR_6,
        W_KEY_BEHAVIOR_7, W_KEY_BEHAVIOR_8, W_KEY_BEHAVIOR_9, W_KEY_BEHAVIOR_10, W_KEY_BEHAVIOR_11};
    if (keyIndex == 3) {
        Log::e("关键事件3不允许上报，已被后台占用");
    } else if (keyIndex < 1 || keyIndex > std::ssize(kEvents)) {
        Log::e("index错误，找不到对应的关键事件");
    } else {
        CustomEvent(kEvents[keyIndex - 1], label);
    }
}

// The ID goes out as a number here, while VelmorEvt_LevelUp and VelmorEvt_Task send theirs as
// text.
void DataAnalysisMgr::VelmorEvt_Guide(int guideId, std::string_view type) {
    SendVelmorEvt(W_GUIDE, {{"item_id", guideId}, {"type", type}});
}

void DataAnalysisMgr::VelmorEvt_CheckIn(int day, std::string_view scene) {
    SendVelmorEvt(W_CHECK_IN, {{"item_id", day}, {"source", scene}});
}

// `result` is sent as "0" or "1", unlike the game results, which are sent by name.
void DataAnalysisMgr::VelmorEvt_SignUp(std::string_view type, CommonResultType result, std::string_view description) {
    SendVelmorEvt(W_SIGNUP, {{"type", type}, {"result", NumberOf(result)}, {"description", description}});
}

// The amount stays a number in the parameters; the tool events take theirs as ready text.
void DataAnalysisMgr::VelmorEvt_CoinAquired(std::string_view type, double value, std::string_view source) {
    SendVelmorEvt(W_COIN_ACQUIRED, {{"item_type", type}, {"value", value}, {"source", source}});
}

void DataAnalysisMgr::VelmorEvt_CoinUsed(std::string_view type, double value) {
    SendVelmorEvt(W_COIN_USED, {{"item_type", type}, {"value", value}});
}

// The level reached travels as "item_id", not as "value".
void DataAnalysisMgr::VelmorEvt_LevelUp(int value, std::string_view source) {
    SendVelmorEvt(W_LEVEL_UP, {{"item_id", std::to_string(value)}, {"source", source}});
}

// `value` is passed on as it is, so the caller does any number formatting.
void DataAnalysisMgr::VelmorEvt_ToolAcquire(std::string_view type, std::string_view value, std::string_view source) {
    SendVelmorEvt(W_TOOL_ACQUIRED, {{"item_type", type}, {"value", value}, {"source", source}});
}

void DataAnalysisMgr::VelmorEvt_ToolUpdate(std::string_view type, std::string_view value) {
    SendVelmorEvt(W_TOOL_UPDATE, {{"item_type", type}, {"value", value}});
}

void DataAnalysisMgr::VelmorEvt_ToolUse(std::string_view type, std::string_view value) {
    SendVelmorEvt(W_TOOL_USED, {{"item_type", type}, {"value", value}});
}

void DataAnalysisMgr::VelmorEvt_ToolSold(std::string_view type, std::string_view value) {
    SendVelmorEvt(W_TOOL_SOLD, {{"item_type", type}, {"value", value}});
}

void DataAnalysisMgr::VelmorEvt_FinishGameMatch() {
    CustomEvent(W_GAME_MATCH);
}

void DataAnalysisMgr::VelmorEvt_StartPlay(std::string_view stageId) {
    SendVelmorEvt(W_START_PLAY, {{"item_id", stageId}});
}

// The result is sent by its name from MembersOf, such as "success". `time` is not converted, so
// callers must agree on one unit.
void DataAnalysisMgr::VelmorEvt_EndPlay(std::string_view stageId, GameResultType result, int time) {
    SendVelmorEvt(W_END_PLAY, {{"item_id", stageId}, {"result", EnumName(result)}, {"time", time}});
}

void DataAnalysisMgr::VelmorEvt_Task(int taskId, GameResultType result, std::string_view des) {
    SendVelmorEvt(W_TASK, {{"item_id", std::to_string(taskId)}, {"result", EnumName(result)}, {"description", des}});
}

// The scene is sent as "item_id", whereas VelmorEvt_CheckIn sends its scene as "source".
void DataAnalysisMgr::VelmorEvt_ADRewardSceneShow(std::string_view scene) {
    SendVelmorEvt(W_ADSCENE_SHOW, {{"item_id", scene}});
}

void DataAnalysisMgr::VelmorEvt_ADRewardRequest(std::string_view clickDesc) {
    SendVelmorEvt(w_ADREWARD_CLICK, {{"item_id", clickDesc}});
}

void DataAnalysisMgr::VelmorEvt_PageView(std::string_view pageId) {
    SendVelmorEvt(W_PAGE_VIEW, {{"page", pageId}});
}

// The click type is sent as "to_func" or "to_page". An empty `target` or `source` is not filtered
// out here.
void DataAnalysisMgr::VelmorEvt_PageItemClick(std::string_view pageId, std::string_view description,
                                              PageClickType clickType, std::string_view target,
                                              std::string_view source) {
    SendVelmorEvt(W_PAGE_CLICK, {{"page", pageId},
                                 {"description", description},
                                 {"type", EnumName(clickType)},
                                 {"target", target},
                                 {"source", source}});
}

// Hands the user ID to the SDKs first and then reports the login, so the event follows the change
// of user. The ID itself is not among the event's parameters.
void DataAnalysisMgr::VelmorEvt_UserLogin(std::string_view userId, std::string_view type, CommonResultType resultType,
                                          std::string_view des) {
    const Ref<SDKConfig> config = SDKConfig::TryS();
    // Without a config, or with enableAF on, AppsFlyer is not given the ID directly here.
    // EmbedSDKMgr gets it in either case.
    if (config && !config->dataAnalysisConfig.embedsdkConfig.enableAF) AppsFlyer::setCustomerUserId(userId);
    EmbedSDKMgr::S().SetUserAppId(userId);
    SendVelmorEvt(W_LOG_IN, {{"type", type}, {"description", des}, {"result", NumberOf(resultType)}});
}

void DataAnalysisMgr::VelmorEvt_UserLogout(std::string_view userId) {
    // The map goes through CustomEvent here, not through SendVelmorEvt, but it is the same shared
    // map and the same limits apply.
    CustomEvent(W_LOGOUT, FillParameters({{"item_id", userId}}));
}

void DataAnalysisMgr::VelmorEvt_OpenShare() {
    CustomEvent(W_SHARE_OPEN);
}

void DataAnalysisMgr::VelmorEvt_StartShare() {
    CustomEvent(W_SHARE_START);
}

void DataAnalysisMgr::VelmorEvt_WithdrawSuccess(std::string_view withdrawId, double value) {
    // The amount is turned into text, unlike the coin events, which keep a double.
    SendVelmorEvt(W_WITHDRAW, {{"item_id", withdrawId}, {"value", Text::FromNumber(value)}});
}

void DataAnalysisMgr::VelmorEvt_WithdrawFail(std::string_view withdrawId, std::string_view type,
                                             std::string_view desc) {
    SendVelmorEvt(W_WITHDRAW_FAIL, {{"item_id", withdrawId}, {"type", type}, {"description", desc}});
}

// The four purchase events use the same keys, with the order ID under "target", so a request can
// be matched with its outcome. Change the keys in all four together.
void DataAnalysisMgr::VelmorEvt_PurchaseRequest(std::string_view itemId, std::string_view orderId,
                                                std::string_view usdPrice) {
    SendVelmorEvt(W_PURCHASE_REQUEST, {{"item_id", itemId}, {"target", orderId}, {"value", usdPrice}});
}

void DataAnalysisMgr::VelmorEvt_PurchaseSuccess(std::string_view itemId, std::string_view orderId,
                                                std::string_view usdPrice) {
    SendVelmorEvt(W_PURCHASE_SUCCESS, {{"item_id", itemId}, {"target", orderId}, {"value", usdPrice}});
}

void DataAnalysisMgr::VelmorEvt_PurchaseCancel(std::string_view itemId, std::string_view orderId,
                                               std::string_view usdPrice) {
    SendVelmorEvt(W_PURCHASE_CANCEL, {{"item_id", itemId}, {"target", orderId}, {"value", usdPrice}});
}

void DataAnalysisMgr::VelmorEvt_PurchaseFailed(std::string_view itemId, std::string_view orderId,
                                               std::string_view usdPrice, std::string_view desc) {
    // Only a failure has a "description", which carries the reason given by the caller.
    SendVelmorEvt(W_PURCHASE_FAILED,
                  {{"item_id", itemId}, {"target", orderId}, {"value", usdPrice}, {"description", desc}});
}

// The caller decides what counts as the first time; no mark is claimed here, as
// CustomEventLifeCircleSingle would do.
void DataAnalysisMgr::VelmorEvt_FirstGetCoin() {
    CustomEvent(W_FIRST_GET_COINS);
}

}  // namespace Torvik
