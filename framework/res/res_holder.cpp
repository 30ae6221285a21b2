/*
 * Holds resources through one loader that is never given back while the holder lives, and indexes
 * loaded shaders by their own names. LoadAllShader queues names with OnShaderLoadFinish as
 * listener, which feeds successes to AddShader for FindShader to look up.
 */
#include "framework/res/res_holder.h"

#include "framework/core/log/log.h"

namespace Torvik {

void ResHolder::LoadAllShader(std::span<const std::string> names) {
    for (const std::string& name : names) m_Loader->Add2Load(name, {this, &ResHolder::OnShaderLoadFinish});
    m_Loader->LoadAsync();
}

void ResHolder::OnShaderLoadFinish(bool result, IRes& res) {
    // A resource that is no shader arrives as null here, and AddShader ignores it.
    if (result) AddShader(res.assetAs<Shader>());
}

void ResHolder::AddShader(const AssetPtr<Shader>& shader) {
    if (shader && !m_ShaderMap.emplace(shader->name(), shader).second) Log::w("Already all Shader:{0}", shader->name());
}

AssetPtr<Shader> ResHolder::FindShader(std::string_view name) const {
    const auto found = m_ShaderMap.find(name);
    return found == m_ShaderMap.end() ? Shader::Find(name) : found->second;
}

}  // namespace Torvik
