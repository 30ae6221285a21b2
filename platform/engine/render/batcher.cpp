/*
 * Turns a camera's draw list into one vertex buffer, one index buffer and a short run of batches.
 * Build sorts the items, then copies each one's vertices into the world with premultiplied
 * colours, drops it if it is off the screen, and otherwise lets Join chain it to a group with the
 * same state. Only when all groups are known are the indices written, group by group, so that each
 * batch is one unbroken range. The pass that it returns views the member vectors, which are reused
 * by the next Build.
 */
#include "platform/engine/render/batcher.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace Platform {
namespace {

/// Clip space, all of it.
const Bounds kEverywhere{Vector3(-1), Vector3(1)};

// Depth is ignored, and boxes that merely touch do not overlap, so neighbours edge to edge can
// still trade places in the order.
bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The part of clip space that the vertices can touch.
Bounds CoverOf(std::span<const DrawVertex> vertices, const DrawList& list) {
    // For a perspective camera the answer errs on the large side: the item is never dropped, and
    // counts as overlapping whatever is on the screen. Below, there must be at least one vertex,
    // which DrawList::Add sees to.
    if (!list.camera().orthographic()) return kEverywhere;
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const DrawVertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds.Transformed(list.worldToClip());
}

Rect ScissorOf(const DrawItem& item, const Camera& camera) {
    const auto toPixels = [&](Vector2 corner) {
        const Vector2 point = camera.WorldToScreenPoint({corner, item.sortPoint.z});
        return glm::clamp(glm::round(point), Vector2(0), camera.pixelSize());
    };
    const Vector2 min = toPixels(item.clip->min());
    // Never negative, even if the camera's turn swaps the corners. Since both corners are clamped
    // first, a clip from -20 to 100 on a target 80 pixels wide gives x 0 and width 80.
    const Vector2 size = glm::max(toPixels(item.clip->max()) - min, 0.f);
    return {min.x, min.y, size.x, size.y};
}

DrawState StateOf(const DrawItem& item, const Camera& camera) {
    const Material& material = *item.material;
    const ShaderKind shader = material.shaderKind();
    // The material itself enters the state only for the two shaders named here. Other materials
    // can therefore share a draw call when the remaining fields agree, their colours being in the
    // vertices already.
    return {.texture = item.texture,
            .effect = shader == ShaderKind::HighlightMask || shader == ShaderKind::Wipe ? &material : nullptr,
            .scissor = item.clip ? std::optional(ScissorOf(item, camera)) : std::nullopt,
            .blends = material.blend() != Blend::Opaque,
            .writesDepth = material.writesDepth(),
            .testsAlpha = material.IsKeywordEnabled("_ALPHATEST_ON")};
}

/// With premultiplied colours, adding is blending with no alpha, so both kinds share a draw call.
Color32 Premultiplied(Color color, Blend blend) {
    // For (1, 0.5, 0) with alpha 0.5, blending gives (0.5, 0.25, 0, 0.5) and adding gives (0.5,
    // 0.25, 0, 0). Opaque ignores the alpha and stores 1.
    const float weight = blend == Blend::Opaque ? 1 : color.a;
    const float alpha = blend == Blend::Additive ? 0 : weight;
    return Color32::From({color.r * weight, color.g * weight, color.b * weight, alpha});
}

/// Colours come in runs, such as a whole text, and each run is worked out once.
void Premultiply(std::span<DrawVertex> vertices, Color tint, Blend blend) {
    for (auto vertex = vertices.begin(); vertex != vertices.end();) {
        // Kept aside because the loop below overwrites the colour it compares with. Its first
        // vertex always matches, so each run moves on by at least one.
        const auto run = std::bit_cast<std::uint32_t>(vertex->color);
        const Color32 result = Premultiplied(vertex->color.ToColor() * tint, blend);
        for (; vertex != vertices.end() && std::bit_cast<std::uint32_t>(vertex->color) == run; ++vertex) {
            vertex->color = result;
        }
    }
}

}  // namespace

bool Batcher::Entry::operator<(const Entry& other) const {
    // The item's index breaks every tie, so std::sort, which is not stable, still keeps the order
    // in which items were added.
    return std::tie(late, sortingOrder, queue, distance, item) <
           std::tie(other.late, other.sortingOrder, other.queue, other.distance, other.item);
}

