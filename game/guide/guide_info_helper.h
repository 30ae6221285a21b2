#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/prelude.h"
#include "platform/base/values/fields.h"

namespace Meridel::Game {

/// Two positions that an author has noted for a template.
struct GuideInfo {
    void Describe(Fields& fields) { fields("Position1", Position1)("Position2", Position2); }

    std::string Position1;
    std::string Position2;
};

/// Keeps an author's records as plain JSON, and publishes them to the game. The package cannot be written, so they are
/// published to the folder whose files take the place of the package's.
namespace GuideInfoHelper {

/// Makes the author's folder if it is missing.
std::string GetEditorSavePath(std::string_view name);
/// Relative, for FileMgr.
std::string GetRuntimeSavePath(std::string_view name);

/// Keeps and publishes it. False, with a message, if either fails.
bool SaveGuideInfo(std::string_view name, GuideInfo info);
/// The published record, or null.
std::unique_ptr<GuideInfo> GetGuideInfo(std::string_view name);
/// Replaces all that is published by the author's records. False if one could not be copied.
bool ExportAllGuideInfos();

}  // namespace GuideInfoHelper

}  // namespace Meridel::Game
