#pragma once

#include "platform/engine/render/renderer.h"
#include "platform/engine/render/sprite/sprite.h"

namespace Platform {

/// What particles and trails have in common: "sprite" (none is plain colour), "additive", and "colorOverLife" and
/// "sizeOverLife", whose entries are spread evenly over a life and multiply the colour and size at birth.
class EffectRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

protected:
    EffectRenderer() : Renderer(ShaderKind::Sprite) {}

    // `life` runs from 0 to 1.
    [[nodiscard]] Color ColorAt(float life) const;
    [[nodiscard]] float SizeAt(float life) const;
    [[nodiscard]] Rect uvRect() const { return m_Sprite ? m_Sprite->uvRect() : Rect{0, 0, 1, 1}; }
    void SubmitQuads(DrawList& list, std::span<const DrawVertex> quads) const;

private:
    AssetPtr<Sprite> m_Sprite;
    bool m_Additive = false;
    std::vector<Color> m_ColorOverLife;
    std::vector<float> m_SizeOverLife;
};

}  // namespace Platform
