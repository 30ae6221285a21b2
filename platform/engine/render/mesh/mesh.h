#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/maths/geometry.h"
#include "platform/engine/assets/asset.h"

namespace Platform {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Color color;
    /// 0 to 1: how far the vertex ignores lighting.
    float glow = 0;
};

/// Triangles that never change. The front of triangle (a, b, c) is the side that cross(b - a, c - a) points to.
class Mesh final : public Asset {
public:
    Mesh() = default;
    /// `uvs` is empty or has one entry for each vertex. Throws std::invalid_argument when the lists do not fit
    /// together.
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices, std::vector<Vector2> uvs = {});

    [[nodiscard]] const std::vector<MeshVertex>& vertices() const { return m_Vertices; }
    /// Three to a triangle.
    [[nodiscard]] const std::vector<std::uint32_t>& indices() const { return m_Indices; }
    [[nodiscard]] const std::vector<Vector2>& uvs() const { return m_Uvs; }
    [[nodiscard]] const Bounds& bounds() const { return m_Bounds; }

private:
    std::vector<MeshVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Vector2> m_Uvs;
    Bounds m_Bounds;
};

}  // namespace Platform
