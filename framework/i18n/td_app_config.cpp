/*
 * Sorts the rows of one table into applications and their properties. A row whose value is
 * "Android" or "Universal" declares an application under its id; the properties stand in rows
 * named by that id, a dot and the property. The second list is made from a copy of the first, and
 * Reset drops both together.
 */
#include "framework/i18n/td_app_config.h"

#include "framework/core/util/random_helper.h"
#include "framework/i18n/i18_mgr.h"
#include "platform/host/host.h"

namespace Torvik {
namespace {

using Handler = TDAppConfigTable::ConfigHandler;

struct HandlerLists {
    std::optional<std::vector<Handler>> all;
    std::optional<std::vector<Handler>> others;
};

}  // namespace

std::string Handler::Read(const std::string& property) const {
    const TDAppConfig* row = GetData(identifier + "." + property);
    return row ? row->value() : std::string();
}

std::string Handler::ReadTranslated(const std::string& property) const {
    // For the application "game" and the prefix "zh" the name is sought under "game.name_zh", then
    // under "game.name".
    const TDAppConfig* row = GetData(identifier + "." + property + "_" + I18Mgr::S().langugePrefix());
    return row ? row->value() : Read(property);
}

const std::vector<Handler>& TDAppConfigTable::GetConfigHandlerList() {
    auto& all = RunLocal<HandlerLists>().all;
    if (all) return *all;
    // Set before the loop, so that a table without applications also counts as built and is not
    // scanned again.
    all.emplace();
    for (const TDAppConfig& row : dataList()) {
        if (row.value() == "Android" || row.value() == "Universal") all->push_back({row.id()});
    }
    return *all;
}

std::optional<Handler> TDAppConfigTable::GetConfigHandler(std::string_view bundleID) {
    for (const Handler& handler : GetConfigHandlerList()) {
        if (handler.identifier == bundleID) return handler;
    }
    return std::nullopt;
}

const std::vector<Handler>& TDAppConfigTable::GetExtensionConfigList() {
    auto& others = RunLocal<HandlerLists>().others;
    // Handlers are equal when their identifiers are, so this takes the running application out of
    // the copy.
    if (!others) std::erase(others.emplace(GetConfigHandlerList()), Handler{Host::appIdentifier()});
    return *others;
}

std::optional<Handler> TDAppConfigTable::GetRandomExtensionConfig() {
    const std::vector<Handler>& others = GetExtensionConfigList();
    if (others.empty()) return std::nullopt;
    return others[static_cast<std::size_t>(RandomHelper::Range(0, static_cast<int>(others.size())))];
}

void TDAppConfigTable::Reset() {
    // References to the lists that were handed out earlier end here.
    RunLocal<HandlerLists>() = {};
}

}  // namespace Torvik
