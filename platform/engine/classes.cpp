#include "platform/engine/class_registry.h"
#include "platform/engine/render/animation/animation.h"
#include "platform/engine/render/animation/animator.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/effects/particle_system.h"
#include "platform/engine/render/effects/trail_renderer.h"
#include "platform/engine/render/light.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/render/sprite_renderer.h"

namespace Platform {

void RegisterEngineClasses([[maybe_unused]] ClassRegistry& classes) {
    // Drawing
    classes.Add<Camera>("Camera").Add<Light>("Light").Add<Material>("Material");
    classes.Add<MeshRenderer>("MeshRenderer").Add<SpriteRenderer>("SpriteRenderer");
    classes.Add<ParticleSystem>("ParticleSystem").Add<TrailRenderer>("TrailRenderer");
    classes.Add<AnimationClip>("AnimationClip").Add<Animation>("Animation").Add<Animator>("Animator");

    // Canvas

    // Physics

    // Audio
}

}  // namespace Platform
