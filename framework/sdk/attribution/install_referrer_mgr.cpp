#include "framework/sdk/attribution/install_referrer_mgr.h"

#include "framework/core/event/event_system.h"
#include "framework/core/log/log.h"
#include "framework/sdk/sdk_event_id.h"
#include "platform/base/core/main_thread.h"
#include "platform/host/phone/install_referrer.h"

namespace Torvik {

void InstallReferrerMgr::GetInstallReferer() {
    const Delegate<void(bool)> receive(this, &InstallReferrerMgr::OnReceiveRefererResult);
    InstallReferrer::Request([receive](bool isOrganic) { MainThread::Post([=] { receive(isOrganic); }); });
}

void InstallReferrerMgr::OnReceiveRefererResult(bool isOrganic) {
    m_UserStatus = isOrganic;
    m_Init = true;
    Log::i("install referer geted => {0}{1}", isOrganic, isOrganic ? "organic" : "non-organic");
    EventSystem::S().Send(SDKEventID::OnAFStatusFetched);
}

}  // namespace Torvik
