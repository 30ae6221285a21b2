/*
 * Pairs each scene's enum value with the name it is loaded by.
 */
#include "game/scenes/scene_base.h"

namespace Meridel::Game {

EnumMembers MembersOf(SceneEnum) {
    static constexpr EnumMember kMembers[] = {{SceneEnum::Boots, "Boots"}, {SceneEnum::Home, "Home"}};
    return kMembers;
}

}  // namespace Meridel::Game
