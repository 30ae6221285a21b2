#pragma once

#include <string_view>

#include "framework/core/prelude.h"
#include "platform/engine/render/material.h"

namespace Torvik::ShaderFinder {

/// The shader that some loader has loaded under that resource name; null, with an error, if there is none.
AssetPtr<Shader> FindShaderByFileName(std::string_view name);
/// By the shader's own name, through ResHolder.
AssetPtr<Shader> FindShader(std::string_view name);

}  // namespace Torvik::ShaderFinder
