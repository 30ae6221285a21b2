#pragma once

#include "framework/sdk/analytics/data_analysis_adapter.h"

namespace Torvik {

/// The Rangers application log. It stays off without an app id.
class RangersAdapter final : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    using IDataAnalysisAdapter::CustomEventDic;

    [[nodiscard]] std::string_view Platform() const override { return "rangers"; }

    void CustomEvent(std::string_view eventID, const Value& label) override;
    void CustomEventDic(std::string_view eventId, const ValueMap* dic) override;

private:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;
};

}  // namespace Torvik
