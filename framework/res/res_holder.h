#pragma once

#include <map>
#include <span>
#include <string>

#include "framework/res/res_loader.h"
#include "platform/engine/render/material.h"

namespace Torvik {

/// Keeps resources for the whole run.
class ResHolder final : public TSingleton<ResHolder> {
public:
    [[nodiscard]] ResLoader& loader() const { return *m_Loader; }
    /// Only queues the name; loading is up to the user of `loader`.
    void AddRes(std::string_view name) const { m_Loader->Add2Load(name); }

    /// Loads the resources asynchronously, and adds those that are shaders.
    void LoadAllShader(std::span<const std::string> names);
    /// The first shader of a name stays.
    void AddShader(const AssetPtr<Shader>& shader);
    /// One that has been added, else one of the engine's, else null.
    [[nodiscard]] AssetPtr<Shader> FindShader(std::string_view name) const;

private:
    void OnShaderLoadFinish(bool result, IRes& res);

    Pooled<ResLoader> m_Loader = ResLoader::Allocate("ResHolder");
    std::map<std::string, AssetPtr<Shader>, std::less<>> m_ShaderMap;
};

}  // namespace Torvik
