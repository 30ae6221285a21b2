#pragma once

#include <string_view>

#include "game/prelude.h"
#include "platform/base/text/enum_names.h"

/// The game's named constants.
namespace Meridel::Game::Define {

inline constexpr std::string_view FIRST_BONUS = "first_bonus";
inline constexpr std::string_view SOUND_DEFAULT_SOUND = "Click";
inline constexpr std::string_view START_GAME = "StartGaming";
inline constexpr std::string_view BUZZ_STATE = "Buzz_State";
inline constexpr std::string_view SHAKE_STATE = "Shake_State";
inline constexpr std::string_view EVT_SHARE = "ShareGameLink";
/// The preference that holds the last day on which the game was played.
inline constexpr std::string_view SIGN_DAY_KEY = "Gameplay_StartDate";

/// Canvas units kept free on a screen that is more than twice as high as wide.
inline constexpr int LONG_SCREEN_OFFSET_TOP = 60;
inline constexpr int LONG_SCREEN_OFFSET_BOTTOM = 15;

inline constexpr std::string_view AD_PLACEMENT_REWARD = "MainReward";
inline constexpr std::string_view AD_PLACEMENT_INTER = "MainInter";
inline constexpr std::string_view AD_PLACEMENT_LEVEL_MIXVIEW = "LevelMixView";
inline constexpr std::string_view AD_PLACEMENT_INFO_MIXVIEW = "InfoMixView";
inline constexpr std::string_view AD_PLACEMENT_FAIL_MIXVIEW = "FailMixView";
inline constexpr std::string_view AD_PLACEMENT_RED_MIXVIEW = "RedMixView";
inline constexpr std::string_view AD_PLACEMENT_FAKE_RED_MIXVIEW = "FakeRedMixView";
inline constexpr std::string_view AD_PLACEMENT_FAKE_LEVEL_MIXVIEW = "FakeLevelMixView";
inline constexpr std::string_view AD_PLACEMENT_ACT_MIXVIEW = "ActMixView";

inline constexpr int WALL_WIGHT_MAX = 30;
inline constexpr int WALL_HEIGHT_MAX = 70;

/// The values are the ids of the table "UpgradeConfig".
enum class UpgradeType { MergeTrain, AddTrain, AddPit, AddMiner };

enum class RoleAnimState { None, Idle, Fire, Reload, Move, Attack, Hit, Death, Clothes, IdleEmpty, MoveEmpty, Weapon };

enum class WeaponAnimState { None, Fire, Reload };

EnumMembers MembersOf(UpgradeType);
EnumMembers MembersOf(RoleAnimState);
EnumMembers MembersOf(WeaponAnimState);

}  // namespace Meridel::Game::Define
