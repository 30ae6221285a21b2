#pragma once

#include <string_view>

/// Fills AssetDataTable::S() at start, for the resource manager.
namespace Torvik::BundleInstall {

// The preferences that remember the installed package.
inline constexpr std::string_view INNER_RES_PACKAGE = "eirp_1988520905";
inline constexpr std::string_view INNER_RES_BUILDTIME = "eirv_1988520905";

/// Reads the packaged configuration files, then the downloaded ones.
void ReloadABTable();
/// Whether the table's packages are not those that the last ProcessNewInstall saw.
bool CheckIsNewInstall();
/// On a new install, deletes the downloaded bundles of which the table has a newer build.
void ProcessNewInstall();

}  // namespace Torvik::BundleInstall
