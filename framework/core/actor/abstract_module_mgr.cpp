/*
 * Registers each added component that is also an IModule under its moduleName, and finds it again
 * by that name.
 */
#include "framework/core/actor/abstract_module_mgr.h"

#include "framework/core/log/log.h"

namespace Torvik {

IModule* AbstractModuleMgr::GetModule(std::string_view name) const {
    const auto found = m_ModuleMgrMap.find(name);
    return found == m_ModuleMgrMap.end() ? nullptr : dynamic_cast<IModule*>(found->second.get());
}

void AbstractModuleMgr::OnAddCom(ICom& com) {
    auto* added = dynamic_cast<IModule*>(&com);
    if (!added) return;
    // A destroyed module reads as null here, so its name can be taken again.
    if (GetModule(added->moduleName())) {
        Log::e("ModuleMgr Already Add Module:{0}", added->moduleName());
        return;
    }
    m_ModuleMgrMap[std::string(added->moduleName())] = dynamic_cast<Object*>(&com);
    OnModuleRegister(*added);
}

}  // namespace Torvik
