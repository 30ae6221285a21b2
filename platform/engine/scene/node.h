#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/maths/maths.h"
#include "platform/engine/scene/behaviour.h"

namespace Platform {

/// Which nodes a search visits: those that are switched on, from where it starts down, or all.
enum class Search { Active, IncludeInactive };

/// An object of a scene: a place in space that owns its behaviours and its children.
class Node final : public Object {
public:
    /// A node outside every scene, where nothing wakes: the root of a template, or of a tree that is being built.
    explicit Node(std::string name = {});
    ~Node() override;

    /// A new node under `parent`, or at the top of the active scene.
    static Node& Create(std::string name, Node* parent = nullptr);

    /// Destroys it and its subtree at once: the hooks run, and every Ref to them turns null. The memory stays until
    /// the end of the frame, so this may be called from the node's own hooks.
    void Destroy();
    /// Destroys it when the current frame ends.
    void DestroyAtEndOfFrame();
    /// Keeps the topmost node above this one, with its subtree, when scenes are replaced.
    void KeepAcrossScenes();

    /// The node's own fields; its behaviours and children are not among them.
    void Describe(Fields& fields);

    [[nodiscard]] const std::string& name() const { return m_Name; }
    void setName(std::string name) { m_Name = std::move(name); }
    [[nodiscard]] const std::string& tag() const { return m_Tag; }
    void setTag(std::string tag) { m_Tag = std::move(tag); }
    [[nodiscard]] bool HasTag(std::string_view tag) const { return m_Tag == tag; }
    /// 0 to 31. Cameras choose what they draw by layer.
    [[nodiscard]] int layer() const { return m_Layer; }
    void setLayer(int layer) { m_Layer = layer & 31; }

    [[nodiscard]] bool activeSelf() const { return m_ActiveSelf; }
    /// In a scene and switched on, as is every node above it.
    [[nodiscard]] bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    // The tree

    /// Null for a node at the top of a scene.
    [[nodiscard]] Node* parent() const { return m_Parent && !m_Parent->m_IsScene ? m_Parent : nullptr; }
    /// Makes it the last child of `parent`, or a top node of its scene. Throws for a parent inside its own subtree.
    void SetParent(Node* parent, Keep keep = Keep::World);
    /// Takes a tree from outside the scenes as its last child, and wakes it if it is now active.
    Node& Adopt(std::unique_ptr<Node> child);
    /// True for the node itself too.
    [[nodiscard]] bool IsChildOf(const Node& ancestor) const;
    [[nodiscard]] int childCount() const { return static_cast<int>(m_Children.size()); }
    [[nodiscard]] Node& child(int index) const { return *m_Children.at(static_cast<std::size_t>(index)); }
    /// A copy of the list, so the tree may change while it is walked.
    [[nodiscard]] std::vector<Ref<Node>> children() const;
    [[nodiscard]] int siblingIndex() const;
    /// An index past either end means that end.
    void SetSiblingIndex(int index);
    /// Follows child names separated by "/", active or not; "." is the node so far and ".." its parent.
    [[nodiscard]] Ref<Node> Find(std::string_view path);

    /// Visits this node and its subtree, parents first. `visit` must not destroy or move nodes.
    template <class Visit>
    void ForEachNode(Visit&& visit, Search search = Search::IncludeInactive) {
        visit(*this);
        for (std::size_t i = 0; i < m_Children.size(); ++i) {
            if (search == Search::IncludeInactive || m_Children[i]->m_ActiveSelf) {
                m_Children[i]->ForEachNode(visit, search);
            }
        }
    }

    // Behaviours

    /// Wakes at once if the node is active.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(Behaviour::Make<T>(std::forward<Arguments>(arguments)...)));
    }
    Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);
    [[nodiscard]] const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return m_Behaviours; }

    template <class T>
    [[nodiscard]] Ref<T> Get() const {
        for (const auto& behaviour : m_Behaviours) {
            if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    template <class T>
    [[nodiscard]] std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        AppendAll(all);
        return all;
    }

    /// On this node or above it.
    template <class T>
    [[nodiscard]] Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !m_Parent ? own : m_Parent->GetInParents<T>();
    }

    /// On this node or below it, parents first.
    template <class T>
    [[nodiscard]] Ref<T> GetInChildren(Search search = Search::Active) {
        Ref<T> found;
        ForEachNode([&](const Node& node) { found = found ? found : node.Get<T>(); }, search);
        return found;
    }

    template <class T>
    [[nodiscard]] std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) {
        std::vector<Ref<T>> all;
        ForEachNode([&](const Node& node) { node.AppendAll(all); }, search);
        return all;
    }

    // The transform. Angles are in degrees.

    [[nodiscard]] Vector3 localPosition() const { return m_LocalPosition; }
    void setLocalPosition(Vector3 position);
    [[nodiscard]] Quaternion localRotation() const { return m_LocalRotation; }
    void setLocalRotation(Quaternion rotation);
    [[nodiscard]] Vector3 localEulerAngles() const { return ToEuler(m_LocalRotation); }
    void setLocalEulerAngles(Vector3 angles) { setLocalRotation(FromEuler(angles)); }
    [[nodiscard]] Vector3 localScale() const { return m_LocalScale; }
    void setLocalScale(Vector3 scale);

    [[nodiscard]] Vector3 position() const { return localToWorld()[3]; }
    void setPosition(Vector3 position);
    [[nodiscard]] Quaternion rotation() const;
    void setRotation(Quaternion rotation);
    [[nodiscard]] Vector3 eulerAngles() const { return ToEuler(rotation()); }
    void setEulerAngles(Vector3 angles) { setRotation(FromEuler(angles)); }
    /// The product of the scales from here up; exact unless a turned node sits under an unevenly scaled one.
    [[nodiscard]] Vector3 lossyScale() const;

    [[nodiscard]] const Matrix4& localToWorld() const {
        if (m_WorldIsStale) UpdateWorld();
        return m_LocalToWorld;
    }
    /// Differs from its last value if the node may have moved since: lets others cache what they derive from that.
    [[nodiscard]] std::uint32_t transformVersion() const {
        if (m_WorldIsStale) UpdateWorld();
        return m_TransformVersion;
    }
    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const { return localToWorld() * Vector4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend class Behaviour;
    friend class World;

    template <class T>
    void AppendAll(std::vector<Ref<T>>& all) const {
        for (const auto& behaviour : m_Behaviours) {
            if (auto* found = dynamic_cast<T*>(behaviour.get())) all.emplace_back(found);
        }
    }

    void Link(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Unlink();
    void AnnounceNewParent(Keep keep);
    void Discard(Behaviour& behaviour);
    void RefreshActivity();
    void MarkWorldStale();
    void UpdateWorld() const;

    std::string m_Name;
    std::string m_Tag;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Dying = false;
    /// A scene is a hidden node whose children are the scene's top nodes.
    bool m_IsScene = false;

    Node* m_Parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Behaviour>> m_Behaviours;

    Vector3 m_LocalPosition{0};
    Quaternion m_LocalRotation{1, 0, 0, 0};
    Vector3 m_LocalScale{1};
    mutable Matrix4 m_LocalToWorld{1};
    mutable std::uint32_t m_TransformVersion = 0;
    mutable bool m_WorldIsStale = true;
    /// The world rotation, kept apart from the matrix since a scale cannot be taken out of that exactly.
    mutable Quaternion m_Rotation{1, 0, 0, 0};
    mutable bool m_RotationIsStale = true;
};

}  // namespace Platform
