#pragma once

#include <string_view>

#include "platform/base/delegate.h"
#include "platform/base/value.h"

/// The start of the Facebook SDK and its app events, and their stand-in under "facebook" in the script. For the main
/// thread.
namespace Platform::FB {

/// Takes effect on a later frame. `onInitComplete` is then called on the main thread, also after a failure.
void Init(Action onInitComplete = {});
bool IsInitialized();

void LogAppEvent(std::string_view logEvent, float valueToSum, const ValueMap& parameters);
void LogPurchase(float amount, std::string_view currency, const ValueMap& parameters);

}  // namespace Platform::FB
