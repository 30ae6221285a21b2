#pragma once

#include "framework/sdk/sdk_adapter.h"
#include "platform/host/host_activity.h"

namespace Torvik {

class IFirebaseAdapter : public virtual ISDKAdapter {
public:
    /// Tells the host that attribution has started.
    virtual void AfInitSuccessEvent() = 0;
};

class AndroidFirebaseAdapter final : public AbstractSDKAdapter, public IFirebaseAdapter {
public:
    void AfInitSuccessEvent() override { HostActivity::AfInitSuccess(); }
};

/// For a host that need not know.
class DefauleFirebaseAdapter final : public AbstractSDKAdapter, public IFirebaseAdapter {
public:
    void AfInitSuccessEvent() override {}
};

}  // namespace Torvik
