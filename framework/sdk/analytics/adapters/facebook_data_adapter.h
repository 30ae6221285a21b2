#pragma once

#include "framework/sdk/analytics/data_analysis_adapter.h"

namespace Torvik {

/// Facebook's app events. All but levels and payments are dropped until its SDK has started.
class FacebookDataAdapter final : public IDataAnalysisAdapter {
public:
    using IDataAnalysisAdapter::CustomEventDic;

    [[nodiscard]] std::string_view Platform() const override { return "facebook"; }
    [[nodiscard]] int GetPriorityScore() const override { return 0; }
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;

    void CustomEvent(std::string_view eventID, const Value& label) override;
    /// Throws std::invalid_argument for a label together with an entry "fb_description".
    void CustomValueEvent(std::string_view eventID, float value, std::string_view label, TextMap* dic) override;
    void CustomValueEvent(std::string_view eventID, float value, std::string_view label, ValueMap* dic) override;
    void CustomEventDic(std::string_view eventId, const ValueMap* dic) override;

    void LevelBegin(std::string_view levelID) override;
    void LevelComplate(std::string_view levelID) override;
    void LevelFailed(std::string_view levelID, std::string_view reason) override;
    void Pay(double cash, double coin) override;
};

}  // namespace Torvik
