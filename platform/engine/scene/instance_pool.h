#pragma once

#include "platform/engine/scene/node.h"

/// Reuses the copies of templates that come and go all the time.
namespace Platform::InstancePool {

/// An active copy of `original` under `parent`, or at the top of the active scene, with the original's local
/// transform. A reused copy keeps whatever else its last user changed. Null when the capacity is used up.
Ref<Node> Spawn(Node& original, Node* parent = nullptr);
/// The same at a world position and rotation.
Ref<Node> Spawn(Node& original, Vector3 position, Quaternion rotation, Node* parent = nullptr);

/// Deactivates an instance and keeps it for reuse; nothing if it is kept already. A node that the pool did not make
/// is destroyed.
void Despawn(Node& instance);

/// Limits how many copies of `original` exist at a time; 0 or less means no limit.
void SetCapacity(Node& original, int capacity);

}  // namespace Platform::InstancePool
