/*
 * Chooses the target of each forwarded call: the real client once Init has created it, until then
 * one that does nothing.
 */
#include "framework/sdk/embed/embed_sdk_mgr.h"

#include "framework/core/log/log.h"

namespace Torvik {

EmbedSDK::Platforms::IEmbedSDKClient& EmbedSDKMgr::target() {
    if (m_Client) return *m_Client;
    Log::e("EmbedSDKMgr is used before Init.");
    return m_NoClient;
}

}  // namespace Torvik
