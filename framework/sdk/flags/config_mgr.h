#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/singleton/singleton.h"
#include "framework/sdk/attribution/attribution_status.h"

namespace Torvik {

/// Facts about this installation that switch features.
class ConfigMgr final : public TSingleton<ConfigMgr> {
public:
    static constexpr std::string_view STARTTIMEKEY = "key_firstopen_second";
    static constexpr std::string_view APPSTATEKEY = "key_app_state";

    /// When this manager was first used in the installation, in seconds since 1970.
    [[nodiscard]] std::int64_t firstOpenTime() const { return m_FirstOpenTimeTicks; }
    /// Whether the install is attributed as non-organic.
    [[nodiscard]] bool isBigBoomOpen() const { return AttributionStatus::IsNonOrganic(); }
    [[nodiscard]] bool GetBigBoomStateByTime(std::int64_t /*ticks*/) const { return true; }
    /// True unless the remote configuration names a state other than "online".
    [[nodiscard]] bool isAppOnline() const;

    void OnSingletonInit() override;

private:
    std::int64_t m_FirstOpenTimeTicks = 0;
};

namespace CustomExtensions {

inline bool IsAfNonOrganic() {
    return AttributionStatus::IsNonOrganic();
}

inline std::string GetSDKChannel() {
    return "googleplay";
}

}  // namespace CustomExtensions
}  // namespace Torvik
