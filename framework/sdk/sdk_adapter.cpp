/*
 * Hands out the adapter registry from run-local storage; the default member value fills it with
 * SDKAdapterClasses().
 */
#include "framework/sdk/sdk_adapter.h"

#include "framework/sdk/classes.h"
#include "platform/base/core/run_local.h"

namespace Torvik {

Factory<ISDKAdapter>& SDKAdapterRegistry() {
    struct Registry {
        Factory<ISDKAdapter> adapters = SDKAdapterClasses();
    };
    return RunLocal<Registry>().adapters;
}

}  // namespace Torvik
