#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/res/bundle/asset_data.h"
#include "platform/base/object_graph/object_graph.h"

namespace Torvik {

/// A file of the record format whose root object is no AssetDataPackage::SerializeData.
class NotSerializeData final : public DataError {
public:
    using DataError::DataError;
};

/// The bundles and assets of one top-level bundle folder, or of one language or variant in it. Names are looked up in
/// any letter case. Pointers that it gives are good until it is next changed.
class AssetDataPackage {
public:
    /// The stored form.
    struct SerializeData {
        /// Throws FileError for a file that cannot be read, NotSerializeData for a sound one whose root is of another
        /// class, and DataError for one that is unsound. Each message begins with the path.
        static SerializeData Read(const std::string& path);
        /// Nothing, with LogRefusal's line, for a file that Read refuses.
        static std::optional<SerializeData> FromFile(const std::string& path);
        /// The one error line for what Read threw: "Failed Load AssetDataTable:" and the message for a root of another
        /// class, else "Failed Deserialize AssetDataTable:" and the message.
        static void LogRefusal(const std::exception& error);
        /// Throws DataError for other classes than the configuration's own, a bundle index out of range, and a bundle
        /// name that could lead out of the bundle folder.
        static SerializeData FromRecord(const ObjectGraph::Record& record);
        [[nodiscard]] ObjectGraph::Record ToRecord() const;

        std::string key;
        std::vector<ABUnit> abUnitArray;
        std::vector<AssetData> assetDataArray;
        std::int64_t buildTime = 0;
    };

    AssetDataPackage(std::string key, std::string exportPath, std::int64_t buildTime);
    AssetDataPackage(SerializeData data, std::string path);

    [[nodiscard]] const std::string& key() const { return m_Key; }
    /// In ticks.
    [[nodiscard]] std::int64_t buildTime() const { return m_BuildTime; }
    [[nodiscard]] const std::string& exportPath() const { return m_ExportPath; }

    [[nodiscard]] const AssetData* GetAssetData(std::string_view name) const;
    /// The bundle that holds the asset.
    [[nodiscard]] const ABUnit* GetABUnit(std::string_view assetName) const;
    [[nodiscard]] const std::vector<ABUnit>& GetAllABUnit() const { return m_ABUnitArray; }
    /// The assets and scenes that it places in the bundle of that exact name.
    [[nodiscard]] std::vector<const AssetData*> GetAssetsInBundle(std::string_view abName) const;
    /// By its exact name; -1, with a warning, if there is none.
    [[nodiscard]] int GetAssetBundleIndex(std::string_view name) const;
    /// The bundle at `index`, if this package holds the asset.
    [[nodiscard]] std::optional<std::string> GetAssetBundleName(std::string_view assetName, int index) const;
    [[nodiscard]] std::optional<std::string> GetAssetBundlePath(std::string_view assetName) const;
    [[nodiscard]] std::optional<std::vector<std::string>> GetAssetBundleDepends(std::string_view abName) const;

    /// Gives the bundle's index, which for a name that is known is the old one; -1 for an empty name.
    int AddAssetBundleName(const std::string& name, std::vector<std::string> depends, std::string md5, int fileSize,
                           std::int64_t buildTime);
    /// False for a name that is taken; the first record stays.
    bool AddAssetData(AssetData data);

    /// A file that cannot be read changes nothing.
    void LoadFromFile(const std::string& path);
    [[nodiscard]] SerializeData GetSerializeData() const;
    /// `outFolder` ends in "/".
    void Save(std::string_view outFolder) const;
    void Dump() const;
    void Reset();

private:
    void SetSerializeData(SerializeData data);
    [[nodiscard]] const ABUnit* UnitAt(int index) const;

    std::string m_Key;
    std::int64_t m_BuildTime = 0;
    std::string m_ExportPath;
    std::string m_FolderPath;
    std::vector<ABUnit> m_ABUnitArray;
    /// By lower-case name.
    std::map<std::string, AssetData> m_AssetDataMap;
};

}  // namespace Torvik
