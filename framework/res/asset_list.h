#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/prelude.h"
#include "platform/engine/assets/asset.h"

namespace Torvik {

/// Which of two listed assets of one name is found.
enum class Namesake { FirstWins, LastWins };

/// The list of a data asset, with an index by name that is built at the first lookup.
template <class T, Namesake Rule>
class AssetList {
public:
    /// May have empty entries. A change of anything but their order needs a BuildMap.
    [[nodiscard]] std::vector<AssetPtr<T>>& list() { return m_List; }
    [[nodiscard]] const std::vector<AssetPtr<T>>& list() const { return m_List; }

    /// Null for an unknown name.
    AssetPtr<T> Find(std::string_view name) {
        if (!m_Map) BuildMap();
        const auto found = m_Map->find(name);
        return found == m_Map->end() ? nullptr : found->second;
    }

    /// Ignores null and a name that is taken. Before the index has been built, it starts the list anew.
    void Add(const AssetPtr<T>& asset) {
        if (!asset) return;
        if (!m_Map) Clear();
        if (m_Map->emplace(asset->name(), asset).second) m_List.push_back(asset);
    }

    void Clear() {
        m_List.clear();
        m_Map.emplace();
    }

    void BuildMap() {
        m_Map.emplace();
        for (const AssetPtr<T>& asset : m_List) {
            if (!asset) continue;
            AssetPtr<T>& entry = (*m_Map)[asset->name()];
            if (!entry || Rule == Namesake::LastWins) entry = asset;
        }
    }

private:
    std::vector<AssetPtr<T>> m_List;
    std::optional<std::map<std::string, AssetPtr<T>, std::less<>>> m_Map;
};

}  // namespace Torvik
