#pragma once

#include <vector>

#include "tools/packer/sound/recipe.h"

namespace Packer {

/// Mono samples that peak at the recipe's volume. What rings past the end of a loop is heard at its beginning, so the
/// joint is seamless. Throws DataError.
std::vector<float> Synthesize(const Recipe& recipe);

}  // namespace Packer
