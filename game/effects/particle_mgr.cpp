/*
 * Gives the sprite, particle, mesh and trail renderers of a node one sorting order, on request
 * down through its subtree.
 */
#include "game/effects/particle_mgr.h"

namespace Meridel::Game {

void ParticleMgr::SetRenderSortingLayer(Ref<Node> target, int order, bool isRecursion) {
    if (!target) return;
    SetSpriteRenderSortingLayer(target, order);
    SetParticleSystemSortingLayer(target, order);
    SetMeshRenderSortingLayer(target, order);
    SetTrailRendererSortingLayer(target, order);
    if (!isRecursion) return;
    // Children get the same absolute order, so differences within the subtree are lost.
    for (const Ref<Node>& child : target->children()) SetRenderSortingLayer(child, order, true);
}

void ParticleMgr::Set(Ref<Renderer> renderer, int order) {
    if (renderer) renderer->setSortingOrder(order);
}

}  // namespace Meridel::Game
