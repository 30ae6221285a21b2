#pragma once

#include <optional>
#include <string>

#include "framework/core/prelude.h"
#include "platform/base/values/value.h"

namespace Torvik {

/// What a TradPlus callback says of its ad. A text that is missing is empty.
struct TradPlusAdInfo {
    /// Stands in for a figure that is missing or unreadable.
    static constexpr double kDefaultEcpm = 0.2f;

    explicit TradPlusAdInfo(const ValueMap& members);

    /// For a thousand impressions: the exact figure if there is said to be one.
    [[nodiscard]] double bestEcpm() const { return EcpmPrecision == "exact" ? EcpmExact : Ecpm; }

    std::string TpAdUnitId;
    std::string AdSourceName;
    std::string AdNetworkId;
    std::string AdSourceId;
    double Ecpm;
    std::string EcpmPrecision;
    double EcpmExact;
    std::string IsoCode;
    std::string NetworkType;
    std::optional<ValueMap> ConfigBeanConfig;
};

/// How a mediated network knows the app and the unit.
struct ConfigBean {
    explicit ConfigBean(const ValueMap& members);

    std::string AppId;
    std::string AppKey;
    std::string PlacementId;
    std::string UnitId;
};

}  // namespace Torvik
