/*
 * Every late update with a target casts a ray from it towards this camera, fades the tagged nodes
 * that were hit, and restores those hit last time but not now. Two lists carry that state from one
 * frame to the next. A fade changes the blend settings of each material as well as its alpha.
 */
#include "game/camera/camera_cut_piexl_with_out_role.h"

#include <algorithm>
#include <array>

#include "platform/engine/physics/physics.h"
#include "platform/engine/scene/node.h"

namespace Meridel::Game {
namespace {

constexpr float kReach = 100;
constexpr float kFadedAlpha = 0.4f;

struct ModeSettings {
    int sourceBlend;
    int destinationBlend;
    int depthWrite;
    std::string_view keyword;
    int renderQueue;
};

/// Indexed by RenderingMode.
constexpr std::array<ModeSettings, 4> kModes = {{{1, 0, 1, "", -1},
                                                 {1, 0, 1, "_ALPHATEST_ON", 2450},
                                                 {5, 10, 0, "_ALPHABLEND_ON", 3000},
                                                 {1, 10, 0, "_ALPHAPREMULTIPLY_ON", 3000}}};

// Passes over a null node, or one without a renderer.
void SetAlpha(const Ref<Node>& node, float alpha) {
    const Ref<Renderer> renderer = node ? node->Get<Renderer>() : nullptr;
    if (renderer) CameraCutPiexlWithOutRole::SetMaterialsColor(*renderer, alpha);
}

}  // namespace

void CameraCutPiexlWithOutRole::LateUpdate() {
    if (!target) return;
    // The swap turns the current hits into the former ones, and clearing then leaves an empty list
    // to fill.
    lastColliderObject.swap(colliderObject);
    colliderObject.clear();
    // A zero vector has no direction to normalize. When the camera stands on its target the cast
    // is skipped, the list stays empty, and everything faded before becomes opaque again.
    if (const Vector3 toCamera = node().position() - target->position(); toCamera != Vector3(0)) {
        for (const RaycastHit& hit : Physics::RaycastAll(target->position(), glm::normalize(toCamera), kReach)) {
            if (hit.collider->node().HasTag("CanCut")) colliderObject.emplace_back(hit.collider->node());
        }
    }
    // Alpha is set, not multiplied, so repeating this each frame, or listing a node twice for two
    // colliders, still gives 0.4.
    for (const Ref<Node>& blocker : colliderObject) SetAlpha(blocker, kFadedAlpha);
    for (const Ref<Node>& former : lastColliderObject) {
        if (std::ranges::count(colliderObject, former) == 0) SetAlpha(former, 1);
    }
}

void CameraCutPiexlWithOutRole::SetMaterialsColor(Renderer& renderer, float alpha) {
    for (const AssetPtr<Material>& material : renderer.materials()) {
        // An alpha of 1 selects Opaque and 0.4 selects Transparent; the margin below 1 absorbs
        // float error.
        SetMaterialRenderingMode(*material, alpha > 0.99f ? RenderingMode::Opaque : RenderingMode::Transparent);
        material->setColor(material->color().WithAlpha(alpha));
    }
}

void CameraCutPiexlWithOutRole::SetMaterialRenderingMode(Material& material, RenderingMode mode) {
    const ModeSettings& settings = kModes.at(static_cast<std::size_t>(mode));
    material.SetInt("_SrcBlend", settings.sourceBlend);
    material.SetInt("_DstBlend", settings.destinationBlend);
    material.SetInt("_ZWrite", settings.depthWrite);
    // Clears the keywords of all modes first, so that one left by an earlier mode can't stay on
    // beside the new one.
    for (const ModeSettings& other : kModes) material.DisableKeyword(other.keyword);
    if (!settings.keyword.empty()) material.EnableKeyword(settings.keyword);
    material.setRenderQueue(settings.renderQueue);
}

}  // namespace Meridel::Game
