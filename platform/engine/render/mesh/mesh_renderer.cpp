/*
 * Turns a mesh into coloured triangles in world space on the CPU. Submit compares the present
 * Conditions with those of the last bake, drops what the list says cannot show, and calls Bake
 * only when they differ. The mesh is not among the Conditions, so whatever replaces it must reset
 * m_Baked. Only one bake is kept, so two cameras at different places each cause a new one.
 */
#include "platform/engine/render/mesh/mesh_renderer.h"

#include "platform/base/core/run_local.h"
#include "platform/engine/render/camera.h"

namespace Platform {
namespace {

/// For each vertex of the mesh that is being baked, its place among the baked vertices.
struct VertexPlaces {
    static constexpr std::uint32_t kUnused = ~0U;
    std::vector<std::uint32_t> places;
};

Vector4 ViewerOf(const DrawList& list) {
    const Camera& camera = list.camera();
    return camera.orthographic() ? Vector4(-list.cameraAxes()[2], 0) : Vector4(camera.node().position(), 1);
}

// Scaling changes a normal's length, so it is restored here; a zero normal is left alone, as
// dividing would give NaN, and gets the mean of sky and ground. A glow of 1 leaves the vertex's
// own colour.
Color32 Shade(const MeshVertex& vertex, Vector3 normal, const Lighting& lighting) {
    const float length = glm::length(normal);
    const Vector3 light = Lerp(lighting.On(length > 0 ? normal / length : normal), Vector3(1), vertex.glow);
    return Color32::From(vertex.color * Color{light.r, light.g, light.b, 1});
}

}  // namespace

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", m_Mesh);
    m_Baked.reset();
}

void MeshRenderer::setMesh(AssetPtr<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    m_Baked.reset();
}

Bounds MeshRenderer::bounds() const {
    return (m_Mesh ? m_Mesh->bounds() : Bounds()).Transformed(node().localToWorld());
}

void MeshRenderer::Submit(DrawList& list) {
    if (!m_Mesh || !list.camera().Sees(node().layer())) return;
    const bool isLit = sharedMaterial()->shaderKind() == ShaderKind::Lit;
    // Without Lit the lighting stays empty, so a changing light causes no bake.
    const Conditions now{node().transformVersion(), ViewerOf(list),
                         isLit ? std::optional(Light::ForLayer(node().layer())) : std::nullopt};
    const bool isFresh = m_Baked == now;
    if (!list.MayShow(isFresh ? m_BakedBounds : bounds())) return;
    if (!isFresh) Bake(now);

    DrawItem item = NewItem();
    item.vertices = m_Vertices;
    item.indices = m_Indices;
    // Replaces the node's position, which NewItem put there.
    item.sortPoint = m_BakedBounds.center();
    list.Add(item);
}

void MeshRenderer::Bake(const Conditions& conditions) {
    const std::vector<MeshVertex>& vertices = m_Mesh->vertices();
    const std::vector<std::uint32_t>& indices = m_Mesh->indices();
    // Recorded before the early return below, so a mesh flattened by a zero scale counts as baked,
    // with no triangles, until something changes.
    m_Baked = conditions;
    m_BakedBounds = bounds();
    m_Vertices.clear();
    m_Indices.clear();
    m_Vertices.reserve(vertices.size());
    m_Indices.reserve(indices.size());

    const Matrix4& toWorld = node().localToWorld();
    if (glm::determinant(glm::mat3(toWorld)) == 0) return;
    const Matrix4 toLocal = glm::inverse(toWorld);
    // The inverse transpose keeps normals at right angles to their surface under uneven scale:
    // with x doubled, normal (1, 1, 0) becomes (0.5, 1, 0) and the edge (1, -1, 0) becomes (2, -1,
    // 0), whose dot product is still 0.
    const glm::mat3 normalToWorld = glm::transpose(glm::mat3(toLocal));
    // Testing in the mesh's space needs no transformed corners, and a mirroring scale does not
    // swap front and back.
    const Vector4 viewer = toLocal * conditions.viewer;

    const auto bakeVertex = [&](std::uint32_t index) {
        const MeshVertex& vertex = vertices[index];
        return DrawVertex{toWorld * Vector4(vertex.position, 1),
                          m_Mesh->uvs().empty() ? Vector2() : m_Mesh->uvs()[index],
                          conditions.lighting ? Shade(vertex, normalToWorld * vertex.normal, *conditions.lighting)
                                              : Color32::From(vertex.color)};
    };

    std::vector<std::uint32_t>& places = RunLocal<VertexPlaces>().places;
    places.assign(vertices.size(), VertexPlaces::kUnused);
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const std::span<const std::uint32_t, 3> corners(&indices[first], 3);
        const Vector3 a = vertices[corners[0]].position;
        const Vector3 front = glm::cross(vertices[corners[1]].position - a, vertices[corners[2]].position - a);
        // With a at the origin and front (0, 0, 1), an eye at z = 5 gives 5 and keeps the
        // triangle; edge-on gives 0 and drops it. For a direction, w = 0 takes a out of the sum.
        if (glm::dot(front, Vector3(viewer) - a * viewer.w) <= 0) continue;
        for (const std::uint32_t corner : corners) {
            // A vertex is baked when the first kept triangle uses it: (0, 1, 2) and (2, 1, 3) bake
            // four vertices, not six.
            if (places[corner] == VertexPlaces::kUnused) {
                places[corner] = static_cast<std::uint32_t>(m_Vertices.size());
                m_Vertices.push_back(bakeVertex(corner));
            }
            m_Indices.push_back(places[corner]);
        }
    }
}

}  // namespace Platform
