#include "framework/core/event/engine_event_id.h"

namespace Torvik {

EnumMembers MembersOf(EngineEventID) {
    using enum EngineEventID;
    static constexpr EnumMember kMembers[] = {
        {EngineEventIDMin, "EngineEventIDMin"},
        {OnPanelUpdate, "OnPanelUpdate"},
        {OnGuideIdChange, "OnGuideIdChange"},
        {OnApplicationFocusChange, "OnApplicationFocusChange"},
        {OnApplicationPauseChange, "OnApplicationPauseChange"},
        {OnAfterApplicationPauseChange, "OnAfterApplicationPauseChange"},
        {OnAfterApplicationFocusChange, "OnAfterApplicationFocusChange"},
        {OnApplicationQuit, "OnApplicationQuit"},
        {BackKeyDown, "BackKeyDown"},
        {OnShare2Social, "OnShare2Social"},
        {OnAchievementComplate, "OnAchievementComplate"},
        {OnAchievementFinish, "OnAchievementFinish"},
        {OnDateUpdate, "OnDateUpdate"},
        {OnSignStateChange, "OnSignStateChange"},
        {OnShareCaptureBegin, "OnShareCaptureBegin"},
        {OnShareCaptureEnd, "OnShareCaptureEnd"},
        {OnLanguageChange, "OnLanguageChange"},
        {OnLanguageTableSwitchFinish, "OnLanguageTableSwitchFinish"},
        {OnNeedShowBanner, "OnNeedShowBanner"},
        {OnNeedHideBanner, "OnNeedHideBanner"},
        {OnWorldHandBeClick, "OnWorldHandBeClick"},
        {OnWebSocketClose, "OnWebSocketClose"},
        {OnWebSocketOpen, "OnWebSocketOpen"},
        {OnWebSocketHeart, "OnWebSocketHeart"},
        {OnWebSocketReConnect, "OnWebSocketReConnect"},
        {OnWebsocketBinaryRecv, "OnWebsocketBinaryRecv"},
        {OnWebsocketStringMsg, "OnWebsocketStringMsg"},
        {OnWebsocketError, "OnWebsocketError"},
        {OnRewardAdsSuccess, "OnRewardAdsSuccess"},
    };
    return kMembers;
}

}  // namespace Torvik
