#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/render/texture/texture.h"

namespace Platform {

/// A rectangle of a texture.
class Sprite final : public Asset {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    Sprite(AssetPtr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = kDefaultPixelsPerUnit, Vector4 border = {});
    /// The whole of `texture`.
    explicit Sprite(const AssetPtr<Texture>& texture, Vector2 pivot = {0.5f, 0.5f});

    [[nodiscard]] const AssetPtr<Texture>& texture() const { return m_Texture; }
    /// In pixels from the texture's lower left corner.
    [[nodiscard]] Rect rect() const { return m_Rect; }
    /// The same in texture coordinates.
    [[nodiscard]] Rect uvRect() const;
    /// (0, 0) is the lower left corner and (1, 1) the upper right.
    [[nodiscard]] Vector2 pivot() const { return m_Pivot; }
    [[nodiscard]] float pixelsPerUnit() const { return m_PixelsPerUnit; }
    /// The edges that slicing does not stretch, in pixels: left, bottom, right, top.
    [[nodiscard]] Vector4 border() const { return m_Border; }
    /// What it covers around its pivot, in units.
    [[nodiscard]] Rect bounds() const;

private:
    AssetPtr<Texture> m_Texture;
    Rect m_Rect;
    Vector2 m_Pivot;
    float m_PixelsPerUnit;
    Vector4 m_Border;
};

/// Sprites that share a texture, so that they can be drawn together.
class SpriteAtlas final : public Asset {
public:
    explicit SpriteAtlas(std::vector<AssetPtr<Sprite>> sprites = {}) : m_Sprites(std::move(sprites)) {}

    [[nodiscard]] const std::vector<AssetPtr<Sprite>>& sprites() const { return m_Sprites; }
    /// Null when it has none of that name.
    [[nodiscard]] AssetPtr<Sprite> GetSprite(std::string_view name) const;

private:
    std::vector<AssetPtr<Sprite>> m_Sprites;
};

}  // namespace Platform
