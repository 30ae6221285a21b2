#pragma once

#include "platform/base/core/delegate.h"

/// The stand-in for the store's record of how the application was found: "organicInstall" under "host" in the script,
/// true unless it is set. The call is "initInstallReferer"; one that is scripted to fail is never answered.
namespace Platform::InstallReferrer {

/// Answers later, and not on the main thread.
void Request(Delegate<void(bool isOrganic)> onReceiveRefererResult);

}  // namespace Platform::InstallReferrer
