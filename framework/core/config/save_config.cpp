/*
 * Checks the packaged settings once and keeps a copy, which later calls read instead of the asset.
 * Kept goes through CheckPackaged, so the optional is filled before it is dereferenced.
 */
#include "framework/core/config/save_config.h"

#include <optional>

#include <fmt/format.h>

#include "platform/base/core/run_local.h"
#include "platform/base/text/utf8.h"
#include "platform/base/values/json_fields.h"
#include "platform/engine/assets/resources.h"

namespace Torvik {
namespace {

// Stays empty until both settings have passed, so after a failure the next call checks again.
struct KeptSettings {
    std::optional<SaveConfig::Settings> settings;
};

// The size counts bytes, not characters: five two-byte letters pass. The error names the setting
// but leaves out its value.
void CheckSetting(std::string_view name, std::string_view value) {
    if (value.size() < SaveConfig::kShortestSetting || !Utf8::IsValid(value)) {
        throw DataError(fmt::format("{}: its {} needs at least {} bytes of UTF-8", SaveConfig::kPath, name,
                                    SaveConfig::kShortestSetting));
    }
}

}  // namespace

void SaveConfig::CheckPackaged() {
    std::optional<Settings>& kept = RunLocal<KeptSettings>().settings;
    if (kept) return;
    const AssetPtr<SaveConfig> config = Resources::Load<SaveConfig>(kPath);
    if (!config) throw DataError(fmt::format("{} is missing", kPath));
    CheckSetting("key", config->key);
    CheckSetting("iv", config->iv);
    kept = Settings{config->key, config->iv};
}

const SaveConfig::Settings& SaveConfig::Kept() {
    CheckPackaged();
    return *RunLocal<KeptSettings>().settings;
}

}  // namespace Torvik
