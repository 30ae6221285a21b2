/*
 * Indexes the entries of one archive folder twice, by name and by file name, both in lower case so
 * that lookups ignore letter case. The items live in the first map and the second only points at
 * them, which works because map nodes keep their address, even when the store is moved.
 */
#include "platform/engine/assets/asset_store.h"

#include <algorithm>

#include "platform/base/text/text.h"

namespace Platform {

AssetStore::AssetStore(std::shared_ptr<const ZipArchive> archive, std::string_view folder)
    : m_Archive(std::move(archive)) {
    using namespace PackageFormat;
    for (const ZipArchive::Entry& entry : m_Archive->entries()) {
        const auto suffix = std::ranges::find_if(kSuffixes, [&](auto each) { return entry.name.ends_with(each); });
        if (!entry.name.starts_with(folder) || suffix == kSuffixes.end()) continue;
        // The suffix's place in kSuffixes is the Kind, so the two lists must keep the same order.
        const auto kind = static_cast<Kind>(suffix - kSuffixes.begin());
        if (kind == Kind::FallbackFont) continue;
        // In the folder "assets/Resources/", the entry "assets/Resources/Config/SaveConfig.data"
        // gets the name "Config/SaveConfig".
        const std::string name = entry.name.substr(folder.size(), entry.name.size() - folder.size() - suffix->size());
        // If two names differ only in letter case, emplace keeps the first.
        Item& item = m_Items.emplace(Text::ToLower(name), Item{name, kind, &entry}).first->second;
        m_Files.emplace(Text::ToLower(item.fileName()), &item);
    }
}

AssetStore::Item* AssetStore::Find(std::string_view name) {
    const auto found = m_Items.find(Text::ToLower(name));
    return found == m_Items.end() ? nullptr : &found->second;
}

AssetStore::Item* AssetStore::FindFile(std::string_view fileName) {
    const auto found = m_Files.find(Text::ToLower(fileName));
    return found == m_Files.end() ? nullptr : found->second;
}

}  // namespace Platform
