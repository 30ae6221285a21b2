#pragma once

namespace Torvik {

/// Lets the services start the ads and hand them their remote values. It comes ahead of SDKMgr::Init.
void ConnectAdsToServices();

}  // namespace Torvik
