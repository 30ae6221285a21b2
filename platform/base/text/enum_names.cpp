/*
 * Searches a member list from the front, by number or by exact name, so where two entries share a
 * number or a name the first one wins.
 */
#include "platform/base/text/enum_names.h"

#include <algorithm>

namespace Platform {

std::string EnumName(EnumMembers members, int value) {
    const auto found = std::ranges::find(members, value, &EnumMember::value);
    return found == members.end() ? std::to_string(value) : std::string(found->name);
}

std::optional<int> ParseEnum(EnumMembers members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &EnumMember::name);
    return found == members.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace Platform
