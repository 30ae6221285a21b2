#pragma once

#include <string>

#include "platform/vendors/ad_units/ad_units.h"

/// The TradPlus mediation service. It calls back on the main thread.
///
/// Besides what AdUnits reads, the script's section "tradplus" has, for all units or for one, "ecpm", "ecpmExact",
/// "ecpmPrecision", "adSourceName" and "isoCode".
namespace Platform::TradPlusSdk {

enum class BannerPosition { BottomCenter = 5 };

/// Displayed stands for the impression and DisplayFailed for a video error. There is no RevenuePaid.
struct AdEvent {
    AdStep step;
    /// A JSON object; empty for LoadFailed.
    std::string adInfo;
    /// Only of LoadFailed.
    std::string unitId;
    /// Of LoadFailed and DisplayFailed.
    std::string message;
};

/// Without an id there is no answer.
void InitializeSdk(std::string_view appId, Action onReady);

/// The listener hears of every unit of that format.
void Subscribe(AdFormat format, Delegate<void(const AdEvent&)> listener);
/// Comes before a unit's first request.
void LoadPlugins(AdFormat format, const std::string& unitId);

// Interstitials and rewarded videos.
void RequestAd(AdFormat format, const std::string& unitId, bool autoReload);
bool IsAdReady(AdFormat format, const std::string& unitId);
void ShowAd(AdFormat format, const std::string& unitId);

/// The banner loads by itself, and starts hidden.
void CreateBanner(const std::string& unitId, BannerPosition position);
void ShowBanner(const std::string& unitId, bool show);

}  // namespace Platform::TradPlusSdk
