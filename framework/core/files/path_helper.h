#pragma once

#include <string>
#include <string_view>

/// A dot or a slash in first place counts as part of the name.
namespace Torvik::PathHelper {

std::string FileNameWithoutSuffix(std::string_view name);
/// "UI/Icons/coin.png" gives "coin".
std::string FullAssetPath2Name(std::string_view fullPath);
/// Absolute, and ending in "/".
std::string GetFolderPath(std::string_view filePath);

}  // namespace Torvik::PathHelper
