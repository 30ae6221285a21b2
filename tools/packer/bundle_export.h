#pragma once

#include <filesystem>

#include "tools/packer/validation.h"

namespace Packer {

/// Adds the bundles' configuration files to a package that holds the bundles. They are exported through
/// `scratchFolder`, and need a running engine for the project's paths.
void AddBundleConfiguration(Entries& package, const BakedContent& content, const Dependencies& dependencies,
                            const std::filesystem::path& scratchFolder);

}  // namespace Packer
