#pragma once

#include <string>

#include "platform/engine/assets/package_format.h"
#include "tools/packer/bake_cache.h"
#include "tools/packer/sources.h"

namespace Packer {

struct Picture {
    std::string png;
    /// Stands alone, and is no sprite.
    bool isTexture = false;
    /// Its rectangle has the picture's size; the place and the texture are the atlas's to give.
    PackageFormat::SpriteRecord sprite;
};

/// Draws an SVG as the "data-" attributes of its root ask. Throws DataError.
Picture BakeSvg(const Source& source, const BakeCache& cache);

}  // namespace Packer
