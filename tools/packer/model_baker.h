#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/base/values/json_fields.h"
#include "platform/engine/render/mesh/mesh.h"

namespace Packer {

/// Bakes a model, a tree of coloured primitives that docs/models.md describes, into one mesh. `findSource` gives the
/// JSON of the other models and the track pieces that it names. Throws DataError.
std::shared_ptr<Platform::Mesh> BakeModel(const Platform::Json& model,
                                          const std::function<Platform::Json(std::string_view name)>& findSource);

}  // namespace Packer
