#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/values/value.h"

namespace Platform {

/// Texts by name, in the order in which the names were first set.
class TextMap {
public:
    TextMap() = default;
    TextMap(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
        for (const auto& [key, text] : entries) Set(key, text);
    }

    [[nodiscard]] bool Contains(std::string_view key) const { return m_Values.Contains(key); }
    void Set(std::string_view key, std::string_view text) { m_Values.Set(key, text); }
    /// Sets the text of each of the values.
    void SetAll(const ValueMap& values) {
        for (const auto& [key, value] : values) Set(key, value.ToText());
    }

    /// Each of them is a string.
    [[nodiscard]] const ValueMap& values() const { return m_Values; }

private:
    ValueMap m_Values;
};

}  // namespace Platform
