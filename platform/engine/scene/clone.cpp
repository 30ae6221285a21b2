/*
 * Copies node trees and the described fields of assets. TreeCloner first builds the whole shape
 * with blank behaviours and notes which copy stands for which original; only then does it copy the
 * behaviours' fields, so their references into the tree can be turned to the copies. FieldCopier
 * runs the same describe method on both objects, first to record and then to play back.
 */
#include "platform/engine/scene/clone.h"

#include <unordered_map>
#include <variant>

#include "platform/engine/scene/world.h"

namespace Platform {
namespace {

/// Records the fields of one object on a tape, then plays the tape into another of the same class.
class FieldCopier final : public Fields {
public:
    /// A recorded reference to `original` is played as one to `copy`.
    void Redirect(const Object& original, Object& copy) { m_Copies.emplace(&original, &copy); }

    template <class T>
    void Copy(T& from, T& to, void (T::*describe)(Fields&)) {
        // The tape starts empty for each object, while m_Copies stays for the whole tree.
        m_Tape.clear();
        m_Playing = false;
        (from.*describe)(*this);
        m_Playing = true;
        m_Position = 0;
        (to.*describe)(*this);
    }

private:
    template <class T>
    void Pass(T& value) {
        if (m_Playing) {
            // Playing must ask for the same types in the same order as recording: a wrong type
            // throws from std::get, and a tape that is too short from at.
            value = std::get<T>(std::move(m_Tape.at(m_Position++)));
        } else {
            m_Tape.emplace_back(std::in_place_type<T>, value);
        }
    }

    bool EnterField(std::string_view) override { return true; }
    void VisitValue(bool& value) override { Pass(value); }
    void VisitValue(int& value) override { Pass(value); }
    void VisitValue(std::int64_t& value) override { Pass(value); }
    void VisitValue(float& value) override { Pass(value); }
    void VisitValue(double& value) override { Pass(value); }
    void VisitValue(std::string& value) override { Pass(value); }
    void VisitValue(Color& value) override { Pass(value); }
    void VisitAsset(std::shared_ptr<Object>& asset, Accepts) override { Pass(asset); }

    void VisitFloats(std::span<float> values) override {
        for (float& value : values) Pass(value);
    }

    void VisitReference(Object*& target, Accepts) override {
        Pass(target);
        // Only while playing: during recording, target belongs to the original.
        if (const auto copy = m_Copies.find(target); m_Playing && copy != m_Copies.end()) target = copy->second;
    }

    bool IsPresent(bool hasValue) override {
        // While playing, the recorded answer replaces the target's own, so both objects take the
        // same path through their fields.
        Pass(hasValue);
        return hasValue;
    }

    std::size_t BeginList(std::size_t size) override {
        // An original with 3 entries records 3, and an empty list in the copy gets 3 back.
        Pass(size);
        return size;
    }

    using Entry = std::variant<bool, int, std::int64_t, std::size_t, float, double, std::string, Color, Object*,
                               std::shared_ptr<Object>>;

    std::unordered_map<const Object*, Object*> m_Copies;
    std::vector<Entry> m_Tape;
    std::size_t m_Position = 0;
    bool m_Playing = false;
};

class TreeCloner {
public:
    std::unique_ptr<Node> Run(Node& original) {
        auto root = std::make_unique<Node>();
        CopyShape(original, *root);
        for (const auto& [from, to] : m_Behaviours) m_Fields.Copy(*from, *to, &Behaviour::DescribeAll);
        // A second pass, so that each hook finds the fields of the whole tree set.
        for (const auto& [from, to] : m_Behaviours) to->OnFieldsLoaded();
        return root;
    }

private:
    void CopyShape(Node& from, Node& to) {
        m_Fields.Redirect(from, to);
        m_Fields.Copy(from, to, &Node::Describe);
        // Exactly, not by way of its angles.
        to.setLocalRotation(from.localRotation());
        for (const auto& behaviour : from.behaviours()) {
            std::unique_ptr<Behaviour> blank = behaviour->MakeBlank();
            // A class that needs arguments is left out of the copy; references to it keep pointing
            // at the original.
            if (!blank) continue;
            m_Fields.Redirect(*behaviour, *blank);
            m_Behaviours.emplace_back(behaviour.get(), &to.Attach(std::move(blank)));
        }
        for (int i = 0; i < from.childCount(); ++i) CopyShape(from.child(i), Node::Create({}, &to));
    }

    FieldCopier m_Fields;
    std::vector<std::pair<Behaviour*, Behaviour*>> m_Behaviours;
};

Node& Place(std::unique_ptr<Node> tree, Node* parent) {
    return (parent ? *parent : World::S().activeScene()).Adopt(std::move(tree));
}

}  // namespace

std::unique_ptr<Node> Clone(Node& original) {
    return TreeCloner().Run(original);
}

Node& Instantiate(Node& original, Node* parent) {
    return Place(Clone(original), parent);
}

Node& Instantiate(Node& original, Vector3 position, Quaternion rotation, Node* parent) {
    std::unique_ptr<Node> copy = Clone(original);
    // Inactive while it is placed, so nothing wakes at the wrong pose. The world pose comes after
    // adoption, since it depends on the parent; an inactive original leaves the copy inactive.
    copy->SetActive(false);
    Node& placed = Place(std::move(copy), parent);
    placed.setPosition(position);
    placed.setRotation(rotation);
    placed.SetActive(original.activeSelf());
    return placed;
}

void CopyFields(Asset& from, Asset& to) {
    // With no redirects, references stay as they were.
    FieldCopier().Copy(from, to, &Asset::Describe);
}

}  // namespace Platform
