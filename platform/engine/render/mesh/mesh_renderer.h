#pragma once

#include "platform/engine/render/mesh/light.h"
#include "platform/engine/render/mesh/mesh.h"
#include "platform/engine/render/renderer.h"

namespace Platform {

/// Shows the front faces of "mesh", lit unless its material says otherwise. It places and lights them itself and keeps
/// the result until something changes, so all meshes can share one draw call and one that stands still costs a copy.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() : Renderer(ShaderKind::Lit) {}

    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override;

    [[nodiscard]] const AssetPtr<Mesh>& mesh() const { return m_Mesh; }
    void setMesh(AssetPtr<Mesh> mesh);
    /// In the world; a point when there is no mesh.
    [[nodiscard]] Bounds bounds() const override;

private:
    /// All that the kept vertices depend on, beside the mesh.
    struct Conditions {
        std::uint32_t transformVersion;
        /// The eye as a point (w = 1), or for an orthographic camera the direction to it (w = 0).
        Vector4 viewer;
        std::optional<Lighting> lighting;

        bool operator==(const Conditions&) const = default;
    };

    void Bake(const Conditions& conditions);

    AssetPtr<Mesh> m_Mesh;
    std::optional<Conditions> m_Baked;
    Bounds m_BakedBounds;
    std::vector<DrawVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
};

}  // namespace Platform
