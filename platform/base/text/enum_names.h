#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Platform {

struct EnumMember {
    template <class E>
    constexpr EnumMember(E member, std::string_view memberName) : value(static_cast<int>(member)), name(memberName) {}

    int value;
    std::string_view name;
};

using EnumMembers = std::span<const EnumMember>;

/// An enum that is read or logged by name lists its members in a function beside it:
///
///     enum class Fruit { Apple, Pear };
///     EnumMembers MembersOf(Fruit) {
///         static constexpr EnumMember kMembers[] = {{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}};
///         return kMembers;
///     }
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E member) {
    MembersOf(member);
};

/// The member's name, or its number when the list does not have it.
std::string EnumName(EnumMembers members, int value);
std::optional<int> ParseEnum(EnumMembers members, std::string_view name);

/// The member list of E; empty for an enum without one and for a plain integer.
template <class E>
EnumMembers MembersOrNone() {
    if constexpr (NamedEnum<E>) return MembersOf(E{});
    return {};
}

template <class E>
std::string EnumName(E member) {
    return EnumName(MembersOrNone<E>(), static_cast<int>(member));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = ParseEnum(MembersOf(E{}), name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// A member of any enum, or a plain int, that remembers its name: the parameter type for event and panel ids.
class EnumValue {
public:
    constexpr EnumValue(int value = 0) : m_Value(value) {}
    EnumValue(int value, EnumMembers members) : m_Value(value), m_Members(members) {}
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    EnumValue(E member) : EnumValue(static_cast<int>(member), MembersOrNone<E>()) {}

    [[nodiscard]] int value() const { return m_Value; }
    [[nodiscard]] std::string name() const { return EnumName(m_Members, m_Value); }
    bool operator==(const EnumValue& other) const { return m_Value == other.m_Value; }

private:
    int m_Value;
    EnumMembers m_Members;
};

}  // namespace Platform
