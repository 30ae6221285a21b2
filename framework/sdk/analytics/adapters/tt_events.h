#pragma once

#include <string>
#include <string_view>

#include "framework/core/event/on_event.h"
#include "framework/core/singleton/singleton.h"
#include "framework/sdk/analytics/data_analysis_adapter.h"

namespace Torvik {

/// Hands events to TTEventSender. No record of the configuration names it.
class TTEvtAdapter final : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    using IDataAnalysisAdapter::CustomEventDic;

    [[nodiscard]] std::string_view Platform() const override { return "tea"; }

    void CustomEvent(std::string_view eventID, const Value& label) override;
    void CustomEventDic(std::string_view eventId, const ValueMap* dic) override;
};

namespace TTEventSender {

// The TT SDK has no side on this platform, so these two reach no service.
inline void TTEventSendV3(std::string_view /*eventName*/, const TextMap& /*dict*/) {}
inline void GetABTestConfs() {}

/// Takes the A/B configuration, keys and values with "=" between all of them, and sends OnLibraABAllFetch. Once a text
/// has been read to its end, later ones are ignored.
void abConfsCallback(std::string_view resultStr);
/// The value of that configuration, else the preference "LibraABConfig_" and the key, else the default.
std::string GetABTestConf(std::string_view keyName, std::string_view defaultVal);

}  // namespace TTEventSender

class LibraABMgr final : public TSingleton<LibraABMgr> {
public:
    void OnSingletonInit() override;

    /// Listens to OnLibraABAllFetch.
    void RegisterABFetchCallback(OnEvent callback);
    void FetchABConfs(OnEvent callback) { RegisterABFetchCallback(std::move(callback)); }
    void FetchABConfs() {}
    /// Always the default, on this platform.
    [[nodiscard]] std::string GetLibraConf(std::string_view /*key*/, std::string defaultVal) const {
        return defaultVal;
    }
};

}  // namespace Torvik
