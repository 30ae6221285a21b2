#pragma once

#include "platform/engine/render/renderer.h"
#include "platform/engine/render/sprite/sprite.h"

namespace Platform {

/// Shows "sprite" in its node's xy plane: "color", "flipX", "flipY", and "size" in units to override the sprite's own.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() : Renderer(ShaderKind::Sprite) {}

    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override;
    [[nodiscard]] Bounds bounds() const override;

    [[nodiscard]] const AssetPtr<Sprite>& sprite() const { return m_Sprite; }
    void setSprite(AssetPtr<Sprite> sprite) { m_Sprite = std::move(sprite); }
    [[nodiscard]] Color color() const { return m_Color; }
    void setColor(Color color) { m_Color = color; }

private:
    /// Negative along an axis that is flipped.
    [[nodiscard]] Vector2 SignedSize() const;

    AssetPtr<Sprite> m_Sprite;
    Color m_Color;
    bool m_FlipX = false;
    bool m_FlipY = false;
    std::optional<Vector2> m_Size;
    std::array<DrawVertex, 4> m_Quad;
};

/// The quad from `corner` along `across` and `up`, showing `uv` of a texture.
inline std::array<DrawVertex, 4> MakeQuad(Vector3 corner, Vector3 across, Vector3 up, Rect uv, Color32 color) {
    return {{{corner, uv.min(), color},
             {corner + up, {uv.x, uv.y + uv.height}, color},
             {corner + up + across, uv.max(), color},
             {corner + across, {uv.x + uv.width, uv.y}, color}}};
}

}  // namespace Platform
