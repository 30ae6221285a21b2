#pragma once

#include <span>
#include <string>
#include <vector>

#include "tools/packer/picture/svg.h"

namespace Packer {

struct AtlasPage {
    std::string name;
    std::string png;
};

/// Lays the pictures out on as few pages as will hold them, named `prefix` and a number, and enters the page and the
/// place in each one's sprite.
std::vector<AtlasPage> BakeAtlas(std::span<Picture* const> pictures, std::string_view prefix, const BakeCache& cache);

}  // namespace Packer
