#pragma once

#include <string>
#include <string_view>

#include "framework/res/graphics/mesh_holder.h"
#include "framework/res/res_loader.h"
#include "platform/engine/render/mesh/mesh_renderer.h"

namespace Torvik {

/// Swaps the mesh of "m_MeshFilter" and the material of "m_Render" by name. Both default to the node's own renderer.
class MeshUpdater final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnDestroy() override;

    /// `holderName` is the resource name of a MeshHolder. The old mesh stays until the holder has arrived.
    void SetMesh(std::string holderName, std::string meshName);
    /// Loads at once, and holds the material until the next call.
    void SetMaterial(std::string_view materialName);
    void setMesh(AssetPtr<Mesh> mesh);

private:
    void LoadHolder();
    void OnResLoadFinish(bool result, IRes& res);

    Ref<MeshRenderer> m_MeshFilter;
    Ref<Renderer> m_Render;
    bool m_AsyncLoad = false;

    std::string m_MeshHolderName;
    std::string m_MeshName;
    AssetPtr<MeshHolder> m_MeshHolder;
    Pooled<ResLoader> m_Loader;
    Pooled<ResLoader> m_PreLoader;
    Pooled<ResLoader> m_MaterialLoader;
};

}  // namespace Torvik
