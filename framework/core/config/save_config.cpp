#include "framework/core/config/save_config.h"

#include <fmt/format.h>

#include "platform/base/text/utf8.h"
#include "platform/base/values/json_fields.h"
#include "platform/engine/assets/resources.h"

namespace Torvik {
namespace {

void CheckSetting(std::string_view name, std::string_view value) {
    if (value.size() < SaveConfig::kShortestSetting || !Utf8::IsValid(value)) {
        throw DataError(fmt::format("{}: its {} needs at least {} bytes of UTF-8", SaveConfig::kPath, name,
                                    SaveConfig::kShortestSetting));
    }
}

}  // namespace

void SaveConfig::CheckPackaged() {
    const AssetPtr<SaveConfig> config = Resources::Load<SaveConfig>(kPath);
    if (!config) throw DataError(fmt::format("{} is missing", kPath));
    CheckSetting("key", config->key);
    CheckSetting("iv", config->iv);
}

}  // namespace Torvik
