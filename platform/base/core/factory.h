#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

/// The classes under Base that may be created by name.
template <class Base>
class Factory {
public:
    using Creator = std::unique_ptr<Base> (*)();

    /// False when the name is taken; the first class stays.
    bool Add(std::string_view name, Creator creator) { return m_Creators.emplace(name, creator).second; }

    template <class T>
    bool Add(std::string_view name) {
        return Add(name, []() -> std::unique_ptr<Base> { return std::make_unique<T>(); });
    }

    /// Null for a name that is not listed.
    [[nodiscard]] std::unique_ptr<Base> Create(std::string_view name) const {
        const auto found = m_Creators.find(name);
        return found == m_Creators.end() ? nullptr : found->second();
    }

private:
    std::map<std::string, Creator, std::less<>> m_Creators;
};

}  // namespace Platform
