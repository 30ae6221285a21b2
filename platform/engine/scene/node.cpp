/*
 * Keeps a tree in which each parent owns its children, and two kinds of derived state in step with
 * it. Activity is pushed down: RefreshActivity sets the flags, then lets the behaviours react.
 * World transforms are pulled: a change marks the subtree stale, and the next read recomputes from
 * the parent down. Moves go through Unlink and Link, then AnnounceNewParent. Changes to the tree
 * or to a behaviour list raise the world's tree version.
 */
#include "platform/engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/diagnostics/log_sink.h"
#include "platform/engine/scene/world.h"

namespace Platform {
namespace {

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& item) {
    const auto found = std::ranges::find(list, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*found);
    list.erase(found);
    return taken;
}

}  // namespace

Node::Node(std::string name) : m_Name(std::move(name)) {}

Node::~Node() = default;

Node& Node::Create(std::string name, Node* parent) {
    return (parent ? *parent : World::S().activeScene()).Adopt(std::make_unique<Node>(std::move(name)));
}

void Node::Destroy() {
    if (m_Dying) return;
    if (!m_Parent) throw std::logic_error("A template cannot be destroyed: " + m_Name);
    World& world = World::S();
    // Marks the whole subtree before a hook runs, so that a hook's Destroy or SetParent on one of
    // these nodes returns at once.
    ForEachNode([](Node& node) { node.m_Dying = true; });
    world.ForEachBehaviour(*this, [](Behaviour& behaviour) { behaviour.RunDestroyHooks(); });
    // A hook may have destroyed a node above, and this one with it.
    if (!isAlive()) return;
    ForEachNode([](Node& node) {
        node.Expire();
        node.m_ActiveInHierarchy = false;
        for (const auto& behaviour : node.m_Behaviours) {
            behaviour->RunDestroyHooks();
            behaviour->Expire();
        }
    });
    world.Bury(Unlink());
}

void Node::DestroyAtEndOfFrame() {
    World::S().m_Doomed.emplace_back(this);
}

void Node::KeepAcrossScenes() {
    if (parent()) return parent()->KeepAcrossScenes();
    SetParent(&World::S().m_KeptScene, Keep::Local);
}

void Node::Describe(Fields& fields) {
    Vector3 angles = localEulerAngles();
    const Vector3 anglesBefore = angles;
    fields("name", m_Name)("tag", m_Tag)("layer", m_Layer)("active", m_ActiveSelf);
    fields("position", m_LocalPosition)("rotation", angles)("scale", m_LocalScale);
    // Written only if the angles changed, since a trip through Euler angles and back need not give
    // the same quaternion.
    if (angles != anglesBefore) m_LocalRotation = FromEuler(angles);
    setLayer(m_Layer);
    MarkWorldStale();
}

void Node::SetActive(bool active) {
    if (std::exchange(m_ActiveSelf, active) != active) RefreshActivity();
}

// Parents are visited first, so a child reads its parent's new flag. A child that is switched off
// itself is skipped with its subtree, which is inactive whatever happens above. A node without a
// parent does not become active here.
void Node::RefreshActivity() {
    const auto shouldBeActive = [](const Node& node) {
        return node.m_ActiveSelf && node.m_Parent && node.m_Parent->m_ActiveInHierarchy;
    };
    if (m_ActiveInHierarchy == shouldBeActive(*this)) return;
    // The whole subtree knows its state before the first hook runs.
    ForEachNode([&](Node& node) { node.m_ActiveInHierarchy = shouldBeActive(node); }, Search::Active);
    World::S().ForEachBehaviour(
        *this, [](Behaviour& behaviour) { behaviour.Refresh(); }, Search::Active);
}

void Node::SetParent(Node* parent, Keep keep) {
    if (!m_Parent && !m_Dying) throw std::logic_error("A template cannot be given a parent: " + m_Name);
    if (m_Dying) return;
    if (!parent) {
        for (parent = m_Parent; parent->m_Parent;) parent = parent->m_Parent;
    }
    if (parent == m_Parent) return;
    if (parent->IsChildOf(*this)) throw std::logic_error("A node cannot be its own ancestor: " + m_Name);

    // Read before the move, as they are derived from the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    parent->Link(Unlink());
    if (keep == Keep::World) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        const Vector3 parentScale = parent->lossyScale();
        // A world scale of 2 under a parent scaled by 4 gives a local 0.5. If an axis of the
        // parent is 0, there is nothing to divide by and the local scale stays as it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) setLocalScale(worldScale / parentScale);
    }
    AnnounceNewParent(keep);
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *child;
    Link(std::move(child));
    adopted.AnnounceNewParent(Keep::Local);
    return adopted;
}

void Node::Link(std::unique_ptr<Node> child) {
    child->m_Parent = this;
    // Without this a fresh child could sit below a stale parent, and MarkWorldStale would stop
    // above it.
    child->MarkWorldStale();
    m_Children.push_back(std::move(child));
    ++World::S().m_TreeVersion;
}

