#pragma once

#include "framework/core/log/log.h"
#include "framework/core/singleton/singleton.h"
#include "framework/guide/script/abstract_guide_command.h"
#include "framework/guide/script/trigger.h"
#include "platform/base/core/factory.h"

namespace Torvik {

/// The classes of one kind that guide texts may name.
template <class Base>
class GuideFactory final : public TSingleton<GuideFactory<Base>> {
public:
    using Creator = typename Factory<Base>::Creator;

    /// The first creator of a name stays, with a warning.
    void RegisterCreator(std::string_view name, Creator creator) {
        if (!m_CreatorMap.Add(name, creator)) Log::w("Already Add Creator for :{0}", name);
    }

    template <class T>
    void Register(std::string_view name) {
        RegisterCreator(name, []() -> std::unique_ptr<Base> { return std::make_unique<T>(); });
    }

    /// Null for an unknown name.
    [[nodiscard]] std::unique_ptr<Base> Create(std::string_view name) const { return m_CreatorMap.Create(name); }

private:
    Factory<Base> m_CreatorMap;
};

using GuideCommandFactory = GuideFactory<AbstractGuideCommand>;
using GuideTriggerFactory = GuideFactory<ITrigger>;
using RuntimeParamFactory = GuideFactory<IRuntimeParam>;

}  // namespace Torvik
