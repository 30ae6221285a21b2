#pragma once

#include "framework/core/singleton/singleton.h"

namespace Torvik {

/// Asks the host whether the install was organic, which it counts as until then.
class InstallReferrerMgr final : public TSingleton<InstallReferrerMgr> {
public:
    /// Each answer is taken on the main thread, and followed by OnAFStatusFetched.
    void GetInstallReferer();

    [[nodiscard]] bool isNonOrganicUser() const { return !m_UserStatus; }
    void setIsNonOrganicUser(bool nonOrganic) { m_UserStatus = !nonOrganic; }
    /// Whether an answer has come.
    [[nodiscard]] bool isInit() const { return m_Init; }

private:
    void OnReceiveRefererResult(bool isOrganic);

    bool m_UserStatus = true;
    bool m_Init = false;
};

}  // namespace Torvik
