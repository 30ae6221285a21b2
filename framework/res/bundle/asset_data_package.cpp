/*
 * Keeps bundles in an array and assets in a map whose records point into that array by index, so a
 * lookup leads from a name to its bundle and on to path, checksum and dependencies. Adding a
 * bundle also adds a record under its own name, which lets bundle names go through the same lookup
 * as asset names. The array may grow but must not be reordered, or the stored indexes would point
 * at other bundles.
 */
#include "framework/res/bundle/asset_data_package.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/config/project_path_config.h"
#include "framework/core/log/log.h"
#include "framework/core/save/serialize_helper.h"
#include "framework/res/res.h"
#include "platform/base/text/text.h"

namespace Torvik {

AssetDataPackage::AssetDataPackage(std::string key, std::string exportPath, std::int64_t buildTime)
    : m_Key(std::move(key)), m_BuildTime(buildTime), m_ExportPath(std::move(exportPath)) {}

AssetDataPackage::AssetDataPackage(SerializeData data, std::string path) : m_FolderPath(std::move(path)) {
    SetSerializeData(std::move(data));
}

const AssetData* AssetDataPackage::GetAssetData(std::string_view name) const {
    const auto found = m_AssetDataMap.find(Text::ToLower(name));
    return found == m_AssetDataMap.end() ? nullptr : &found->second;
}

// Turns down negative and too large indexes, so a record whose index has no bundle yields null
// instead of a read outside the array.
const ABUnit* AssetDataPackage::UnitAt(int index) const {
    return index >= 0 && index < std::ssize(m_ABUnitArray) ? &m_ABUnitArray[static_cast<std::size_t>(index)] : nullptr;
}

const ABUnit* AssetDataPackage::GetABUnit(std::string_view assetName) const {
    const AssetData* data = GetAssetData(assetName);
    return data ? UnitAt(data->assetBundleIndex()) : nullptr;
}

// Bundles have records of their own in the map, so the type is tested to keep them out of the
// result. The assets come in the order of their lower-case keys.
std::vector<const AssetData*> AssetDataPackage::GetAssetsInBundle(std::string_view abName) const {
    std::vector<const AssetData*> assets;
    for (const auto& [key, data] : m_AssetDataMap) {
        const ABUnit* unit = UnitAt(data.assetBundleIndex());
        if (data.assetType() != eResType::kAssetBundle && unit && unit->abName == abName) assets.push_back(&data);
    }
    return assets;
}

int AssetDataPackage::GetAssetBundleIndex(std::string_view name) const {
    const auto found = std::ranges::find(m_ABUnitArray, name, &ABUnit::abName);
    if (found != m_ABUnitArray.end()) return static_cast<int>(found - m_ABUnitArray.begin());
    Log::w("Failed Find AssetBundleIndex By Name:{0}", name);
    return -1;
}

std::optional<std::string> AssetDataPackage::GetAssetBundleName(std::string_view assetName, int index) const {
    const ABUnit* unit = GetAssetData(assetName) ? UnitAt(index) : nullptr;
    return unit ? std::optional(unit->abName) : std::nullopt;
}

std::optional<std::string> AssetDataPackage::GetAssetBundlePath(std::string_view assetName) const {
    const ABUnit* unit = GetABUnit(assetName);
    return unit ? std::optional(m_FolderPath + unit->abName) : std::nullopt;
}

// Takes a bundle name because AddAssetBundleName records bundles as assets too; an asset name
// gives the dependencies of its bundle. An empty list means a bundle that needs none, nothing
// means that no bundle was found.
std::optional<std::vector<std::string>> AssetDataPackage::GetAssetBundleDepends(std::string_view abName) const {
    const ABUnit* unit = GetABUnit(abName);
    return unit ? std::optional(unit->abDepends) : std::nullopt;
}

int AssetDataPackage::AddAssetBundleName(const std::string& name, std::vector<std::string> depends, std::string md5,
                                         int fileSize, std::int64_t buildTime) {
    if (name.empty()) return -1;
    // The name is looked up in any letter case: with "ui/a" at 0 and "ui/b" at 1, adding "UI/A"
    // gives 0 and drops the new dependencies, checksum, size and time.
    if (const AssetData* known = GetAssetData(name)) return known->assetBundleIndex();
    const int index = static_cast<int>(m_ABUnitArray.size());
    m_ABUnitArray.emplace_back(name, std::move(depends), std::move(md5), fileSize, buildTime);
    AddAssetData({name, eResType::kAssetBundle, index});
    return index;
}

bool AssetDataPackage::AddAssetData(AssetData data) {
    const std::string key = Text::ToLower(data.assetName());
    if (key.ends_with(' ')) Log::e("Asset Name Is InValid:{0}", key);
    // Copies `data`, as the message below still needs it when the name is taken.
    const auto [record, isNew] = m_AssetDataMap.emplace(key, data);
    if (isNew) return true;

    const auto bundleOf = [this](const AssetData& asset) {
        const ABUnit* unit = UnitAt(asset.assetBundleIndex());
        return unit ? unit->abName : std::string();
    };
    const std::string oldBundle = bundleOf(record->second);
    const std::string message =
        fmt::format("Already Add AssetData :{} \n OldAB:{}      NewAB:{}", data.assetName(), oldBundle, bundleOf(data));
    if (data.assetName().ends_with("spritesdata") || Text::Contains(oldBundle, "anim")) {
        Log::w(message);
    } else {
        Log::e(message);
    }
    return false;
}

void AssetDataPackage::LoadFromFile(const std::string& path) {
    if (std::optional<SerializeData> data = SerializeData::FromFile(path)) SetSerializeData(*std::move(data));
}

void AssetDataPackage::SetSerializeData(SerializeData data) {
    Reset();
    m_Key = std::move(data.key);
    m_BuildTime = data.buildTime;
    m_ABUnitArray = std::move(data.abUnitArray);
    // Done after the bundles are in place, since the message for a repeated name looks both
    // bundles up in m_ABUnitArray. A repeated name in the data is logged and dropped.
    for (AssetData& asset : data.assetDataArray) AddAssetData(std::move(asset));
}

AssetDataPackage::SerializeData AssetDataPackage::GetSerializeData() const {
    SerializeData data{.key = m_Key, .abUnitArray = m_ABUnitArray, .buildTime = m_BuildTime};
    // Assets leave in key order, not in the order they were added; the bundles keep theirs, so the
    // indexes still fit.
    for (const auto& [key, asset] : m_AssetDataMap) data.assetDataArray.push_back(asset);
    return data;
}

void AssetDataPackage::Save(std::string_view outFolder) const {
    // "out/" and the export path "ui" give "out/ui/" and the configuration file name.
    const std::string path = fmt::format("{}{}/{}", outFolder, m_ExportPath, ProjectPathConfig::abConfigfileName());
    const ObjectGraph::Record record = GetSerializeData().ToRecord();
    if (SerializeHelper::SerializeBinary(path, &record)) {
        Log::i("Success Save AssetDataTable:{0}", path);
    } else {
        Log::e("Failed Save AssetDataTable:{0}", path);
    }
}

void AssetDataPackage::Dump() const {
    std::string bundles;
    for (const ABUnit& unit : m_ABUnitArray) bundles += unit.ToString() + "\n";
    std::string assets;
    for (const auto& [key, asset] : m_AssetDataMap) {
        assets += fmt::format("{} Bundle:{} Type:{}\n", asset.assetName(), asset.assetBundleIndex(), asset.assetType());
    }
    const auto section = [](const std::string& lines) {
        return " #DUMP AssetBundleNameArray BEGIN\n" + lines + " #DUMP AssetBundleNameArray END\n";
    };
    Log::i("#DUMP AssetDataGroup :{0}\n{1}{2}#DUMP AssetDataGroup END", m_Key, section(bundles), section(assets));
}

// Both go together, since the records hold indexes into the array. Key, build time and paths stay.
void AssetDataPackage::Reset() {
    m_ABUnitArray.clear();
    m_AssetDataMap.clear();
}

}  // namespace Torvik
