/*
 * Pairs the enumerators of the game's enums with their names as text, one overload for each enum.
 * The argument only selects the overload, and its value is not read.
 */
#include "game/define.h"

namespace Meridel::Game::Define {

EnumMembers MembersOf(UpgradeType) {
    using enum UpgradeType;
    // An enumerator added to the enum needs an entry here too, since the compiler does not compare
    // the two lists.
    static constexpr EnumMember kMembers[] = {
        {MergeTrain, "MergeTrain"}, {AddTrain, "AddTrain"}, {AddPit, "AddPit"}, {AddMiner, "AddMiner"}};
    return kMembers;
}

EnumMembers MembersOf(RoleAnimState) {
    using enum RoleAnimState;
    static constexpr EnumMember kMembers[] = {
        {None, "None"},           {Idle, "Idle"},    {Fire, "Fire"},   {Reload, "Reload"},   {Move, "Move"},
        {Attack, "Attack"},       {Hit, "Hit"},      {Death, "Death"}, {Clothes, "Clothes"}, {IdleEmpty, "IdleEmpty"},
        {MoveEmpty, "MoveEmpty"}, {Weapon, "Weapon"}};
    return kMembers;
}

EnumMembers MembersOf(WeaponAnimState) {
    using enum WeaponAnimState;
    // None, Fire and Reload also occur in RoleAnimState, but as different values for Reload, so
    // the lists can't be shared.
    static constexpr EnumMember kMembers[] = {{None, "None"}, {Fire, "Fire"}, {Reload, "Reload"}};
    return kMembers;
}

}  // namespace Meridel::Game::Define
