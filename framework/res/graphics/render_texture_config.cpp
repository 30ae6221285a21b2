/*
 * Describes the settings of a render texture and creates a temporary one from them.
 */
#include "framework/res/graphics/render_texture_config.h"

namespace Torvik {

void RenderTextureConfig::Describe(Fields& fields) {
    // The fields see the size as a Vector2, so it passes through a local copy and is then cast
    // back into whole pixels.
    Vector2 size(m_Size.x, m_Size.y);
    fields("m_Size", size)("m_Depth", m_Depth)("m_Format", m_Format);
    fields("m_FilterMode", m_FilterMode)("m_WrapMode", m_WrapMode)("m_ReadWrite", m_ReadWrite);
    m_Size = {SaturatingCast(size.x), SaturatingCast(size.y)};
}

AssetPtr<RenderTexture> RenderTextureConfig::Allocate() const {
    AssetPtr<RenderTexture> texture = RenderTexture::GetTemporary(m_Size.x, m_Size.y);
    texture->filterMode = m_FilterMode;
    texture->wrapMode = m_WrapMode;
    return texture;
}

}  // namespace Torvik
