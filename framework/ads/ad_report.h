#pragma once

#include <string>
#include <string_view>

#include "framework/ads/platform_ads_adapter.h"
#include "platform/base/text/text_map.h"

/// What the handlers of both networks tell the analytics services.
namespace Torvik::AdReport {

/// Up to 15 digits, with an exponent below 0.0001: "12.5", "5E-05".
std::string NumberText(double number);
/// The parameter "type".
std::string TypeText(PlatformAdsHandler::AdTypeForMax type);

/// The winning offer for one ad.
struct Bid {
    PlatformAdsHandler::AdTypeForMax type;
    /// For a thousand impressions.
    double ecpm;
    /// One of the names in ADs.
    std::string_view mediator;
    /// In any letter case.
    std::string network;
    std::string placementId;

    /// The mediated network's side alone.
    [[nodiscard]] TextMap FillParameters() const;
    [[nodiscard]] TextMap ImpressionParameters() const;
};

/// To the milestones and to Firebase. `revenue` is for one impression.
void SendRevenue(float revenue, const std::string& network, const std::string& format);
/// To the hub, under the format's own name and under the common one.
void SendImpression(const std::string& eventName, const TextMap& parameters);

}  // namespace Torvik::AdReport
