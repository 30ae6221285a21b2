#pragma once

#include <string>
#include <string_view>

#include "framework/core/singleton/mono_singleton.h"
#include "framework/sdk/attribution/attribution_status.h"
#include "platform/vendors/appsflyer/appsflyer.h"

namespace Torvik {

/// Receives the attribution service's answers. The first status that an install hears is kept for good.
class AppsFlyerInstance final : public TMonoSingleton<AppsFlyerInstance>, public AppsFlyer::IConversionData {
public:
    static constexpr std::string_view kSingletonName = "AppsFlyerInstance";

    void OnSingletonInit() override;
    [[nodiscard]] bool IsNonOrganicUser() const { return AttributionStatus::IsNonOrganic(); }

    void onConversionDataSuccess(std::string_view conversionData) override;
    void onConversionDataFail(std::string_view error) override;
    void onAppOpenAttribution(std::string_view attributionData) override;
    void onAppOpenAttributionFailure(std::string_view error) override;
    void onInviteLinkGenerated(std::string_view /*link*/) override {}
    void onInviteLinkGeneratedFailure(std::string_view /*error*/) override {}
    void onOpenStoreLinkGenerated(std::string_view link) override;

private:
    void SetAfAwakeTime();
    /// Reports how long the service took to answer.
    void CheckAfCallbackTime();

    /// Milliseconds from 1970 on the local clock.
    std::string m_AfAwakeTimeString = "0";
    bool m_CheckedAfCallbackTime = false;
};

}  // namespace Torvik
