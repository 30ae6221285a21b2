/*
 * Offers the same operation for a node and for a renderer that the caller already holds. The node
 * forms go through SetOn, which looks the renderer up by its type, and both forms end in Set,
 * where the order is written. The class keeps no state of its own, so calls may come in any
 * sequence and the last one decides the order.
 */
#pragma once

#include "framework/core/singleton/mono_singleton.h"
#include "game/prelude.h"
#include "platform/engine/render/effects/particle_system.h"
#include "platform/engine/render/effects/trail_renderer.h"
#include "platform/engine/render/mesh/mesh_renderer.h"
#include "platform/engine/render/sprite/sprite_renderer.h"

namespace Meridel::Game {

/// Sets drawing orders. Whatever is missing, node or renderer, is passed over.
class ParticleMgr final : public TMonoSingleton<ParticleMgr> {
public:
    static constexpr std::string_view kSingletonName = "ParticleMgr";

    /// All four kinds of renderer; with `isRecursion`, in the whole subtree.
    void SetRenderSortingLayer(Ref<Node> target, int order, bool isRecursion);

    void SetSpriteRenderSortingLayer(Ref<Node> target, int order) { SetOn<SpriteRenderer>(target, order); }
    void SetParticleSystemSortingLayer(Ref<Node> target, int order) { SetOn<ParticleSystem>(target, order); }
    void SetMeshRenderSortingLayer(Ref<Node> target, int order) { SetOn<MeshRenderer>(target, order); }
    void SetTrailRendererSortingLayer(Ref<Node> target, int order) { SetOn<TrailRenderer>(target, order); }

    void SetSpriteRenderSortingLayerBySpriteRenderer(Ref<SpriteRenderer> sprite, int order) { Set(sprite, order); }
    // This overload differs from the one above only in the type of reference, so a bare nullptr
    // would fit both; pass a typed reference.
    void SetParticleSystemSortingLayer(Ref<ParticleSystem> particles, int order) { Set(particles, order); }
    void SetMeshRenderSortingLayer(Ref<MeshRenderer> mesh, int order) { Set(mesh, order); }
    void SetTrailRendererSortingLayer(Ref<TrailRenderer> trail, int order) { Set(trail, order); }

private:
    static void Set(Ref<Renderer> renderer, int order);

    // Looks on the target itself and not on its children. A renderer that isn't there comes back
    // as null, which Set ignores.
    template <class Kind>
    static void SetOn(Ref<Node> target, int order) {
        if (target) Set(target->Get<Kind>(), order);
    }
};

}  // namespace Meridel::Game
