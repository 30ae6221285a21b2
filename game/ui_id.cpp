/*
 * Gives each UIID value its name as text, for code that handles panels by name.
 */
#include "game/ui_id.h"

namespace Meridel::Game {

EnumMembers MembersOf(UIID) {
    using enum UIID;
    static constexpr EnumMember kMembers[] = {
        {LogoPanel, "LogoPanel"},
        {SplashPanel, "SplashPanel"},
        {GuideWordsPanel, "GuideWordsPanel"},
        {LoadingPanel, "LoadingPanel"},
        {WorldUIPanel, "WorldUIPanel"},
        {HomePanel, "HomePanel"},
        {MainPanel, "MainPanel"},
        {SettingPanel, "SettingPanel"},
        {GuideButtonClickPanel, "GuideButtonClickPanel"},
        {TestGuidePanel, "TestGuidePanel"},
        {TestGuideAlaphPanel, "TestGuideAlaphPanel"},
        {MyGuideWordsPanel, "MyGuideWordsPanel"},
        {SimpleGuideHandPanel, "SimpleGuideHandPanel"},
        {MyGuideUpgradeButtonPanel, "MyGuideUpgradeButtonPanel"},
        {GamingPanel, "GamingPanel"},
        {GameResultPanel, "GameResultPanel"},
        {RevivePanel, "RevivePanel"},
    };
    // A panel added to UIID needs a line in this array too, or it will have no name here.
    return kMembers;
}

}  // namespace Meridel::Game
