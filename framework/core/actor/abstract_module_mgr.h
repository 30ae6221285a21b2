#pragma once

#include <map>
#include <string>

#include "framework/core/actor/abstract_actor.h"

namespace Torvik {

/// An actor that knows its modules by name.
class AbstractModuleMgr : public AbstractActor {
public:
    /// Null if there is none, or it has been destroyed.
    [[nodiscard]] IModule* GetModule(std::string_view name) const;

protected:
    void OnAddCom(ICom& com) override;
    virtual void OnModuleRegister(IModule& /*module*/) {}

private:
    std::map<std::string, Ref<Object>, std::less<>> m_ModuleMgrMap;
};

}  // namespace Torvik
