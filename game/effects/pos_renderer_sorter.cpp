/*
 * Derives a sorting order from the node's height and gives it to the renderers, either repeatedly
 * on a timer or once. Awake or Init fills the list, and LateUpdate then sorts whenever the timer
 * has run out.
 */
#include "game/effects/pos_renderer_sorter.h"

#include "platform/engine/game_time.h"
#include "platform/engine/render/effects/particle_system.h"
#include "platform/engine/scene/node.h"

namespace Meridel::Game {

void PosRendererSorter::Describe(Fields& fields) {
    fields("m_Renders", m_Renders)("m_SortOrderBase", m_SortOrderBase)("m_OffsetY", m_OffsetY);
    fields("m_RunOnce", m_RunOnce)("m_DeltaCheckTime", m_DeltaCheckTime);
}

void PosRendererSorter::Awake() {
    GatherIfEmpty();
}

void PosRendererSorter::LateUpdate() {
    m_Timer -= Time::deltaTime();
    // A single run must not be lost to a frame in which no time passes.
    if (m_Timer < 0 || m_RunOnce) {
        CheckSortingOrder();
        m_Timer = m_DeltaCheckTime;
    }
    if (m_RunOnce) Destroy();
}

void PosRendererSorter::Init() {
    GatherIfEmpty();
    CheckSortingOrder();
}

// A list that is already filled stays as it is, so renderers added to the subtree later are not
// picked up.
void PosRendererSorter::GatherIfEmpty() {
    if (m_Renders.empty()) m_Renders = node().GetAllInChildren<Renderer>();
}

void PosRendererSorter::CheckSortingOrder() {
    // One unit of height is 100 steps: with base -3000 and no offset, y = 2 gives -3200 and y = 1
    // gives -3100, which is drawn in front.
    const int order = SaturatingCast(static_cast<float>(m_SortOrderBase) - node().position().y * 100 - m_OffsetY * 100);
    for (const Ref<Renderer>& renderer : m_Renders) {
        if (renderer && !renderer.As<ParticleSystem>()) renderer->setSortingOrder(order);
    }
}

}  // namespace Meridel::Game
