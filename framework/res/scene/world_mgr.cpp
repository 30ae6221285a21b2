/*
 * Finds the WorldRoot during singleton initialisation unless the field is already filled, and logs
 * an error if there is none.
 */
#include "framework/res/scene/world_mgr.h"

#include "framework/core/log/log.h"

namespace Torvik {

void WorldMgr::OnSingletonInit() {
    if (!m_WorldRoot) m_WorldRoot = World::S().Find<WorldRoot>();
    if (!m_WorldRoot) Log::e("Failed to Find WorldRoot!");
}

}  // namespace Torvik
