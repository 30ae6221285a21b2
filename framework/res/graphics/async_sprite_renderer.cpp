/*
 * Fetches a sprite through a pooled loader and hands it to the renderer when the loader calls
 * back.
 */
#include "framework/res/graphics/async_sprite_renderer.h"

namespace Torvik {

void AsyncSpriteRenderer::Describe(Fields& fields) {
    fields("m_SpriteRenderer", m_SpriteRenderer)("m_SpriteName", m_SpriteName)("m_IsAsync", m_IsAsync);
}

void AsyncSpriteRenderer::Awake() {
    if (!m_SpriteRenderer) m_SpriteRenderer = node().Get<SpriteRenderer>();
    Load(m_SpriteName);
}

void AsyncSpriteRenderer::Load(std::string sprite) {
    if (!m_SpriteRenderer || sprite.empty()) return;
    if (!m_Loader) m_Loader = ResLoader::Allocate("AsyncSpriteRenderer");
    // Gives up what the previous call loaded, so the loader holds one sprite at a time.
    m_Loader->ReleaseAllRes();

    // Awake passes this very field, but the parameter is its own copy, so moving it back is
    // harmless.
    m_SpriteName = std::move(sprite);
    m_Loader->Add2Load(m_SpriteName, {this, &AsyncSpriteRenderer::OnResLoadFinish});
    m_IsAsync ? m_Loader->LoadAsync() : m_Loader->LoadSync();
}

void AsyncSpriteRenderer::OnResLoadFinish(bool result, IRes& res) {
    if (result && m_SpriteRenderer) m_SpriteRenderer->setSprite(res.assetAs<Sprite>());
}

}  // namespace Torvik
