/*
 * Works out its rectangle in the root canvas's units on each update and writes it to the materials
 * of the active particle systems in its subtree. The position goes from the world to the screen
 * and from there into the canvas.
 */
#include "framework/ui/layout/effect_mask.h"

#include "framework/ui/manager/ui_mgr.h"
#include "platform/engine/render/effects/particle_system.h"

namespace Torvik {
namespace {

constexpr float kCanvasUnitsPerWorldUnit = 100;

}  // namespace

void EffectMask::Update() {
    const UIRoot& root = *UIMgr::S().uiRoot();
    const Camera& camera = *root.uiCamera();
    const Vector2 screenPoint = camera.WorldToScreenPoint(node().position());
    const std::optional<Vector2> local = root.rootCanvas()->rectTransform().ScreenPointToLocal(screenPoint, &camera);
    // Without a point on the canvas, the last clip stays in force.
    if (!local) return;

    const Rect& rect = rectTransform().rect();
    // The rectangle's x counts from the pivot: -50 with the pivot at 200 gives 150. A width of 100
    // then ends at 250, and the shader gets 1.5 and 2.5.
    minX = rect.x + local->x;
    minY = rect.y + local->y;
    maxX = minX + rect.width;
    maxY = minY + rect.height;

    const auto clip = [this](const Node& each) {
        const Ref<ParticleSystem> particles = each.Get<ParticleSystem>();
        if (!particles) return;
        Material& material = *particles->material();
        material.SetFloat("_MinX", minX / kCanvasUnitsPerWorldUnit);
        material.SetFloat("_MinY", minY / kCanvasUnitsPerWorldUnit);
        material.SetFloat("_MaxX", maxX / kCanvasUnitsPerWorldUnit);
        material.SetFloat("_MaxY", maxY / kCanvasUnitsPerWorldUnit);
    };
    node().ForEachNode(clip, Search::Active);
}

}  // namespace Torvik
