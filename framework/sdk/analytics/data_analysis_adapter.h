#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/sdk/sdk_adapter.h"
#include "platform/base/text/text_map.h"
#include "platform/base/values/value.h"

namespace Torvik {

/// The contract of an analytics service. An adapter overrides what its service understands, and the rest does nothing.
/// A map that is passed by pointer may be absent; none is kept beyond the call.
class IDataAnalysisAdapter : public virtual ISDKAdapter {
public:
    /// The Platform of the attribution service, which everyday events pass by.
    static constexpr std::string_view kAttributionPlatform = "appsflyer";

    [[nodiscard]] virtual std::string_view Platform() const = 0;

    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus() {}
    virtual void SetUserData(const ValueMap& /*dic*/) {}

    virtual void LevelBegin(std::string_view /*levelID*/) {}
    virtual void LevelComplate(std::string_view /*levelID*/) {}
    virtual void LevelFailed(std::string_view /*levelID*/, std::string_view /*reason*/) {}

    /// The label is null, a text or a map.
    virtual void CustomEvent(std::string_view /*eventID*/, const Value& /*label*/) {}
    /// An adapter may add its own entries to `dic`.
    virtual void CustomValueEvent(std::string_view /*eventID*/, float /*value*/, std::string_view /*label*/,
                                  TextMap* /*dic*/) {}
    virtual void CustomValueEvent(std::string_view /*eventID*/, float /*value*/, std::string_view /*label*/,
                                  ValueMap* /*dic*/) {}

    virtual void CustomEventDurationStart(std::string_view /*eventID*/) {}
    virtual void CustomEventDuration(std::string_view /*eventID*/, std::int64_t /*duration*/) {}
    virtual void CustomEventMapValue(std::string_view /*key*/, std::string_view /*value*/) {}
    virtual void CustomEventMapSend(std::string_view /*eventID*/) {}

    virtual void Pay(double /*cash*/, double /*coin*/) {}
    virtual void SetUserLevel(int /*level*/) {}

    /// Unless overridden, the form below with the same entries, or with none for a map that is absent.
    virtual void CustomEventDic(std::string_view eventId, const TextMap* dic) {
        const ValueMap none;
        CustomEventDic(eventId, dic ? &dic->values() : &none);
    }
    virtual void CustomEventDic(std::string_view /*eventId*/, const ValueMap* /*dic*/) {}

    virtual void CheckRemoteConfig() {}
    virtual void AddIgnoreEvent(std::string_view /*adapterClassName*/, std::span<const std::string> /*eventIDs*/) {}
    virtual void AddWhiteListEvent(std::string_view /*adapterClassName*/, std::span<const std::string> /*eventIDs*/) {}
};

}  // namespace Torvik
