#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/res/res.h"

namespace Torvik {

/// Decides from a name which kind of resource it is: by the bundle configuration if that knows the name, else by its
/// prefix. What it creates belongs to the pool of its kind.
class ResFactory {
public:
    using ResCreator = Delegate<IRes*(std::string_view name)>;

    class IResCreatorWrap {
    public:
        virtual ~IResCreatorWrap() = default;

        [[nodiscard]] virtual bool CheckResType(std::string_view name) const = 0;
        virtual IRes* CreateRes(std::string_view name) = 0;
    };

    /// Null, with an error, for a name of no kind.
    static IRes* Create(std::string_view name);
    /// `type` is one of eResType.
    static IRes* Create(std::string_view name, std::int16_t type);

    /// For the names that begin with `key`. Later creators are asked before earlier ones.
    static void RegisterResCreate(std::string key, ResCreator creator);
    static void RegisterResCreateWarp(std::unique_ptr<IResCreatorWrap> wrap);

    /// The ResCreator of a PooledRes: `RegisterResCreate("Foo:", &ResFactory::Allocate<FooRes>)`.
    template <class Kind>
    static IRes* Allocate(std::string_view name) {
        return Kind::Allocate(name);
    }
};

}  // namespace Torvik
