/*
 * Draws each frame by letting every listed source submit to each camera in turn. A source knows
 * its slot, so Remove needs no search and leaves a null gap, which Draw skips and a later Add
 * closes.
 */
#include "platform/engine/render/rendering.h"

#include <algorithm>

#include "platform/base/diagnostics/log_sink.h"

namespace Platform {

Rendering::~Rendering() {
    for (DrawSource* source : m_Sources) {
        if (source) source->m_Slot.reset();
    }
}

void Rendering::Add(DrawSource& source) {
    // With 10 entries, the sixth gap triggers this, so the cost of closing is spread over many
    // removals.
    if (m_Gaps > m_Sources.size() / 2) CloseGaps();
    source.m_Slot = m_Sources.size();
    m_Sources.push_back(&source);
}

void Rendering::Remove(DrawSource& source) {
    // The source must be listed, since its slot is read unchecked.
    m_Sources[*std::exchange(source.m_Slot, std::nullopt)] = nullptr;
    ++m_Gaps;
}

void Rendering::CloseGaps() {
    std::erase(m_Sources, nullptr);
    for (std::size_t slot = 0; slot < m_Sources.size(); ++slot) m_Sources[slot]->m_Slot = slot;
    m_Gaps = 0;
}

void Rendering::DrawFrame() {
    m_Counts = {};
    m_CameraOrder.clear();
    // False sorts before true, so cameras with a target texture draw first and the others can show
    // the result. Then lower depth goes first, and upper_bound keeps equals in list order.
    const auto rank = [](const Camera* camera) { return std::pair(!camera->targetTexture(), camera->depth()); };
    for (Camera* camera : cameras) {
        m_CameraOrder.insert(std::ranges::upper_bound(m_CameraOrder, rank(camera), {}, rank), camera);
    }
    for (const Camera* camera : m_CameraOrder) Guarded([&] { Draw(*camera); });
}

void Rendering::Draw(const Camera& camera) {
    m_List.Reset(camera);
    for (std::size_t slot = 0; slot < m_Sources.size(); ++slot) {
        if (DrawSource* source = m_Sources[slot]) Guarded([&] { source->Submit(m_List); });
    }
    const RenderPass pass = m_Batcher.Build(m_List);
    m_Counts.drawCalls += static_cast<int>(pass.batches.size());
    m_Counts.triangles += static_cast<int>(pass.indices.size() / 3);
    if (m_Device) m_Device->Draw(pass);
}

AssetPtr<Texture> Rendering::ReadPixels(const RenderTexture* source, Rect area) const {
    // Stays opaque black when there is no device.
    auto copy =
        std::make_shared<Texture>(SaturatingCast(area.width), SaturatingCast(area.height), Color32{0, 0, 0, 255});
    const auto toPixel = [](float place) { return SaturatingCast<std::int16_t>(place); };
    if (m_Device) m_Device->ReadPixels(source, {toPixel(area.x), toPixel(area.y)}, *copy);
    return copy;
}

}  // namespace Platform
