#pragma once

#include <string_view>

#include "framework/core/singleton/singleton.h"
#include "platform/engine/scene/world.h"

namespace Torvik {

/// Finds and makes the behaviours of which there is one, on the main thread. Such a class is an ISingleton, and
/// says where it is made if no loaded scene has it, by one of
///
///     static constexpr std::string_view kSingletonPath = "[Tools]/Timer";
///     static constexpr std::string_view kSingletonName = "BattleMgr";     // on "Singleton of BattleMgr"
///
/// A class with a path may also give its name, for its own use.
class MonoSingleton : public Behaviour {
public:
    /// While it is set, no singleton is adopted or made.
    static bool isApplicationQuit();
    static void setIsApplicationQuit(bool quitting);

    /// Adopts or makes a T and runs its OnSingletonInit, at every call. Null while quitting.
    template <class T>
    static Ref<T> CreateMonoSingleton() {
        if (isApplicationQuit()) return nullptr;
        const Ref<T> instance = AdoptOrMake<T>();
        static_cast<ISingleton&>(*instance).OnSingletonInit();
        return instance;
    }

    /// Adds a T to the node at `path`, which is built if need be.
    template <class T>
    static T& CreateComponentOnGameObject(std::string_view path, bool dontDestroy) {
        return MakeHome(path, NameOf<T>(), dontDestroy).template Add<T>();
    }

    /// The T that is held, else one that is adopted or made now and initialised once. Null if that is too late.
    template <class T>
    static Ref<T> Obtain() {
        Ref<T>& held = Held<T>();
        if (held || isApplicationQuit()) return held;

        const Ref<T> instance = AdoptOrMake<T>();
        // Its Awake may have asked for it, and its OnSingletonInit may do so.
        if (held) return held;
        held = instance;
        try {
            static_cast<ISingleton&>(*instance).OnSingletonInit();
        } catch (...) {
            held = nullptr;
            throw;
        }
        return held;
    }

protected:
    template <class T>
    static Ref<T>& Held() {
        struct Slot {
            Ref<T> instance;
        };
        return RunLocal<Slot>().instance;
    }

private:
    template <class T>
    static constexpr std::string_view NameOf() {
        if constexpr (requires { T::kSingletonName; }) {
            return T::kSingletonName;
        } else {
            return T::kSingletonPath.substr(T::kSingletonPath.rfind('/') + 1);
        }
    }

    template <class T>
    static Ref<T> AdoptOrMake() {
        if (const Ref<T> present = World::S().Find<T>()) return present;
        if constexpr (requires { T::kSingletonPath; }) return CreateComponentOnGameObject<T>(T::kSingletonPath, true);
        return CreateComponentOnGameObject<T>({}, true);
    }

    static Node& MakeHome(std::string_view path, std::string_view className, bool dontDestroy);
};

/// A behaviour of which there is one: `class Foo : public TMonoSingleton<Foo>`. One that is destroyed is replaced at
/// the next access.
template <class T>
class TMonoSingleton : public MonoSingleton, public ISingleton {
public:
    /// Throws NullReference if there is none and the application is quitting.
    static T& S() { return *TryS(); }
    /// As S, but null instead of the exception.
    static Ref<T> TryS() { return Obtain<T>(); }
    /// The instance that S has given out, if it still lives. Never makes one, which suits OnDestroy and destructors.
    static Ref<T> Existing() { return Held<T>(); }

    void OnSingletonInit() override {}
};

}  // namespace Torvik
