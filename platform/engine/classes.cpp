/*
 * Fills the registry with the engine's own classes, each under the name by which content asks for
 * it. Every Add returns the registry, so the calls chain, and the groups below are for the reader
 * only.
 */
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/canvas/animated_element.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/controls/graphic_raycaster.h"
#include "platform/engine/canvas/controls/scroll_view.h"
#include "platform/engine/canvas/controls/toggle.h"
#include "platform/engine/canvas/image.h"
#include "platform/engine/canvas/text/label.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/render/animation/animation.h"
#include "platform/engine/render/animation/animator.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/effects/particle_system.h"
#include "platform/engine/render/effects/trail_renderer.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh/light.h"
#include "platform/engine/render/mesh/mesh_renderer.h"
#include "platform/engine/render/sprite/sprite_renderer.h"
#include "platform/engine/render/virtual_camera.h"
#include "platform/engine/tween/camera_shaker.h"

namespace Platform {

// Add chooses the table at compile time: a type derived from Behaviour goes to the behaviours, any
// other to the assets. That test needs the complete type, so a class added here needs its header
// included above.
void RegisterEngineClasses([[maybe_unused]] ClassRegistry& classes) {
    // Drawing
    classes.Add<Camera>("Camera").Add<Light>("Light").Add<Material>("Material").Add<Shader>("Shader");
    classes.Add<VirtualCamera>("VirtualCamera").Add<MeshRenderer>("MeshRenderer").Add<SpriteRenderer>("SpriteRenderer");
    classes.Add<ParticleSystem>("ParticleSystem").Add<TrailRenderer>("TrailRenderer");
    classes.Add<AnimationClip>("AnimationClip").Add<Animation>("Animation").Add<Animator>("Animator");

    // Canvas
    classes.Add<RectTransform>("RectTransform").Add<Canvas>("Canvas").Add<CanvasScaler>("CanvasScaler");
    // Some of these types have no header of their own name above and arrive through one of the
    // others.
    classes.Add<CanvasGroup>("CanvasGroup").Add<Mask>("Mask").Add<AnimatedElement>("AnimatedElement");
    // Content depends on the string, not on the C++ name: a type can be renamed freely as long as
    // its string stays the same.
    classes.Add<Image>("Image").Add<RawImage>("RawImage").Add<Label>("Label");
    classes.Add<GraphicRaycaster>("GraphicRaycaster").Add<ScrollView>("ScrollView");
    classes.Add<Button>("Button").Add<Toggle>("Toggle").Add<ToggleGroup>("ToggleGroup");

    // Physics and motion
    classes.Add<BoxCollider>("BoxCollider").Add<Rigidbody>("Rigidbody").Add<CameraShaker>("CameraShaker");

    // Audio
    classes.Add<AudioSource>("AudioSource");
}

}  // namespace Platform
