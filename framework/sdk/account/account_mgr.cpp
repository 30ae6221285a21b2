/*
 * Provides the check that the forwarding methods make before they touch m_Adapter, which stays
 * null until Init.
 */
#include "framework/sdk/account/account_mgr.h"

#include "framework/core/log/log.h"

namespace Torvik {

bool AccountMgr::HasAdapter() const {
    if (!m_Adapter) Log::e("AccountMgr is used before Init.");
    return m_Adapter != nullptr;
}

}  // namespace Torvik
