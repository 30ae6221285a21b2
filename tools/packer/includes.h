#pragma once

#include "tools/packer/sources.h"

namespace Packer {

/// The node with every "include" in its tree replaced by the source that it names, and the including node's own keys
/// merged over that. Throws DataError.
Json ExpandIncludes(const Json& node, const Sources& sources);

}  // namespace Packer
