/*
 * Finds shaders by resource name or by their own name, each through another manager.
 */
#include "framework/res/graphics/shader_finder.h"

#include "framework/core/log/log.h"
#include "framework/res/res_holder.h"
#include "framework/res/res_mgr.h"

namespace Torvik {

AssetPtr<Shader> ShaderFinder::FindShaderByFileName(std::string_view name) {
    AssetPtr<Shader> shader = ResMgr::S().GetAsset<Shader>(name);
    if (!shader) {
        Log::e("Not Find Shader:{0}", name);
    } else if (!shader->isSupported()) {
        // This is only reported: the caller still receives the unsupported shader, and null only
        // when none was found.
        Log::e("Shader Not Support:{0}", name);
    }
    return shader;
}

AssetPtr<Shader> ShaderFinder::FindShader(std::string_view name) {
    return ResHolder::S().FindShader(name);
}

}  // namespace Torvik
