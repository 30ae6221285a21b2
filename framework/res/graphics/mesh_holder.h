#pragma once

#include "framework/res/asset_list.h"
#include "platform/engine/render/mesh/mesh.h"

namespace Torvik {

/// A data asset that lists meshes.
class MeshHolder final : public Asset {
public:
    void Describe(Fields& fields) override { fields("m_MeshList", m_MeshList.list()); }

    [[nodiscard]] bool isEmpty() const { return m_MeshList.list().empty(); }
    AssetPtr<Mesh> Find(std::string_view meshName) { return m_MeshList.Find(meshName); }
    /// Before the first Find, it starts the list anew.
    void AddMesh(const AssetPtr<Mesh>& mesh) { m_MeshList.Add(mesh); }
    void ClearAllMesh() { m_MeshList.Clear(); }

private:
    AssetList<Mesh, Namesake::FirstWins> m_MeshList;
};

}  // namespace Torvik
