/*
 * Brings up the outside services in two stages. Init starts Firebase and analytics if there is a
 * network and a configuration, then asks for permissions; the answers lead to the second stage,
 * which starts accounts and then the services that need the network. Two flags keep the second
 * stage from repeating finished work when it runs again.
 */
#include "framework/sdk/sdk_mgr.h"

#include "framework/core/event/event_system.h"
#include "framework/core/log/log.h"
#include "framework/core/time/timer.h"
#include "framework/sdk/account/account_mgr.h"
#include "framework/sdk/ads_link.h"
#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "framework/sdk/cloud/cloud_mgr.h"
#include "framework/sdk/config/sdk_config.h"
#include "framework/sdk/firebase/firebase_mgr.h"
#include "framework/sdk/permission_extensions.h"
#include "framework/sdk/social/social_mgr.h"
#include "platform/base/core/main_thread.h"
#include "platform/host/host.h"

namespace Torvik {
namespace {

constexpr double kRetrySeconds = 10;

}  // namespace

void SDKMgr::Init() {
    Log::i("Init[SDKMgr]");
    CloudMgr::ServeLanguageTable();
    // On a retry this ends the repeating timer that led here. On a direct second call it keeps two
    // timers from running side by side.
    if (m_Timer != -1) Timer::S().Cancel(m_Timer);

    if (!Host::isNetworkReachable()) {
        m_Timer = Timer::S().Post2Really({this, &SDKMgr::RetryInit}, kRetrySeconds, Timer::kForever);
    } else if (SDKConfig::TryS()) {
        FirebaseMgr::S().Init();
        DataAnalysisMgr::S().Init();
    }
    // Asked offline too, as the game waits for the event that follows. After a successful retry it
    // is asked again, and that answer starts the network services.
    CheckPermission();
}

void SDKMgr::RetryInit(int /*tick*/) {
    if (Host::isNetworkReachable()) Init();
}

void SDKMgr::CheckPermission() {
    // A refusal is as good as a grant.
    const Permissions::Callback onAnswer = [secondStage = Action(this, &SDKMgr::InitSDKAfterRequestPermission)](
                                               const std::string&) { MainThread::Post(secondStage); };
    CustomExtensions::RequestPermissions(CustomExtensions::SensitivePermissions(), onAnswer, onAnswer, onAnswer);
    Log::i("Init[SDKMgr] Permissions");
}

void SDKMgr::InitSDKAfterRequestPermission() {
    if (m_NetEnvirMgrsInited) return;
    // The flag is still false on the first pass only, so accounts start once, with or without a
    // network.
    if (!m_PermissionChecked) AccountMgr::S().Init();
    if (Host::isNetworkReachable()) InitNetEnvirMgrs();

    if (std::exchange(m_PermissionChecked, true)) return;
    EventSystem::S().Send(SDKEventID::OnPemissionCallBack);
    Log::i("Init[SDKMgr] After Permission : PermissionChecked");
}

void SDKMgr::InitNetEnvirMgrs() {
    // The flag stays false here, so a later answer tries again.
    if (!SDKConfig::TryS()) return;
    // The game is waiting for the permission event, which no failing service may keep from it.
    ERunner::Run([] { DataAnalysisMgr::S().InitSupplement(); });
    ERunner::Run([] { SocialMgr::S().Init(); });
    ERunner::Run(AdsLink::S().init);
    m_NetEnvirMgrsInited = true;
    Log::i("Init[SDKMgr] After Permission : NetEnvirMgrsInited");
}

void SDKMgr::OnApplicationFocus(bool focused) {
    const Ref<DataAnalysisMgr> analytics = DataAnalysisMgr::Existing();
    if (focused && analytics && analytics->isAdapterInited()) analytics->CheckRetention(true);
}

}  // namespace Torvik
