#pragma once

#include <string>
#include <string_view>

namespace Packer {

/// The bytes of a FLAC file: unlike the lossy formats it keeps a loop's joint exact, and is the same on every run.
/// Throws DataError.
std::string BakeSound(std::string_view recipeJson);

}  // namespace Packer
