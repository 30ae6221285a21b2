#include "framework/res/bundle/bundle_install.h"

#include <filesystem>

#include "framework/core/config/project_path_config.h"
#include "framework/core/files/file_mgr.h"
#include "framework/core/files/file_path.h"
#include "framework/core/log/log.h"
#include "framework/res/bundle/asset_data_table.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/host/prefs.h"

namespace Torvik::BundleInstall {
namespace {

void LoadDownloaded(AssetDataTable& table) {
    std::vector<std::string> files;
    FilePath::GetFileInFolder(FilePath::persistentDataPath4Res(), ProjectPathConfig::abConfigfileName(), files);
    for (const std::string& file : files) table.LoadPackageFromFile(file);
}

void DeleteObsoleteDownloads() {
    AssetDataTable downloaded;
    LoadDownloaded(downloaded);
    const auto obsolete = ABUnitHelper::CalculateLateList(&downloaded, &AssetDataTable::S(), false);
    for (const ABUnit& unit : *obsolete) {
        const std::string file = ProjectPathConfig::AssetBundleName2ExterUrl(unit.abName);
        if (FilePath::IsPlainFile(file)) Guarded([&] { std::filesystem::remove(file); });
    }
}

}  // namespace

void ReloadABTable() {
    AssetDataTable& table = AssetDataTable::S();
    table.Reset();
    std::vector<std::string> packaged;
    FileMgr::S().GetFileInInner(ProjectPathConfig::abConfigfileName(), packaged);
    for (const std::string& path : packaged) table.LoadPackageFromFile(path);
    ProcessNewInstall();
    LoadDownloaded(table);
    table.SwitchLanguage("cn");
}

bool CheckIsNewInstall() {
    const std::string key = Prefs::GetString(INNER_RES_PACKAGE);
    const AssetDataPackage* package = key.empty() ? nullptr : AssetDataTable::S().GetAssetDataPackage(key);
    if (!package) return true;
    const auto stored = static_cast<std::uint32_t>(Prefs::GetInt(INNER_RES_BUILDTIME));
    const auto difference = static_cast<std::int32_t>(static_cast<std::uint32_t>(package->buildTime()) - stored);
    return difference < -1 || difference > 1;
}

void ProcessNewInstall() {
    const bool isNew = CheckIsNewInstall();
    Log::i("Check Is New Install:{0}", isNew);
    if (!isNew) return;
    DeleteObsoleteDownloads();

    const auto& packages = AssetDataTable::S().allAssetDataPackages();
    if (packages.empty()) return;
    Prefs::SetString(INNER_RES_PACKAGE, packages.front().key());
    Prefs::SetInt(INNER_RES_BUILDTIME, static_cast<std::int32_t>(packages.front().buildTime()));
    Prefs::Save();
}

}  // namespace Torvik::BundleInstall
