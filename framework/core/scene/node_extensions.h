#pragma once

#include <string_view>
#include <vector>

#include "framework/core/prelude.h"
#include "platform/engine/scene/node.h"

/// Placing nodes, and walking their trees.
namespace Torvik::CustomExtensions {

void SetPos(Node& node, Vector3 pos);
void SetLocalPos(Node& node, Vector3 pos);
/// The local angles.
void SetAngle(Node& node, Vector3 angle);

// One axis of the position in the world.
void SetX(Node& node, float x);
void SetY(Node& node, float y);
void SetZ(Node& node, float z);
// One axis of the local position.
void SetLocalX(Node& node, float x);
void SetLocalY(Node& node, float y);
void SetLocalZ(Node& node, float z);

/// Turns its z axis towards `target`, about the vertical axis alone.
void LookAtXZ(Node& node, Vector3 target);

/// Puts it unturned at its parent's origin, whatever `local` says.
void ResetTrans(Node& node, float scaleRate = 1, bool local = true);
void ResetTrs(Node& node);
void ResetLocalAngle(Node& node);
void ResetLocalPos(Node& node);

std::vector<Ref<Node>> GetChildTrsList(const Node& node);
/// The node, then its children, then theirs. `handle` may change the tree.
void IterateSceneObject(Node& node, const Delegate<void(Node&)>& handle);
void SetAllLayer(Node& node, int layer);

template <class T>
T& AddMissingComponent(Node& node) {
    return node.GetOrAdd<T>();
}

/// Looks for a name or a path below the node, and then below each child in turn. The two switches have no effect.
Ref<Node> FindFunc(Node& node, std::string_view name, bool fullMatch = true, bool ignoreCase = false);

/// The T of the node that FindFunc gives.
template <class T>
Ref<T> FindWithSubString(Node& node, std::string_view name, bool fullMatch = true, bool ignoreCase = false) {
    const Ref<Node> found = FindFunc(node, name, fullMatch, ignoreCase);
    return found ? found->Get<T>() : nullptr;
}

}  // namespace Torvik::CustomExtensions
