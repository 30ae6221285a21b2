#pragma once

#include "framework/ads/platform_ads_adapter.h"
#include "platform/vendors/ad_units/ad_units.h"

namespace Torvik {

/// What the rewarded and interstitial handlers of all networks share: the unit, and the caller who waits for a show.
class FullscreenAdsHandler : public PlatformAdsHandler {
public:
    [[nodiscard]] bool Serves(AdFormat format, std::string_view unitId) const {
        return format == m_Format && unitId == m_AdUnitId;
    }

    /// At most one of the two runs, once.
    void SetCb(OnAdShown successCb, Action failedCb) {
        m_ShowSuccessCb = std::move(successCb);
        m_ShowFailedCb = std::move(failedCb);
    }

protected:
    explicit FullscreenAdsHandler(AdFormat format) : m_Format(format) {}

    [[nodiscard]] bool isRewarded() const { return m_Format == AdFormat::Rewarded; }
    /// The format as event names and log lines spell it.
    [[nodiscard]] std::string_view formatWord() const { return isRewarded() ? "reward" : "inter"; }

    // An exception from the caller's callback is logged, so that the unit is still reported and reloaded.
    void RunSuccessCb();
    void RunFailedCb();

    const AdFormat m_Format;
    std::string m_AdUnitId = "YOUR_AD_UNIT_ID";
    /// Whether the ad on the screen was clicked.
    bool m_IsClick = false;

private:
    OnAdShown m_ShowSuccessCb;
    Action m_ShowFailedCb;
};

}  // namespace Torvik
