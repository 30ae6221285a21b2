/*
 * Fixes the time of first use in the preferences and reads the application's state from the remote
 * configuration table.
 */
#include "framework/sdk/flags/config_mgr.h"

#include "framework/core/util/helper.h"
#include "framework/table/td_remote_config.h"
#include "platform/base/text/text.h"
#include "platform/host/prefs.h"

namespace Torvik {

void ConfigMgr::OnSingletonInit() {
    // Text that does not parse counts as absent and is replaced by the current time; a valid one
    // is kept as it is.
    const std::optional<std::int64_t> stored = Text::ParseInt64(Prefs::GetString(STARTTIMEKEY));
    m_FirstOpenTimeTicks = stored.value_or(Helper::GetCurrentTimeSecond());
    if (!stored) Prefs::SetString(STARTTIMEKEY, std::to_string(m_FirstOpenTimeTicks));
}

bool ConfigMgr::isAppOnline() const {
    const TDRemoteConfig* state = TDRemoteConfigTable::GetData(APPSTATEKEY);
    // A missing row counts as online, and so does " Online "; an empty value does not.
    return !state || Text::EqualsIgnoreCase(Text::Trim(state->value()), "online");
}

}  // namespace Torvik
