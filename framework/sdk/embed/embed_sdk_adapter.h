#pragma once

#include <vector>

#include "framework/sdk/analytics/data_analysis_adapter.h"

namespace Torvik {

/// Starts the embedded SDK, and passes no event on to it.
class EmbedSDKAdapter final : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    [[nodiscard]] std::string_view Platform() const override { return "embed"; }

    void SetIgnore();
    [[nodiscard]] bool IsIgnoreEvt(std::string_view eventID) const;

private:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;

    std::vector<std::string_view> m_LstEmbedIgnore;
};

}  // namespace Torvik
