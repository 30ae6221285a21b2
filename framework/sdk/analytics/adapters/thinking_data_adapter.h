#pragma once

#include "framework/sdk/analytics/data_analysis_adapter.h"

namespace Torvik {

/// Sends events with the hub's common data among their properties. It stays off without an app id.
class ThinkingDataAdapter final : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    using IDataAnalysisAdapter::CustomEventDic;

    [[nodiscard]] std::string_view Platform() const override { return "thinkingdata"; }

    void SetUserData(const ValueMap& dic) override;
    void CustomEvent(std::string_view eventID, const Value& label) override;
    void CustomEventDic(std::string_view eventId, const ValueMap* dic) override;
    void CustomEventDurationStart(std::string_view eventID) override;
    /// The service measures the duration itself.
    void CustomEventDuration(std::string_view eventID, std::int64_t duration) override;

private:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;
};

}  // namespace Torvik
