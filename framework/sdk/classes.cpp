#include "framework/sdk/classes.h"

#include "framework/sdk/config/sdk_config.h"

namespace Torvik {

void RegisterSDKClasses(ClassRegistry& classes) {
    classes.Add<SDKConfig>("SDKConfig");
}

Factory<ISDKAdapter> SDKAdapterClasses() {
    Factory<ISDKAdapter> adapters;
    return adapters;
}

}  // namespace Torvik
