/*
 * Builds the global bundle table from the packaged tables first and then the downloaded ones,
 * which replace those of the same key unless they are older. Between the two it compares the
 * packaged build with the one noted in Prefs, and on a change deletes downloaded bundles that the
 * package supersedes.
 */
#include "framework/res/bundle/bundle_install.h"

#include <filesystem>

#include "framework/core/config/project_path_config.h"
#include "framework/core/files/file_mgr.h"
#include "framework/core/files/file_path.h"
#include "framework/core/log/log.h"
#include "framework/res/bundle/asset_data_table.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/engine/application.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/host/prefs.h"

namespace Torvik::BundleInstall {
namespace {

/// One that cannot be used is left out for this run and left where it is, as a downloaded table is; with `tell`, in one
/// line of the log.
void LoadDownloaded(AssetDataTable& table, bool tell) {
    std::vector<std::string> files;
    FilePath::GetFileInFolder(FilePath::persistentDataPath4Res(), ProjectPathConfig::abConfigfileName(), files);
    for (const std::string& file : files) {
        // Inside the loop, so one unusable file does not keep the rest from loading.
        try {
            table.LoadPackageFromFile(file);
        } catch (const std::exception& error) {
            if (tell) AssetDataPackage::SerializeData::LogRefusal(error);
        }
    }
}

/// False, with the run failing, if one of them is damaged: the game cannot do without them.
bool LoadPackaged(AssetDataTable& table) {
    std::vector<std::string> files;
    FileMgr::S().GetFileInInner(ProjectPathConfig::abConfigfileName(), files);
    try {
        for (const std::string& file : files) table.LoadPackageFromFile(file);
        return true;
    } catch (const std::exception& error) {
        Application::Fail(DamagedPackage(error.what()));
        return false;
    }
}

void DeleteObsoleteDownloads() {
    AssetDataTable downloaded;
    LoadDownloaded(downloaded, false);
    // Downloads stand as the old side and the package as the new, so this lists bundles that the
    // package has in a later build with another checksum. The global table must not hold downloads
    // yet. With both tables given, the result is never nothing.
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
    // Before anything is written, since the run ends.
    if (!LoadPackaged(table)) return;
    ProcessNewInstall();
    LoadDownloaded(table, true);
    // Comes last, since the reset emptied the active packages and loading a new key activates
    // none.
    table.SwitchLanguage("cn");
}

bool CheckIsNewInstall() {
    const std::string key = Prefs::GetString(INNER_RES_PACKAGE);
    const AssetDataPackage* package = key.empty() ? nullptr : AssetDataTable::S().GetAssetDataPackage(key);
    if (!package) return true;
    const auto stored = static_cast<std::uint32_t>(Prefs::GetInt(INNER_RES_BUILDTIME));
    // Prefs holds just the low 32 bits, so the subtraction is unsigned and wraps: stored
    // 4294967295 against 0 gives 1, still the same build, while 100 against 102 gives 2, a new
    // one.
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
    // Noted after the deletion, so a run that ends before this point repeats it next time.
    Prefs::SetString(INNER_RES_PACKAGE, packages.front().key());
    Prefs::SetInt(INNER_RES_BUILDTIME, static_cast<std::int32_t>(packages.front().buildTime()));
    Prefs::Save();
}

}  // namespace Torvik::BundleInstall
