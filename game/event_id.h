#pragma once

#include "game/prelude.h"
#include "platform/base/text/enum_names.h"

namespace Meridel::Game {

/// The game's events on the global bus, with their arguments. Guide tables name them, so the names are fixed.
enum class EventID {
    OnPanelClose = 0,
    OnLanguageTableSwitchFinish = 1,
    OnTaskAdd = 2,
    ShowGuideLine = 3,  ///< bool show, and when showing the step's parameters as text
    AddWord = 4,        ///< string word
    UnLockPicBtn = 5,
    OnGuidePropertyComplete = 6,
    TaskStateChanged = 7,
    OnSceneLoaded = 8,
    OnSuggestedBooster = 9,
    DoGuideBooster = 10,
    OnClickBoosterSuccess = 11,
    OnLevelEnd = 12,
    OnClearSuccess = 13,
    OnGuideLevelEnd = 14,
    OnFindBooster = 15,
    UpdateExpGuide = 16,
    OnLevelBegin = 17,
    OnGuideGetButtonPosOver = 18,
    OnGuideGetButtonPos = 19,  ///< bool, int
    OnUpdateProps = 20,        ///< The coins, the diamonds or a price have changed.
    OnPropReturn = 21,
    OnRestartGame = 22,
    OnMergeTarin = 23,         ///< Three cars have been merged.
    OnUpgradeTrain = 24,       ///< A car has been bought.
    OnUpgradeTrack = 25,       ///< A pit has been bought.
    OnUpgradeMiner = 26,       ///< A miner has been bought.
    OnUpdateIncomeSec = 27,    ///< float coins per second
    OnUpgradeGamingInfo = 28,  ///< Asks the train line for OnUpdateIncomeSec.
    OnTrainPopMineral = 29,    ///< A car has unloaded at the station.
};

EnumMembers MembersOf(EventID);

}  // namespace Meridel::Game