std::unique_ptr<Node> Node::Unlink() {
    ++World::S().m_TreeVersion;
    return TakeOut(std::exchange(m_Parent, nullptr)->m_Children, *this);
}

void Node::AnnounceNewParent(Keep keep) {
    // Goes by index, since a hook may attach a behaviour and so make the list grow.
    for (std::size_t i = 0; i < m_Behaviours.size(); ++i) Guarded([&] { m_Behaviours[i]->OnParentChanged(keep); });
    RefreshActivity();
}

bool Node::IsChildOf(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsChildOf(ancestor));
}

std::vector<Ref<Node>> Node::children() const {
    std::vector<Ref<Node>> list;
    list.reserve(m_Children.size());
    for (const auto& each : m_Children) list.emplace_back(each.get());
    return list;
}

int Node::siblingIndex() const {
    if (!m_Parent) return 0;
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    std::unique_ptr<Node> self = TakeOut(siblings, *this);
    // The node is already out, so childCount() is one less: of four children three remain, index 9
    // becomes 3, the end, and -1 becomes 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_Parent->childCount()), std::move(self));
    ++World::S().m_TreeVersion;
}

// Takes one step and leaves the rest to the node it reaches: "../Door/Handle" goes to the parent,
// which looks for "Door/Handle". Of several children with the same name only the first is tried,
// even if the rest of the path fails there.
Ref<Node> Node::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (step == ".") return Find(rest);
    if (step == "..") return parent() ? parent()->Find(rest) : nullptr;
    const auto found = std::ranges::find(m_Children, step, &Node::m_Name);
    return found == m_Children.end() ? nullptr : (*found)->Find(rest);
}

Behaviour& Node::Attach(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& attached = *m_Behaviours.emplace_back(std::move(behaviour));
    attached.m_Node = this;
    ++World::S().m_TreeVersion;
    attached.Refresh();
    return attached;
}

void Node::Discard(Behaviour& behaviour) {
    ++World::S().m_TreeVersion;
    World::S().Bury(TakeOut(m_Behaviours, behaviour));
}

void Node::setLocalPosition(Vector3 position) {
    m_LocalPosition = position;
    MarkWorldStale();
}

void Node::setLocalRotation(Quaternion rotation) {
    m_LocalRotation = rotation;
    MarkWorldStale();
}

void Node::setLocalScale(Vector3 scale) {
    m_LocalScale = scale;
    MarkWorldStale();
}

void Node::setPosition(Vector3 position) {
    setLocalPosition(parent() ? m_Parent->InverseTransformPoint(position) : position);
}

Quaternion Node::rotation() const {
    if (m_RotationIsStale) {
        m_Rotation = parent() ? m_Parent->rotation() * m_LocalRotation : m_LocalRotation;
        m_RotationIsStale = false;
    }
    return m_Rotation;
}

void Node::setRotation(Quaternion rotation) {
    // The conjugate undoes the parent's turn: under a parent turned by 90 degrees, a world turn of
    // 120 about the same axis becomes a local 30.
    setLocalRotation(parent() ? glm::conjugate(m_Parent->rotation()) * rotation : rotation);
}

Vector3 Node::lossyScale() const {
    return parent() ? m_Parent->lossyScale() * m_LocalScale : m_LocalScale;
}

// Undoes the ancestors first, then this node's position, rotation and scale. With local x = 10,
// scale 2 and no turn, x = 14 in the parent becomes (14 - 10) / 2 = 2.
Vector3 Node::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent() ? m_Parent->InverseTransformPoint(world) : world;
    Vector3 local = glm::conjugate(m_LocalRotation) * (inParent - m_LocalPosition);
    for (int axis = 0; axis < 3; ++axis) local[axis] = m_LocalScale[axis] == 0 ? 0 : local[axis] / m_LocalScale[axis];
    return local;
}

// Stops early only if both caches are stale. After rotation() alone was read, the matrix is still
// stale but children may hold a fresh rotation, so the walk must go on.
void Node::MarkWorldStale() {
    // Below a stale node everything is stale already: whoever brings a node up to date does its parent first.
    if (m_WorldIsStale && m_RotationIsStale) return;
    m_WorldIsStale = m_RotationIsStale = true;
    for (const auto& each : m_Children) each->MarkWorldStale();
}

// Reading the parent's matrix brings the parent up to date first. Two moves with no read between
// them raise the version once.
void Node::UpdateWorld() const {
    const Matrix4 local = Compose(m_LocalPosition, m_LocalRotation, m_LocalScale);
    m_LocalToWorld = parent() ? m_Parent->localToWorld() * local : local;
    m_WorldIsStale = false;
    ++m_TransformVersion;
}

}  // namespace Platform
