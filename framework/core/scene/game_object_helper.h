#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/core/prelude.h"
#include "platform/engine/scene/node.h"

namespace Torvik::GameObjectHelper {

/// Follows names separated by "/" down from `root`, each that of a direct child, so that "", "." and ".." are names
/// too; without a root, the first may be any active node. With `build` the missing nodes are made, and with
/// `dontDestroy` a new first node outlives its scene. Null for an empty path.
Ref<Node> FindGameObject(Node* root, std::string_view path, bool build, bool dontDestroy);
/// The same for the names of `subPath` from `index` on.
Ref<Node> FindGameObject(Node* root, std::span<const std::string> subPath, int index, bool build, bool dontDestroy);

}  // namespace Torvik::GameObjectHelper
