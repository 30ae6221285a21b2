/*
 * Finds which enabled boxes touch, tells their nodes about new contacts, and casts rays by walking
 * over all the boxes. ReportContacts collects the new pairs first and calls listeners afterwards,
 * so a listener that enables or disables a collider does not change the list being walked. Pairs
 * consist of enabling numbers and are compared with those of the previous call.
 */
#include "platform/engine/physics/physics.h"

#include <algorithm>

#include "platform/base/diagnostics/log_sink.h"

namespace Platform {

Physics::Physics() {
    constexpr std::size_t kAmple = 64;
    m_Touching.reserve(kAmple);
    m_TouchedBefore.reserve(kAmple);
    m_Entered.reserve(kAmple);
    m_Listeners.reserve(kAmple);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance) {
    std::vector<RaycastHit> hits;
    // A zero vector has no direction, and normalizing it would divide by zero.
    if (direction == Vector3(0)) return hits;
    const Ray ray{origin, glm::normalize(direction)};
    for (const Body& body : S().m_Bodies) {
        const std::optional<float> distance = body.collider->worldBox().Raycast(ray);
        if (distance && *distance <= maxDistance) hits.push_back({body.collider, ray.GetPoint(*distance), *distance});
    }
    // Stable, so boxes hit at the same distance stay in the order of their enabling.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

void Physics::ReportContacts() {
    FindContacts();
    for (const auto& [trigger, other] : m_Entered) {
        Tell(trigger, other);
        Tell(other, trigger);
    }
    m_Entered.clear();
}

void Physics::Add(BoxCollider& collider) {
    m_Bodies.push_back({&collider, ++m_LastNumber});
}

void Physics::Remove(const BoxCollider& collider) {
    std::erase_if(m_Bodies, [&](const Body& body) { return body.collider == &collider; });
}

void Physics::FindContacts() {
    for (Body& body : m_Bodies) body.bounds = body.collider->worldBox().bounds();

    // The last call's pairs become the old ones, and both buffers keep their capacity.
    std::swap(m_Touching, m_TouchedBefore);
    m_Touching.clear();
    for (const Body& trigger : m_Bodies) {
        if (!trigger.collider->isTrigger()) continue;
        for (const Body& other : m_Bodies) {
            if (!Touch(trigger, other)) continue;
            // Two triggers meet twice in this double loop, and only the lower number records the
            // pair: 3 and 5 are noted at 3 and skipped at 5.
            const bool alreadyPaired = other.collider->isTrigger() && other.number < trigger.number;
            if (alreadyPaired) continue;
            const Pair& pair = m_Touching.emplace_back(trigger.number, other.number);
            // The search needs sorted pairs. They are so without sorting, because bodies are
            // appended with rising numbers and both loops follow that order.
            if (!std::ranges::binary_search(m_TouchedBefore, pair))
                m_Entered.emplace_back(trigger.collider, other.collider);
        }
    }
}

bool Physics::Touch(const Body& a, const Body& b) {
    const bool near = a.bounds.min.y <= b.bounds.max.y && b.bounds.min.y <= a.bounds.max.y &&
                      a.bounds.min.x <= b.bounds.max.x && b.bounds.min.x <= a.bounds.max.x &&
                      a.bounds.min.z <= b.bounds.max.z && b.bounds.min.z <= a.bounds.max.z;
    // Comparing nodes rules out a box against itself as well as two boxes on one node.
    return near && &a.collider->node() != &b.collider->node() &&
           a.collider->worldBox().Overlaps(b.collider->worldBox());
}

void Physics::Tell(const Ref<BoxCollider>& collider, const Ref<BoxCollider>& other) {
    if (!collider) return;
    m_Listeners.clear();
    // Listeners are copied first, so that one that adds or removes behaviours does not upset the
    // loop. Both sides are then checked again before each call.
    for (const auto& behaviour : collider->node().behaviours()) m_Listeners.emplace_back(behaviour.get());
    for (const Ref<Behaviour>& listener : m_Listeners) {
        if (other && listener && listener->isActiveAndEnabled()) Guarded([&] { listener->OnContact(other->node()); });
    }
}

}  // namespace Platform
