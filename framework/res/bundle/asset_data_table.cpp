/*
 * Holds the packages in one list and answers asset queries through a second list of pointers into
 * it, the active ones, which SwitchLanguage fills. A package loaded under a new key is not asked
 * by those queries until SwitchLanguage runs again. The pointers rely on std::list keeping its
 * elements in place while others come and go. On the export side, a bundle's name decides its
 * package, which is made at first need.
 */
#include "framework/res/bundle/asset_data_table.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/config/project_path_config.h"
#include "framework/core/log/log.h"
#include "platform/base/text/text.h"
#include "platform/base/time/clock.h"

namespace Torvik {
namespace {

constexpr std::string_view kLanguageFolder = "i18res";
constexpr std::string_view kVariantFolder = "subres";

struct PackageName {
    std::string key;
    std::string exportPath;
};

/// "ui/panel" belongs to "ui", and "ui/i18res/cn/panel" to "ui/i18res/[cn]", exported to "ui/i18res/cn".
PackageName GetPackageKeyFromABName(const std::string& name) {
    const std::string first = name.substr(0, name.find('/'));
    // For "ui/i18res/cn/panel", `special` is 3, `slash` 9, the prefix "ui/i18res/" and `sub` "cn".
    // A name with neither folder makes both searches give npos and falls back to its first part.
    const std::size_t special = name.find(Text::Contains(name, kLanguageFolder) ? kLanguageFolder : kVariantFolder);
    const std::size_t slash = name.find('/', special);
    if (slash == std::string::npos) return {first, first};
    const std::string prefix = name.substr(0, slash + 1);
    // If no slash follows, as in "ui/i18res/cn", the count is huge and substr stops at the end of
    // the name.
    const std::string sub = name.substr(prefix.size(), name.find('/', prefix.size()) - prefix.size());
    if (sub.empty()) return {first, first};
    return {fmt::format("{}[{}]", prefix, sub), prefix + sub};
}

}  // namespace

void AssetDataTable::Reset() {
    // Cleared first, so that no pointer outlives its package.
    m_ActiveAssetDataPackages.clear();
    m_AllAssetDataPackages.clear();
}

void AssetDataTable::LoadPackageFromFile(const std::string& path) {
    if (path.empty()) return;
    AssetDataPackage::SerializeData data = AssetDataPackage::SerializeData::Read(path);
    const auto old = std::ranges::find(m_AllAssetDataPackages, data.key, &AssetDataPackage::key);
    const bool replaces = old != m_AllAssetDataPackages.end();
    // An equal build time still replaces: with 100 loaded, 90 is ignored and 100 or 110 takes
    // over.
    if (replaces && data.buildTime < old->buildTime()) return;

    // Appended while the old package is still there, so an active pointer can be turned to the new
    // one before the erase destroys the old. The replacement keeps the old place among the active
    // packages but goes to the end of the load order.
    const AssetDataPackage& package = m_AllAssetDataPackages.emplace_back(std::move(data), path);
    if (!replaces) return;
    std::ranges::replace(m_ActiveAssetDataPackages, &*old, &package);
    m_AllAssetDataPackages.erase(old);
}

void AssetDataTable::SwitchLanguage(std::string_view key) {
    // The brackets match the keys that GetPackageKeyFromABName builds: "cn" activates
    // "ui/i18res/[cn]" and not "ui/i18res/[en]", while "ui" or a variant such as "ui/subres/[hd]"
    // is active in any language.
    const std::string language = fmt::format("[{}]", key);
    m_ActiveAssetDataPackages.clear();
    for (const AssetDataPackage& package : m_AllAssetDataPackages) {
        if (!Text::Contains(package.key(), kLanguageFolder) || Text::Contains(package.key(), language)) {
            m_ActiveAssetDataPackages.push_back(&package);
        }
    }
    Log::i("AssetDataTable Switch 2 Language:{0}", key);
}

// `ask` must return something that tests false for no answer, such as a pointer or an optional. If
// no package answers, the result is an empty value of that type.
template <class Ask>
auto AssetDataTable::AskActive(Ask ask) const {
    for (const AssetDataPackage* package : m_ActiveAssetDataPackages) {
        if (auto answer = ask(*package)) return answer;
    }
    return std::invoke_result_t<Ask, const AssetDataPackage&>();
}

const AssetData* AssetDataTable::GetAssetData(std::string_view assetName) const {
    return AskActive([&](const AssetDataPackage& package) { return package.GetAssetData(assetName); });
}

std::optional<std::string> AssetDataTable::GetAssetBundleName(std::string_view assetName, int index) const {
    auto name = AskActive([&](const AssetDataPackage& each) { return each.GetAssetBundleName(assetName, index); });
    if (!name) Log::w("Failed GetAssetBundleName : {0} - Index:{1}", assetName, index);
    return name;
}

std::optional<std::string> AssetDataTable::GetAssetBundlePath(std::string_view assetName) const {
    auto path = AskActive([&](const AssetDataPackage& package) { return package.GetAssetBundlePath(assetName); });
    if (!path) Log::w("Failed GetAssetBundlePath : {0}", assetName);
    return path;
}

std::vector<std::string> AssetDataTable::GetAssetNamesInBundle(std::string_view bundleName) const {
    std::vector<std::string> names;
    for (const AssetDataPackage* package : m_ActiveAssetDataPackages) {
        for (const AssetData* data : package->GetAssetsInBundle(bundleName)) {
            // Not one that an earlier package answers for.
            if (GetAssetData(data->assetName()) == data) names.push_back(data->assetName());
        }
    }
    return names;
}

std::vector<std::string> AssetDataTable::GetAllDependenciesByUrl(const std::string& url) const {
    const std::string name = ProjectPathConfig::AssetBundleUrl2Name(url);
    // A known bundle without dependencies gives an empty list, which counts as an answer and ends
    // the search.
    return AskActive([&](const AssetDataPackage& package) { return package.GetAssetBundleDepends(name); })
        .value_or(std::vector<std::string>());
}

const AssetDataPackage* AssetDataTable::GetAssetDataPackage(std::string_view key) const {
    const auto found = std::ranges::find(m_AllAssetDataPackages, key, &AssetDataPackage::key);
    return found == m_AllAssetDataPackages.end() ? nullptr : &*found;
}

AssetDataPackage* AssetDataTable::FindPackage(std::string_view key) {
    return const_cast<AssetDataPackage*>(GetAssetDataPackage(key));
}

const ABUnit* AssetDataTable::GetABUnit(std::string_view name) const {
    for (auto package = m_AllAssetDataPackages.rbegin(); package != m_AllAssetDataPackages.rend(); ++package) {
        if (const ABUnit* unit = package->GetABUnit(name)) return unit;
    }
    return nullptr;
}

std::vector<ABUnit> AssetDataTable::GetAllABUnit() const {
    std::vector<ABUnit> units;
    for (auto package = m_AllAssetDataPackages.rbegin(); package != m_AllAssetDataPackages.rend(); ++package) {
        std::ranges::copy(package->GetAllABUnit(), std::back_inserter(units));
    }
    return units;
}

int AssetDataTable::AddAssetBundleName(const std::string& name, std::vector<std::string> depends, std::string md5,
                                       int fileSize, std::int64_t buildTime, AssetDataPackage*& package) {
    package = nullptr;
    const auto [key, exportPath] = GetPackageKeyFromABName(name);
    // Empty for an empty name and for one like "/panel", whose first part is empty.
    if (key.empty()) return -1;
    package = FindPackage(key);
    // A package made here takes the present time as its build time, not that of the bundle, and is
    // not active until SwitchLanguage runs.
    if (!package) {
        package = &m_AllAssetDataPackages.emplace_back(key, exportPath, Clock::now().ticks());
        Log::i("#Create Config Group:{0}", key);
    }
    return package->AddAssetBundleName(name, std::move(depends), std::move(md5), fileSize, buildTime);
}

bool AssetDataTable::AddAssetData(std::string_view key, AssetData data) {
    AssetDataPackage* package = FindPackage(key);
    if (!package) Log::e("Not Find Group:{0}", key);
    return package && package->AddAssetData(std::move(data));
}

void AssetDataTable::Save(std::string_view outFolder) const {
    for (const AssetDataPackage& package : m_AllAssetDataPackages) package.Save(outFolder);
}

void AssetDataTable::Dump() const {
    Log::i("#DUMP AssetDataTable BEGIN");
    for (const AssetDataPackage& package : m_AllAssetDataPackages) package.Dump();
    Log::i("#DUMP AssetDataTable END");
}

std::optional<std::vector<ABUnit>> ABUnitHelper::CalculateLateList(const AssetDataTable* oldData,
                                                                   const AssetDataTable* newData, bool addNew) {
    if (!oldData || !newData) return std::nullopt;
    std::vector<ABUnit> units = newData->GetAllABUnit();
    std::ranges::reverse(units);
    std::erase_if(units, [&](const ABUnit& unit) {
        const ABUnit* old = oldData->GetABUnit(unit.abName);
        // With checksum "a" built at 100 in the old table, "b" at 200 is late, while "b" at 90 and
        // "a" at 200 are not.
        const bool isLate = old ? old->md5 != unit.md5 && old->buildTime < unit.buildTime : addNew;
        return !isLate;
    });
    return units;
}

}  // namespace Torvik