RenderPass Batcher::Build(const DrawList& list) {
    m_Groups.clear();
    m_Pieces.clear();
    m_Vertices.clear();
    m_Indices.clear();
    m_Batches.clear();

    Sort(list);
    for (const Entry& entry : m_Order) {
        const DrawItem& item = list.items()[entry.item];
        const auto firstVertex = static_cast<std::uint32_t>(m_Vertices.size());
        const std::span<const DrawVertex> vertices = AppendVertices(item);
        const DrawState state = StateOf(item, list.camera());
        // Measured after AppendVertices, which has put the positions in the world. Early items
        // skip the measuring and are never dropped here.
        const Bounds cover = entry.late ? CoverOf(vertices, list) : kEverywhere;
        if (Overlap(cover, kEverywhere)) {
            Join(state, cover, {&item, firstVertex, 0});
        } else {
            m_Vertices.resize(firstVertex);
        }
    }

    for (const Group& group : m_Groups) {
        const auto firstIndex = static_cast<std::uint32_t>(m_Indices.size());
        std::uint32_t piece = group.firstPiece;
        do {
            // Piece 0 always opens the first group and so never follows another, which leaves 0
            // free to end a chain. If items 0 and 2 share a group, their indices are written
            // together, before those of item 1.
            AppendIndices(m_Pieces[piece]);
        } while ((piece = m_Pieces[piece].next) != 0);
        m_Batches.push_back({group.state, firstIndex, static_cast<std::uint32_t>(m_Indices.size()) - firstIndex});
    }
    return {list.camera(), list.worldToClip(), m_Vertices, m_Indices, m_Batches};
}

void Batcher::Sort(const DrawList& list) {
    m_Order.clear();
    for (std::uint32_t index = 0; const DrawItem& item : list.items()) {
        const int queue = item.material->renderQueue();
        const bool late = queue > Material::kLastOpaqueQueue;
        // Measured from the world's origin rather than the camera, which shifts all depths alike
        // and leaves their order unchanged.
        const float depth = glm::dot(item.sortPoint, list.cameraAxes()[2]);
        // The nearest opaque things go first, so that what they hide is never shaded.
        const float distance = std::isnan(depth) ? 0 : late ? -depth : depth;
        m_Order.push_back({late, late ? item.sortingOrder : 0, queue, distance, index++});
    }
    std::sort(m_Order.begin(), m_Order.end());
}

std::span<const DrawVertex> Batcher::AppendVertices(const DrawItem& item) {
    m_Vertices.insert(m_Vertices.end(), item.vertices.begin(), item.vertices.end());
    const std::span<DrawVertex> added = std::span(m_Vertices).last(item.vertices.size());
    if (item.transform) {
        const Matrix4 transform = *item.transform;
        for (DrawVertex& vertex : added) vertex.position = transform * Vector4(vertex.position, 1);
    }
    const Color tint = item.tint * item.material->color();
    const Blend blend = item.additive ? Blend::Additive : item.material->blend();
    // Opaque vertices with a default tint keep their colours as submitted, alpha included.
    if (blend != Blend::Opaque || tint != Color()) Premultiply(added, tint, blend);
    return added;
}

void Batcher::Join(const DrawState& state, const Bounds& cover, Piece piece) {
    const auto index = static_cast<std::uint32_t>(m_Pieces.size());
    m_Pieces.push_back(piece);
    const auto isSolid = [](const DrawState& each) { return each.writesDepth && !each.blends; };
    // An item may be drawn early, with an older group, if that cannot change how it lies over the groups between.
    for (auto group = m_Groups.rbegin(); group != m_Groups.rend(); ++group) {
        if (group->state == state) {
            // Links the old last piece to the new one and makes the new one last, in one step.
            m_Pieces[std::exchange(group->lastPiece, index)].next = index;
            group->cover.Include(cover.min);
            group->cover.Include(cover.max);
            return;
        }
        // Between two solid items depth decides what shows, not order, so the search may pass.
        // Otherwise an overlap ends it: text may skip back over an icon to join earlier text only
        // if it is clear of that icon.
        if (!(isSolid(state) && isSolid(group->state)) && Overlap(group->cover, cover)) break;
    }
    m_Groups.push_back({state, cover, index, index});
}

void Batcher::AppendIndices(const Piece& piece) {
    const DrawItem& item = *piece.item;
    const std::uint32_t base = piece.firstVertex;
    if (item.indices.empty()) {
        // One to three vertices left over are not drawn: of 10, two quads are made and the last
        // two vertices are skipped.
        for (std::uint32_t quad = base; quad + 4 <= base + item.vertices.size(); quad += 4) {
            m_Indices.insert(m_Indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
        }
        return;
    }
    m_Indices.insert(m_Indices.end(), item.indices.begin(), item.indices.end());
    // Item indices count from the item's own first vertex: 2 becomes 102 when that vertex is at
    // 100.
    for (std::uint32_t& index : std::span(m_Indices).last(item.indices.size())) index += base;
}

}  // namespace Platform
