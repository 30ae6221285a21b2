/*
 * Sets meshes and materials by name, keeping the loaders that hold them. A change of holder passes
 * through LoadHolder to OnResLoadFinish, which picks the mesh; within the same holder the mesh is
 * set directly.
 */
#include "framework/res/graphics/mesh_updater.h"

namespace Torvik {

void MeshUpdater::Describe(Fields& fields) {
    fields("m_MeshFilter", m_MeshFilter)("m_Render", m_Render)("m_AsyncLoad", m_AsyncLoad);
}

void MeshUpdater::OnDestroy() {
    for (Pooled<ResLoader>* loader : {&m_PreLoader, &m_Loader, &m_MaterialLoader}) loader->reset();
}

void MeshUpdater::SetMesh(std::string holderName, std::string meshName) {
    m_MeshName = std::move(meshName);
    if (holderName != m_MeshHolderName) {
        m_MeshHolderName = std::move(holderName);
        LoadHolder();
    } else if (m_MeshHolder) {
        // While the holder is still loading, only the name is stored. OnResLoadFinish then looks
        // up the latest one.
        setMesh(m_MeshHolder->Find(m_MeshName));
    }
}

void MeshUpdater::LoadHolder() {
    m_MeshHolder = nullptr;
    // Given back only once the new holder has been acquired, which may be the same one.
    const Pooled<ResLoader> older = std::exchange(m_PreLoader, std::move(m_Loader));
    m_Loader = ResLoader::Allocate();
    m_Loader->Add2Load(m_MeshHolderName, {this, &MeshUpdater::OnResLoadFinish});
    m_AsyncLoad ? m_Loader->LoadAsync() : m_Loader->LoadSync();
}

void MeshUpdater::OnResLoadFinish(bool result, IRes& res) {
    // The holder that was asked for before this one may still arrive.
    if (res.name() != m_MeshHolderName) return;
    m_MeshHolder = result ? res.assetAs<MeshHolder>() : nullptr;
    if (m_MeshHolder) setMesh(m_MeshHolder->Find(m_MeshName));
    // Until here the former loader kept the previous holder, and with it the mesh on show.
    m_PreLoader.reset();
}

void MeshUpdater::setMesh(AssetPtr<Mesh> mesh) {
    if (!m_MeshFilter) m_MeshFilter = node().Get<MeshRenderer>();
    if (m_MeshFilter) m_MeshFilter->setMesh(std::move(mesh));
}

void MeshUpdater::SetMaterial(std::string_view materialName) {
    if (!m_Render) m_Render = node().Get<Renderer>();
    // A fresh loader gets the new material before the old loader is given back, so a material that
    // both use stays held throughout.
    Pooled<ResLoader> loader = ResLoader::Allocate("Temp");
    m_Render->setMaterial(loader->LoadSync<Material>(materialName));
    m_MaterialLoader = std::move(loader);
}

}  // namespace Torvik
