/*
 * Works out, once at the start, where the mask stands in world units, and writes these bounds to
 * the materials of the particle systems below it, whose shaders get them as four floats.
 */
#include "game/widgets/my_mask.h"

#include <algorithm>

#include "platform/engine/render/effects/particle_system.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/screen.h"

namespace Meridel::Game {
namespace {

constexpr float kWidestAspect = 160.f / 189;

float CanvasUnitsPerWorldUnit() {
    const Vector2 screen = Screen::size();
    // On a screen of 1080 by 2400 the factor is about 1.88, so a world unit spans some 188 canvas
    // units. On wider screens it stays at 100.
    return 100 * std::max(1.f, kWidestAspect * screen.y / screen.x);
}

/// The default material is everyone's, and would take the clip to every sprite.
Material& MaterialToClip(ParticleSystem& particles) {
    const AssetPtr<Material>& shared = particles.sharedMaterial();
    return shared == Material::Default(shared->shaderKind()) ? *particles.material() : *shared;
}

}  // namespace

void MyMask::Start() {
    const Ref<Node> canvas = World::S().FindNode("Canvas");
    if (!canvas) return;
    const auto local = RectTransform::Of(*canvas).ScreenPointToLocal(node().position(), canvas->Get<Camera>().get());
    if (!local) return;

    const Rect& rect = rectTransform().rect();
    // The rectangle is relative to the node, so the node's place on the canvas is added first: an
    // edge at -50 on a node at 200 lies at 150, or 1.5 world units at 100 to the unit.
    const Vector2 min = (rect.min() + *local) / CanvasUnitsPerWorldUnit();
    const Vector2 max = (rect.max() + *local) / CanvasUnitsPerWorldUnit();
    for (const Ref<ParticleSystem>& particles : node().GetAllInChildren<ParticleSystem>()) {
        Material& material = MaterialToClip(*particles);
        material.SetFloat("_MinX", min.x);
        material.SetFloat("_MinY", min.y);
        material.SetFloat("_MaxX", max.x);
        material.SetFloat("_MaxY", max.y);
    }
}

}  // namespace Meridel::Game
