#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/singleton/singleton.h"
#include "platform/base/values/value.h"

namespace Torvik {

/// One platform's way to the Rangers application log. What a client does not override does nothing, and gives the
/// default.
class IRangersClient {
public:
    virtual ~IRangersClient() = default;

    virtual void InitConf(std::string_view /*appId*/, std::string_view /*channel*/) {}
    virtual void SetUserId(std::string_view /*uuid*/) {}
    /// `dictParams` may be absent.
    virtual void SendEvent(std::string_view /*label*/, const ValueMap* /*dictParams*/) {}

    virtual int GetABIntValue(std::string_view /*key*/, int defaultVal) { return defaultVal; }
    virtual std::string GetABStringValue(std::string_view /*key*/, std::string defaultVal) { return defaultVal; }
    virtual bool GetABBoolValue(std::string_view /*key*/, bool defaultVal) { return defaultVal; }
    virtual std::optional<std::string> GetABVersion() { return std::nullopt; }
};

class RangersDummyClient final : public IRangersClient {};

/// Until InitConf it behaves as the dummy does.
class RangersAndroidClient final : public IRangersClient {
public:
    void InitConf(std::string_view appId, std::string_view channel) override;
    void SetUserId(std::string_view uuid) override;
    void SendEvent(std::string_view label, const ValueMap* dictParams) override;

    int GetABIntValue(std::string_view key, int defaultVal) override;
    std::string GetABStringValue(std::string_view key, std::string defaultVal) override;
    bool GetABBoolValue(std::string_view key, bool defaultVal) override;
    std::optional<std::string> GetABVersion() override;

private:
    bool mInited = false;
};

class RangersClientMgr final : public TSingleton<RangersClientMgr> {
public:
    IRangersClient& GetInstance() { return m_RangersInstance; }

private:
    RangersAndroidClient m_RangersInstance;
};

}  // namespace Torvik
