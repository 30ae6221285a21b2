/*
 * Turns a sprite into one quad for the draw list, with size and flips folded into a signed size
 * that both the bounds and the quad start from.
 */
#include "platform/engine/render/sprite/sprite_renderer.h"

#include "platform/engine/render/camera.h"

namespace Platform {

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", m_Sprite)("color", m_Color)("flipX", m_FlipX)("flipY", m_FlipY)("size", m_Size);
}

// Callers check m_Sprite first: value_or evaluates its argument even when m_Size is set.
Vector2 SpriteRenderer::SignedSize() const {
    return m_Size.value_or(m_Sprite->bounds().size()) * Vector2(m_FlipX ? -1 : 1, m_FlipY ? -1 : 1);
}

Bounds SpriteRenderer::bounds() const {
    if (!m_Sprite) return Renderer::bounds();
    const Vector3 corner(-m_Sprite->pivot() * SignedSize(), 0);
    Bounds local{corner, corner};
    local.Include(corner + Vector3(SignedSize(), 0));
    return local.Transformed(node().localToWorld());
}

void SpriteRenderer::Submit(DrawList& list) {
    if (!m_Sprite || m_Color.a <= 0 || !list.camera().Sees(node().layer())) return;
    // Flipped in x, a 2 by 1 sprite with a centred pivot runs from x = 1 to -1, mirrored about the
    // pivot.
    const Vector2 size = SignedSize();
    m_Quad = MakeQuad({-m_Sprite->pivot() * size, 0}, {size.x, 0, 0}, {0, size.y, 0}, m_Sprite->uvRect(),
                      Color32::From(m_Color));

    DrawItem item = NewItem();
    item.vertices = m_Quad;
    item.transform = &node().localToWorld();
    item.texture = m_Sprite->texture().get();
    list.Add(item);
}

}  // namespace Platform
