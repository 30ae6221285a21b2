/*
 * Expands a node by merging into a tree that starts empty: first the included source, with its own
 * includes, then the node's keys over it. Children are matched by name and behaviours by class, so
 * a node can change part of what it inherits, while other keys replace the inherited value whole.
 */
#include "tools/packer/includes.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Packer {
namespace {

// Goes down only where both sides are objects: {"b": {"c": 3}} over {"a": 1, "b": {"c": 2}}
// changes c and keeps a. A key that the base lacks starts as null and is simply replaced.
void MergeFields(Json& base, const Json& over) {
    if (!base.is_object() || !over.is_object()) {
        base = over;
        return;
    }
    for (const auto& [key, value] : over.items()) MergeFields(base[key], value);
}

void MergeBehaviours(Json& base, const Json& over) {
    for (const auto& [className, fields] : over.items()) {
        // Null removes an inherited behaviour. Removing one that isn't there is an error, so that
        // a misspelt class doesn't go unnoticed.
        if (!fields.is_null()) {
            MergeFields(base[className], fields);
        } else if (base.contains(className)) {
            base.erase(className);
        } else {
            throw DataError(fmt::format("there is no behaviour \"{}\" to remove", className));
        }
    }
}

class Expander {
public:
    explicit Expander(const Sources& sources) : m_Sources(sources) {}

    void Merge(Json& base, const Json& node) {
        if (!node.is_object()) throw DataError("a node must be an object");
        // Has to come before the loop, wherever the key stands in the node, or the included values
        // would overwrite the node's own.
        if (node.contains("include")) MergeIncluded(base, m_Sources.Named(node["include"].get<std::string>()));
        for (const auto& [key, value] : node.items()) {
            if (key == "children" && value.is_array()) {
                MergeChildren(base[key], value);
            } else if (key == "behaviours" && value.is_object()) {
                // With an empty object, base[key] would leave a null behind.
                if (!value.empty()) MergeBehaviours(base[key], value);
            } else if (key != "include") {
                // Also takes "children" or "behaviours" of another type, so a null there discards
                // all that was inherited.
                base[key] = value;
            }
        }
    }

private:
    void MergeIncluded(Json& base, const Source& source) {
        // Holds only the sources being expanded right now, so two siblings may include the same
        // one.
        if (std::ranges::count(m_Open, &source) > 0) throw DataError(fmt::format("{} includes itself", source.name));
        m_Open.push_back(&source);
        // Set before the merge, so that a name inside the source wins over this one.
        base["name"] = source.name;
        source.Blame([&] { Merge(base, source.json()); });
        m_Open.pop_back();
    }

    void MergeChildren(Json& base, const Json& children) {
        if (base.is_null()) base = Json::array();
        // Only children that were there before are matched: a node's own may share a name.
        const auto inherited = static_cast<std::ptrdiff_t>(base.size());
        for (const Json& child : children) {
            // Worked out anew for each child, since emplace_back may move the array. A child
            // without a namesake is merged into an empty object, which expands its own includes
            // too.
            const auto end = base.begin() + inherited;
            const auto namesake = std::find_if(base.begin(), end, [&](const Json& each) {
                return child.contains("name") && each.contains("name") && each["name"] == child["name"];
            });
            Merge(namesake != end ? *namesake : base.emplace_back(Json::object()), child);
        }
    }

    const Sources& m_Sources;
    std::vector<const Source*> m_Open;
};

}  // namespace

Json ExpandIncludes(const Json& node, const Sources& sources) {
    Json expanded = Json::object();
    Expander(sources).Merge(expanded, node);
    return expanded;
}

}  // namespace Packer
