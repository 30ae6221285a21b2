/*
 * Declares the adapter that starts a TalkingData session and reports events to it, plain, labelled
 * or with a map of parameters.
 */
#pragma once

#include "framework/sdk/analytics/data_analysis_adapter.h"

namespace Torvik {

class TalkingDataAdapter final : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    [[nodiscard]] std::string_view Platform() const override { return "talkingData"; }

    void CustomEvent(std::string_view eventID, const Value& label) override;
    /// Throws std::invalid_argument without a map.
    void CustomEventDic(std::string_view eventId, const TextMap* dic) override;
    // Declared next to the TextMap overload because overriding just one of them would hide the
    // other from calls made on this class.
    void CustomEventDic(std::string_view eventId, const ValueMap* dic) override;

private:
    bool DoAdapterInit(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;
};

}  // namespace Torvik
