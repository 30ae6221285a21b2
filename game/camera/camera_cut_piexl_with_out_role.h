#pragma once

#include <vector>

#include "game/prelude.h"
#include "platform/engine/render/renderer.h"

namespace Meridel::Game {

/// Makes whatever is tagged "CanCut" see-through while it stands between this camera and its target.
class CameraCutPiexlWithOutRole final : public Behaviour {
public:
    enum class RenderingMode { Opaque, Cutout, Fade, Transparent };

    void Describe(Fields& fields) override { fields("target", target); }
    void LateUpdate() override;

    /// Gives the renderer's own materials that alpha, and the mode that shows it.
    static void SetMaterialsColor(Renderer& renderer, float alpha);
    static void SetMaterialRenderingMode(Material& material, RenderingMode mode);

    Ref<Node> target;

private:
    /// What was faded in the frame before, and what is in this one.
    std::vector<Ref<Node>> lastColliderObject;
    std::vector<Ref<Node>> colliderObject;
};

}  // namespace Meridel::Game
