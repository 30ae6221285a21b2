/*
 * Builds node trees and fills assets from JSON. TreeReader first makes all nodes and behaviours
 * and queues the behaviours' fields, then reads those fields, and last tells the behaviours that
 * loading is done. ContentReader turns names in the fields into references to nodes, behaviours or
 * assets. The JSON must stay in place during the read, as the queue points into it.
 */
#include "platform/engine/scene/template.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Platform {
namespace {

Node& RootOf(Node& node) {
    return node.parent() ? RootOf(*node.parent()) : node;
}

std::string PathOf(const Node& node) {
    return node.parent() ? PathOf(*node.parent()) + "/" + node.name() : node.name();
}

class ContentReader final : public JsonReader {
public:
    /// `owner` is the node that references are relative to; null for an asset, which has none.
    ContentReader(const Json& json, const AssetResolver& resolver, Node* owner)
        : JsonReader(json, UnknownFields::Refuse), m_Resolver(resolver), m_Owner(owner) {}

private:
    std::string ReadName() {
        std::string name;
        VisitValue(name);
        return name;
    }

    void VisitReference(Object*& target, Accepts accepts) override {
        const std::string path = ReadName();
        target = path.empty() ? nullptr : &Resolve(path, accepts);
    }

    // A path that starts with "." is walked from the owner, any other from the root of its tree,
    // whose own name is not part of it: "Arm/Hand" and "/Arm/Hand" lead to the same node, and "/"
    // is the root.
    Object& Resolve(std::string_view path, Accepts accepts) const {
        if (!m_Owner) Fail("an asset cannot refer to a node");
        Node& start = path.starts_with('.') ? *m_Owner : RootOf(*m_Owner);
        const Ref<Node> node = start.Find(path.substr(path.starts_with('/') ? 1 : 0));
        if (!node) Fail(fmt::format("there is no node \"{}\"", path));
        // The node itself is tried before its behaviours, of which the first that fits is taken.
        if (accepts(*node)) return *node;
        for (const auto& behaviour : node->behaviours()) {
            if (accepts(*behaviour)) return *behaviour;
        }
        Fail(fmt::format("the node \"{}\" has no behaviour of this field's class", path));
    }

    void VisitAsset(std::shared_ptr<Object>& asset, Accepts accepts) override {
        const std::string name = ReadName();
        asset = name.empty() ? nullptr : m_Resolver(name, accepts);
        // An empty name is a valid null; a named asset that is missing or of another kind is an
        // error.
        if (!name.empty() && (!asset || !accepts(*asset))) {
            Fail(fmt::format("there is no asset \"{}\" of this field's kind", name));
        }
    }

    const AssetResolver& m_Resolver;
    Node* m_Owner;
};

// Serves a single Read, since m_Pending is not emptied afterwards.
class TreeReader {
public:
    TreeReader(const ClassRegistry& classes, const AssetResolver& resolver)
        : m_Classes(classes), m_Resolver(resolver) {}

    std::unique_ptr<Node> Read(const Json& json) {
        auto root = std::make_unique<Node>();
        // References may point anywhere, so the whole tree stands before any behaviour's fields are read.
        ReadShape(json, *root);
        for (const Pending& pending : m_Pending) ReadFields(pending);
        // A loop of its own, so that each behaviour finds the fields of the others filled in too.
        for (const Pending& pending : m_Pending) pending.behaviour->OnFieldsLoaded();
        return root;
    }

private:
    struct Pending {
        Behaviour* behaviour;
        std::string className;
        const Json* fields;
    };

    void ReadShape(const Json& json, Node& node) {
        const Json* children = nullptr;
        At(node, "", [&] {
            if (!json.is_object()) throw DataError("expected an object");
            // The two structural keys are left out of this copy, as the reader refuses fields that
            // Node::Describe does not name.
            Json own = Json::object();
            for (const auto& [key, value] : json.items()) {
                if (key != "behaviours" && key != "children") own[key] = value;
            }
            JsonReader(own, UnknownFields::Refuse).Visit(node);
            if (json.contains("behaviours")) AddBehaviours(json["behaviours"], node);
            if (json.contains("children")) children = &json["children"];
            if (children && !children->is_array()) throw DataError("children: expected a list");
        });
        if (!children) return;
        // Runs outside At, or each ancestor would put its own path before a child's error as well.
        for (const Json& child : *children) ReadShape(child, Node::Create({}, &node));
    }

    void AddBehaviours(const Json& json, Node& node) {
        if (!json.is_object()) throw DataError("behaviours: expected an object");
        for (const auto& [className, fields] : json.items()) {
            std::unique_ptr<Behaviour> behaviour = m_Classes.behaviours.Create(className);
            if (!behaviour) throw DataError(fmt::format("unknown class \"{}\"", className));
            // Attached now, with its fields unread, so that references from other behaviours can
            // find it.
            m_Pending.push_back({&node.Attach(std::move(behaviour)), className, &fields});
        }
    }

    void ReadFields(const Pending& pending) {
        // Lets the reader reach DescribeAll through the Describe it expects.
        struct AllFields {
            void Describe(Fields& fields) { behaviour.DescribeAll(fields); }
            Behaviour& behaviour;
        } all{*pending.behaviour};
        Node& node = pending.behaviour->node();
        At(node, pending.className + ": ", [&] { ContentReader(*pending.fields, m_Resolver, &node).Visit(all); });
    }

    /// Adds the place to the message of a DataError from `read`.
    template <class Read>
    static void At(const Node& node, std::string_view detail, Read read) {
        // An error in the fields of Mover on Arm under the root Body starts with "Body/Arm: Mover:
        // ". Other exceptions pass through unchanged.
        try {
            read();
        } catch (const DataError& error) {
            throw DataError(fmt::format("{}: {}{}", PathOf(node), detail, error.what()));
        }
    }

    const ClassRegistry& m_Classes;
    const AssetResolver& m_Resolver;
    std::vector<Pending> m_Pending;
};

}  // namespace

std::unique_ptr<Node> ReadNodeTree(const Json& json, const ClassRegistry& classes, const AssetResolver& resolver) {
    return TreeReader(classes, resolver).Read(json);
}

void ReadAssetFields(const Json& json, Asset& asset, const AssetResolver& resolver) {
    // Without an owner a non-empty node reference fails, while an empty one still gives null.
    ContentReader(json, resolver, nullptr).Visit(asset);
}

}  // namespace Platform
