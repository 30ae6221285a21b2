#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton/singleton.h"
#include "framework/res/bundle/asset_data_package.h"

namespace Torvik {

/// The bundle configuration: which bundle holds an asset, and which bundles that one needs. Among the active packages
/// the one loaded first answers first. Pointers that it gives are good until it is next changed.
class AssetDataTable final : public TSingleton<AssetDataTable> {
public:
    /// In load order, one for each key.
    [[nodiscard]] const std::list<AssetDataPackage>& allAssetDataPackages() const { return m_AllAssetDataPackages; }

    void Reset();
    /// Takes the place of a package of the same key, unless that one is newer. Throws what SerializeData::Read throws,
    /// and then changes nothing.
    void LoadPackageFromFile(const std::string& path);
    /// Activates the packages of that language, and those that have none.
    void SwitchLanguage(std::string_view key);

    // These ask the active packages.

    [[nodiscard]] const AssetData* GetAssetData(std::string_view assetName) const;
    [[nodiscard]] std::optional<std::string> GetAssetBundleName(std::string_view assetName, int index) const;
    [[nodiscard]] std::optional<std::string> GetAssetBundlePath(std::string_view assetName) const;
    /// The names of the assets and scenes that are looked for in the bundle of that name.
    [[nodiscard]] std::vector<std::string> GetAssetNamesInBundle(std::string_view bundleName) const;
    /// `url` is a bundle's location or name. Empty if it needs none or is unknown.
    [[nodiscard]] std::vector<std::string> GetAllDependenciesByUrl(const std::string& url) const;

    // These ask all packages, the last loaded first.

    [[nodiscard]] const AssetDataPackage* GetAssetDataPackage(std::string_view key) const;
    [[nodiscard]] const ABUnit* GetABUnit(std::string_view name) const;
    [[nodiscard]] std::vector<ABUnit> GetAllABUnit() const;

    // The export side

    /// Gives the bundle's index in `package`, which is made if need be; -1 and null for a name that gives no key.
    int AddAssetBundleName(const std::string& name, std::vector<std::string> depends, std::string md5, int fileSize,
                           std::int64_t buildTime, AssetDataPackage*& package);
    bool AddAssetData(std::string_view key, AssetData data);
    /// `outFolder` ends in "/".
    void Save(std::string_view outFolder) const;

    void Dump() const;

private:
    AssetDataPackage* FindPackage(std::string_view key);
    /// What the first active package with an answer gives.
    template <class Ask>
    auto AskActive(Ask ask) const;

    std::list<AssetDataPackage> m_AllAssetDataPackages;
    /// In the order in which they answer.
    std::vector<const AssetDataPackage*> m_ActiveAssetDataPackages;
};

namespace ABUnitHelper {

/// The bundles of `newData` that are later builds with another checksum than in `oldData`, and with `addNew` those
/// that `oldData` lacks. Nothing if a table is missing.
std::optional<std::vector<ABUnit>> CalculateLateList(const AssetDataTable* oldData, const AssetDataTable* newData,
                                                     bool addNew);

}  // namespace ABUnitHelper

}  // namespace Torvik
