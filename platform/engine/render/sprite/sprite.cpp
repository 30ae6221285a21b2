/*
 * Turns a pixel rectangle of a texture into the two forms that drawing needs: texture coordinates,
 * and an extent in units around the pivot.
 */
#include "platform/engine/render/sprite/sprite.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {

Sprite::Sprite(AssetPtr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : m_Texture(std::move(texture)), m_Rect(rect), m_Pivot(pivot), m_PixelsPerUnit(pixelsPerUnit), m_Border(border) {
    // Negated so that a NaN scale is refused too; bounds divides by it.
    if (!m_Texture || !(pixelsPerUnit > 0)) throw std::invalid_argument("A sprite needs a texture and a scale");
}

Sprite::Sprite(const AssetPtr<Texture>& texture, Vector2 pivot)
    : Sprite(texture, texture ? Rect{0, 0, texture->size().x, texture->size().y} : Rect{}, pivot) {}

Rect Sprite::uvRect() const {
    const Vector2 whole = m_Texture->size();
    return {m_Rect.x / whole.x, m_Rect.y / whole.y, m_Rect.width / whole.x, m_Rect.height / whole.y};
}

Rect Sprite::bounds() const {
    const Vector2 size = m_Rect.size() / m_PixelsPerUnit;
    // 200 by 100 pixels at 100 per unit with a centred pivot give {-1, -0.5, 2, 1}.
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

AssetPtr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = std::ranges::find(m_Sprites, name, &Asset::name);
    return found == m_Sprites.end() ? nullptr : *found;
}

}  // namespace Platform
