#pragma once

#include "platform/base/core/factory.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/scene/behaviour.h"

namespace Platform {

/// The behaviours and the data assets that content may name.
struct ClassRegistry {
    template <class T>
    ClassRegistry& Add(std::string_view name) {
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            behaviours.Add(name, &Behaviour::Make<T>);
        } else {
            assets.Add<T>(name);
        }
        return *this;
    }

    Factory<Behaviour> behaviours;
    Factory<Asset> assets;
};

void RegisterEngineClasses(ClassRegistry& classes);

}  // namespace Platform
