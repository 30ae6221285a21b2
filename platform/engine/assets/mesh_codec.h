#pragma once

#include <string>
#include <string_view>

#include "platform/engine/render/mesh/mesh.h"

namespace Platform {

/// A mesh's entry: its vertices, indices and texture coordinates, each as a count and the items as they lie in memory.
std::string EncodeMesh(const Mesh& mesh);
/// Throws for bytes that are no mesh.
AssetPtr<Mesh> DecodeMesh(std::string_view bytes);

}  // namespace Platform
