/*
 * Checks a mesh's lists as it is built, so that users can index them unchecked, and finds the box
 * around its vertices.
 */
#include "platform/engine/render/mesh/mesh.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices, std::vector<Vector2> uvs)
    : m_Vertices(std::move(vertices)), m_Indices(std::move(indices)), m_Uvs(std::move(uvs)) {
    const auto isOutside = [this](std::uint32_t index) { return index >= m_Vertices.size(); };
    if (m_Indices.size() % 3 != 0 || std::ranges::any_of(m_Indices, isOutside)) {
        throw std::invalid_argument("A mesh's indices must be whole triangles of its vertices");
    }
    if (!m_Uvs.empty() && m_Uvs.size() != m_Vertices.size()) {
        throw std::invalid_argument("A mesh needs one texture coordinate for each vertex, or none");
    }
    // Starting at a vertex keeps other points out of the box: x values 5 and 7 give 5 to 7.
    if (!m_Vertices.empty()) m_Bounds = {m_Vertices[0].position, m_Vertices[0].position};
    for (const MeshVertex& vertex : m_Vertices) m_Bounds.Include(vertex.position);
}

}  // namespace Platform
