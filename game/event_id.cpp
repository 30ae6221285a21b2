/*
 * Lists each event with its name as text, for turning one into the other.
 */
#include "game/event_id.h"

namespace Meridel::Game {

EnumMembers MembersOf(EventID) {
    using enum EventID;
    // Each text repeats its enumerator letter for letter, unusual spellings such as OnMergeTarin
    // and UnLockPicBtn included. Correcting one here alone would part it from the guide tables
    // that use the name. The entries follow the order of the enum, from 0 to 29, which makes the
    // two lists easy to compare; a new event has to be entered in both, as the compiler does not
    // notice a missing entry.
    static constexpr EnumMember kMembers[] = {
        {OnPanelClose, "OnPanelClose"},
        {OnLanguageTableSwitchFinish, "OnLanguageTableSwitchFinish"},
        {OnTaskAdd, "OnTaskAdd"},
        {ShowGuideLine, "ShowGuideLine"},
        {AddWord, "AddWord"},
        {UnLockPicBtn, "UnLockPicBtn"},
        {OnGuidePropertyComplete, "OnGuidePropertyComplete"},
        {TaskStateChanged, "TaskStateChanged"},
        {OnSceneLoaded, "OnSceneLoaded"},
        {OnSuggestedBooster, "OnSuggestedBooster"},
        {DoGuideBooster, "DoGuideBooster"},
        {OnClickBoosterSuccess, "OnClickBoosterSuccess"},
        {OnLevelEnd, "OnLevelEnd"},
        {OnClearSuccess, "OnClearSuccess"},
        {OnGuideLevelEnd, "OnGuideLevelEnd"},
        {OnFindBooster, "OnFindBooster"},
        {UpdateExpGuide, "UpdateExpGuide"},
        {OnLevelBegin, "OnLevelBegin"},
        {OnGuideGetButtonPosOver, "OnGuideGetButtonPosOver"},
        {OnGuideGetButtonPos, "OnGuideGetButtonPos"},
        {OnUpdateProps, "OnUpdateProps"},
        {OnPropReturn, "OnPropReturn"},
        {OnRestartGame, "OnRestartGame"},
        {OnMergeTarin, "OnMergeTarin"},
        {OnUpgradeTrain, "OnUpgradeTrain"},
        {OnUpgradeTrack, "OnUpgradeTrack"},
        {OnUpgradeMiner, "OnUpgradeMiner"},
        {OnUpdateIncomeSec, "OnUpdateIncomeSec"},
        {OnUpgradeGamingInfo, "OnUpgradeGamingInfo"},
        {OnTrainPopMineral, "OnTrainPopMineral"},
    };
    return kMembers;
}

}  // namespace Meridel::Game
