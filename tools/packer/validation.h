#pragma once

#include <map>
#include <set>
#include <string>

#include "tools/packer/baking.h"

namespace Packer {

/// For each bundle, the others that it refers to.
using Dependencies = std::map<std::string, std::set<std::string>>;

/// Loads every asset and scene of `content` through the running engine, whose package was made of it. Throws
/// SourceError with a line for each source that fails, or for bundles that need each other.
Dependencies Validate(const BakedContent& content);

}  // namespace Packer
