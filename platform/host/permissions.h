#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/core/delegate.h"

/// The stand-in for the phone's runtime permissions. Under "host" in the script, "permissions" maps a name, or "*" for
/// all others, to "granted", "denied" or "deniedAndDontAskAgain". A request that is scripted to fail denies them all.
namespace Platform::Permissions {

using Callback = Delegate<void(const std::string& permission)>;

struct Callbacks {
    Callback granted;
    Callback denied;
    Callback deniedAndDontAskAgain;
};

/// Whether a request of this run was answered with a grant.
bool IsGranted(std::string_view permission);
/// Later calls one of the callbacks for each permission, in order, and not on the main thread.
void Request(std::vector<std::string> permissions, Callbacks callbacks);

}  // namespace Platform::Permissions
