#pragma once

#include <vector>

#include "framework/core/singleton/mono_singleton.h"
#include "framework/sdk/sdk_event_id.h"
#include "platform/base/core/delegate.h"

namespace Torvik {

/// Starts the outside services, in two stages with the permission request between them. Whatever becomes of the
/// network, the configuration and the permissions, OnPemissionCallBack is sent once, on the main thread.
class SDKMgr final : public TMonoSingleton<SDKMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[SDK]/SDKMgr";

    /// The first stage. Without a network it comes back to itself when there is one.
    void Init();
    void CheckPermission();
    /// The second stage, run for every answer.
    void InitSDKAfterRequestPermission();

    /// The callback is only kept.
    void RegisterFilebaseDepInitCB(Action callback) { m_FirebaseDepFuncs.push_back(std::move(callback)); }

    void OnApplicationFocus(bool focused) override;

private:
    void RetryInit(int tick);
    void InitNetEnvirMgrs();

    bool m_NetEnvirMgrsInited = false;
    bool m_PermissionChecked = false;
    std::vector<Action> m_FirebaseDepFuncs;
    int m_Timer = -1;
};

}  // namespace Torvik
