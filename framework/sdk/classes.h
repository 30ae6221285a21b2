#pragma once

#include "framework/sdk/sdk_adapter.h"
#include "platform/engine/class_registry.h"

namespace Torvik {

void RegisterSDKClasses(ClassRegistry& classes);
Factory<ISDKAdapter> SDKAdapterClasses();

}  // namespace Torvik
