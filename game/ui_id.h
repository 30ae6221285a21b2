/*
 * Numbers the panels from 0 to 16 without gaps and declares the lookup of their names.
 */
#pragma once

#include "game/prelude.h"
#include "platform/base/text/enum_names.h"

namespace Meridel::Game {

/// The game's panels. Those that UIDataModule registers can be opened.
enum class UIID {
    // The values are written out, so reordering the lines does not change a panel's number.
    LogoPanel = 0,
    SplashPanel = 1,
    GuideWordsPanel = 2,
    LoadingPanel = 3,
    WorldUIPanel = 4,
    HomePanel = 5,
    MainPanel = 6,
    SettingPanel = 7,
    GuideButtonClickPanel = 8,
    TestGuidePanel = 9,
    TestGuideAlaphPanel = 10,
    MyGuideWordsPanel = 11,
    SimpleGuideHandPanel = 12,
    MyGuideUpgradeButtonPanel = 13,
    GamingPanel = 14,
    GameResultPanel = 15,
    RevivePanel = 16,
};

EnumMembers MembersOf(UIID);

}  // namespace Meridel::Game
