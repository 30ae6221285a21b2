#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/base/core/run_local.h"
#include "platform/engine/physics/box_collider.h"

namespace Platform {

struct RaycastHit {
    Ref<BoxCollider> collider;
    Vector3 point{0};
    float distance = 0;
};

/// The enabled colliders, and which of them touch.
class Physics {
public:
    Physics();
    static Physics& S() { return RunLocal<Physics>(); }

    /// Every collider that the ray enters within `maxDistance`, triggers included, nearest first.
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance);

    /// For the engine: reports the contacts that have begun since the last call, trigger by trigger, in the order in
    /// which the colliders were enabled.
    void ReportContacts();

private:
    friend class BoxCollider;

    struct Body {
        BoxCollider* collider;
        /// Counts up with every enabling, so a collider that comes back makes its contacts anew.
        std::uint64_t number;
        Bounds bounds;
    };
    using Pair = std::pair<std::uint64_t, std::uint64_t>;

    void Add(BoxCollider& collider);
    void Remove(const BoxCollider& collider);
    void FindContacts();
    static bool Touch(const Body& a, const Body& b);
    void Tell(const Ref<BoxCollider>& collider, const Ref<BoxCollider>& other);

    std::vector<Body> m_Bodies;
    std::uint64_t m_LastNumber = 0;
    /// Both sorted.
    std::vector<Pair> m_Touching;
    std::vector<Pair> m_TouchedBefore;
    /// Members, so that a step allocates nothing.
    std::vector<std::pair<Ref<BoxCollider>, Ref<BoxCollider>>> m_Entered;
    std::vector<Ref<Behaviour>> m_Listeners;
};

}  // namespace Platform
