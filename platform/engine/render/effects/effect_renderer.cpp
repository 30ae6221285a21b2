/*
 * Mixes evenly spaced stops into the colour and size for a share of life, and wraps finished quads
 * in one draw item with the texture and blend flag that both kinds of effect share.
 */
#include "platform/engine/render/effects/effect_renderer.h"

#include <algorithm>

namespace Platform {
namespace {

template <class T>
T Sample(const std::vector<T>& stops, float life, T whenEmpty) {
    if (stops.empty()) return whenEmpty;
    const std::size_t last = stops.size() - 1;
    // With three stops, life 0.75 gives place 1.5, an even mix of stops 1 and 2. At life 1
    // `before` is already the last stop, so the min below keeps the second index in range.
    const float place = std::clamp(life, 0.f, 1.f) * static_cast<float>(last);
    const auto before = SaturatingCast<std::size_t>(place);
    return Lerp(stops[before], stops[std::min(before + 1, last)], place - static_cast<float>(before));
}

}  // namespace

void EffectRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", m_Sprite)("additive", m_Additive)("colorOverLife", m_ColorOverLife)("sizeOverLife",
                                                                                         m_SizeOverLife);
}

Color EffectRenderer::ColorAt(float life) const {
    return Sample(m_ColorOverLife, life, Color());
}

float EffectRenderer::SizeAt(float life) const {
    return Sample(m_SizeOverLife, life, 1.f);
}

void EffectRenderer::SubmitQuads(DrawList& list, std::span<const DrawVertex> quads) const {
    DrawItem item = NewItem();
    item.vertices = quads;
    item.texture = m_Sprite ? m_Sprite->texture().get() : nullptr;
    item.additive = m_Additive;
    list.Add(item);
}

}  // namespace Platform
