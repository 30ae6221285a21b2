#pragma once

#include <memory>

#include "platform/engine/assets/asset.h"
#include "platform/engine/scene/node.h"

namespace Platform {

/// A copy of a tree, outside every scene and not yet awake. References into the tree point at their copies; other
/// references and assets are shared.
std::unique_ptr<Node> Clone(Node& original);

/// Puts a copy of `original` under `parent`, or at the top of the active scene, with the same local transform.
Node& Instantiate(Node& original, Node* parent = nullptr);
/// The same at a world position and rotation, which it has before it wakes.
Node& Instantiate(Node& original, Vector3 position, Quaternion rotation, Node* parent = nullptr);

/// Gives a data asset the described fields of another of its class.
void CopyFields(Asset& from, Asset& to);

template <class T>
AssetPtr<T> CloneAsset(T& original) {
    auto copy = std::make_shared<T>();
    copy->setName(original.name());
    CopyFields(original, *copy);
    return copy;
}

}  // namespace Platform
