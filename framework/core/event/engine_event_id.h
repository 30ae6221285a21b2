#pragma once

#include "framework/core/prelude.h"
#include "platform/base/text/enum_names.h"

namespace Torvik {

/// The framework's events, with their arguments. Guide tables name them, so the names are fixed.
enum class EngineEventID {
    EngineEventIDMin = 1000000,
    OnPanelUpdate = 1000001,
    OnGuideIdChange = 1000002,                ///< int guide id
    OnApplicationFocusChange = 1000003,       ///< bool focused
    OnApplicationPauseChange = 1000004,       ///< bool paused
    OnAfterApplicationPauseChange = 1000005,  ///< bool paused
    OnAfterApplicationFocusChange = 1000006,  ///< bool focused
    OnApplicationQuit = 1000007,
    BackKeyDown = 1000008,  ///< Ref<KeyCodeEventInfo>
    OnShare2Social = 1000009,
    OnAchievementComplate = 1000010,
    OnAchievementFinish = 1000011,
    OnDateUpdate = 1000012,
    OnSignStateChange = 1000013,
    OnShareCaptureBegin = 1000014,
    OnShareCaptureEnd = 1000015,
    OnLanguageChange = 1000016,
    OnLanguageTableSwitchFinish = 1000017,
    OnNeedShowBanner = 1000018,
    OnNeedHideBanner = 1000019,
    OnWorldHandBeClick = 1000020,
    OnWebSocketClose = 1000021,
    OnWebSocketOpen = 1000022,  ///< int connect count
    OnWebSocketHeart = 1000023,
    OnWebSocketReConnect = 1000024,
    OnWebsocketBinaryRecv = 1000025,  ///< the body
    OnWebsocketStringMsg = 1000026,   ///< string message
    OnWebsocketError = 1000027,       ///< string error text
    OnRewardAdsSuccess = 1000028,
};

EnumMembers MembersOf(EngineEventID);

}  // namespace Torvik
