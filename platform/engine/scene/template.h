#pragma once

#include <memory>

#include "platform/base/values/json_fields.h"
#include "platform/engine/class_registry.h"
#include "platform/engine/scene/clone.h"

namespace Platform {

/// A tree of nodes that never wakes, to be copied with Instantiate.
class Template final : public Asset {
public:
    explicit Template(std::unique_ptr<Node> root) : m_Root(std::move(root)) {}

    [[nodiscard]] Node& root() const { return *m_Root; }

private:
    std::unique_ptr<Node> m_Root;
};

/// Finds the asset that content names; null when there is none that `accepts` takes.
using AssetResolver = Delegate<AssetPtr<>(std::string_view name, Fields::Accepts accepts)>;

/// Builds a tree, outside every scene, from its JSON:
///
///     {"name": "Station", "tag": "", "layer": 0, "active": true, "position": [0, 2, 0], "rotation": [0, 180, 0],
///      "scale": 1, "behaviours": {"StationBase": {"m_Par": "Chute/Dust"}}, "children": [...]}
///
/// A reference is the path of a node from the root, "/" being the root itself; a path that begins with "." starts at
/// the behaviour's own node. An asset is given by its name. Throws DataError for an unknown class, field, reference or
/// asset, naming the node.
std::unique_ptr<Node> ReadNodeTree(const Json& json, const ClassRegistry& classes, const AssetResolver& resolver);

/// Fills a data asset's fields from JSON, as strictly.
void ReadAssetFields(const Json& json, Asset& asset, const AssetResolver& resolver);

}  // namespace Platform
