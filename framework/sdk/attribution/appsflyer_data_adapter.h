#pragma once

#include <set>

#include "framework/sdk/analytics/data_analysis_adapter.h"

namespace Torvik {

/// Starts the attribution service, and sends it payments and the events of a whitelist.
class AppsflyerDataAdapter final : public IDataAnalysisAdapter {
public:
    [[nodiscard]] std::string_view Platform() const override { return kAttributionPlatform; }
    [[nodiscard]] int GetPriorityScore() const override { return 0; }
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;

    void CustomEvent(std::string_view eventID, const Value& label) override;
    /// In both forms an entry of `dic` wins over the value and the label.
    void CustomValueEvent(std::string_view eventID, float value, std::string_view label, TextMap* dic) override;
    void CustomValueEvent(std::string_view eventID, float value, std::string_view label, ValueMap* dic) override;
    void CustomEventDic(std::string_view eventId, const TextMap* dic) override;
    void CustomEventDic(std::string_view eventId, const ValueMap* dic) override;
    void Pay(double cash, double coin) override;

    // Both throw NotImplementedError.
    void AddIgnoreEvent(std::string_view adapterClassName, std::span<const std::string> eventIDs) override;
    void AddWhiteListEvent(std::string_view adapterClassName, std::span<const std::string> eventIDs) override;

    void SetAfWhiteList();
    void AddAfWhiteListEvent(std::span<const std::string> eventIDs);
    [[nodiscard]] bool IsWhiteEvt(std::string_view eventID) const { return m_LstAFWhiteList.contains(eventID); }

private:
    std::set<std::string, std::less<>> m_LstAFWhiteList;
};

}  // namespace Torvik
