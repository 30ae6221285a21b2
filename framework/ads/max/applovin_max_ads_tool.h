#pragma once

#include "framework/core/log/log.h"
#include "framework/core/singleton/singleton.h"
#include "platform/host/host_activity.h"

namespace Torvik {

/// The log of all MAX code, which the host may switch off.
class ApplovinMaxAdsTool final : public TSingleton<ApplovinMaxAdsTool> {
public:
    void Init() { m_ShowLog = HostActivity::ApplovinMaxAdsLog(); }

    void LogInfo(std::string_view message) const {
        if (m_ShowLog) Log::i(message);
    }
    void LogWarning(std::string_view message) const {
        if (m_ShowLog) Log::w(message);
    }
    void LogError(std::string_view message) const {
        if (m_ShowLog) Log::e(message);
    }

private:
    bool m_ShowLog = true;
};

}  // namespace Torvik
