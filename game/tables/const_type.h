#pragma once

#include "game/prelude.h"
#include "platform/base/text/enum_names.h"

namespace Meridel::Game {

/// The game's keys of the const table.
enum class ConstType {
    SOUND_DEFAULT_BUTTON = 0,
    SOUND_MAINBGM = 1,
    GAME_TIP_COST = 2,
    SUPPLY_AD_REWARD_COINS = 3,
    SOUND_GAIN_COIN = 4,
    SOUND_CANCEL = 5,
    DEFAULT_DAILY_COIN = 6,
    DEFAULT_DAILY_DOUBLE = 7,
    MAX = 8,
};

EnumMembers MembersOf(ConstType);

}  // namespace Meridel::Game
