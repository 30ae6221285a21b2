/*
 * Gives each ConstType value its name as text, for code that handles the enum by name.
 */
#include "game/tables/const_type.h"

namespace Meridel::Game {

// The parameter has no name because only its type matters: it selects this overload.
EnumMembers MembersOf(ConstType) {
    using enum ConstType;
    static constexpr EnumMember kMembers[] = {
        {SOUND_DEFAULT_BUTTON, "SOUND_DEFAULT_BUTTON"},
        {SOUND_MAINBGM, "SOUND_MAINBGM"},
        {GAME_TIP_COST, "GAME_TIP_COST"},
        {SUPPLY_AD_REWARD_COINS, "SUPPLY_AD_REWARD_COINS"},
        {SOUND_GAIN_COIN, "SOUND_GAIN_COIN"},
        {SOUND_CANCEL, "SOUND_CANCEL"},
        {DEFAULT_DAILY_COIN, "DEFAULT_DAILY_COIN"},
        {DEFAULT_DAILY_DOUBLE, "DEFAULT_DAILY_DOUBLE"},
        {MAX, "MAX"},
    };
    // The array is static, so it still exists after the return.
    return kMembers;
}

}  // namespace Meridel::Game
